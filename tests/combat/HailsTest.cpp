#include "combat/Hails.h"
#include "combat/HailScreens.h"

#include "combat/BattleFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/Menu.h"
#include "world/Globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An answer that is neither option is the cautious first one.
TEST(HailScreens, EachGivesTrueOnlyForTheSecondOption)
{
  struct Screen {
    bool (*show)(Menu&);
    const char* message;
    const char* options;
  };
  const Screen screens[] = {
    {chooseHailResponse, "msg 2002\n", "1) Ignore it\n2) Answer the hail\n>"},
    {chooseDemandResponse, "msg 2005\n", "1) Tell them to go to hell\n2) Accept their terms...\n>"},
    {chooseBoardingDemand, "msg 2006\n",
      "1) Ask them to retransmit their message\n"
      "2) Demand that they cease hostile activities and prepare to be boarded\n>"},
  };
  struct Answer {
    const char* text;
    bool result;
    bool invalid;
  };
  const Answer answers[] = {{"1\n", false, false}, {"2\n", true, false}, {"3\n", false, true},
    {"0\n", false, true}, {"yes\n", false, true}};
  for(const Screen& screen : screens)
    for(const Answer& answer : answers) {
      SCOPED_TRACE(std::string(screen.message) + answer.text);
      BattleFixture fixture;
      Menu menu;
      ConsoleCapture console(answer.text);
      EXPECT_EQ(screen.show(menu), answer.result);
      std::string expected = std::string(screen.message) + screen.options + "\n";
      if(answer.invalid)
        expected += "msg 5\n";
      EXPECT_EQ(console.output().substr(0, expected.size()), expected);
    }
}



TEST(HailScreens, TheRansomListsOnlyTheAmountsAsked)
{
  BattleFixture fixture;
  {
    Menu menu;
    ConsoleCapture console("n\n");
    EXPECT_FALSE(askPayRansom(menu, {}));
    EXPECT_EQ(console.output().rfind("msg 1000\nRansom:\n\n\nPay the ransom?\n(y)es/(n)o:>", 0), 0u)
      << console.output();
  }
  Menu menu;
  ConsoleCapture console("Y\n");
  EXPECT_TRUE(askPayRansom(menu, {100, 0, 0, 3, 0, 0, 0, 0, 7}));
  EXPECT_NE(console.output().find("Ransom:\nXarn: 100\nDraconic: 3\nNuclear Waste: 7\n\n\nPay the ransom?\n"),
    std::string::npos) << console.output();
}



TEST(Ransom, AsksAQuarterOfWhatThePlayerHoldsAndNeverTakesMore)
{
  BattleFixture fixture;
  gPlayer.Xarn = 1001;
  gPlayer.Rubies = 3;
  gPlayer.Diamonds = -40;
  gPlayer.Nuclear_Waste = 8;
  std::array<int, 9> ransom = ransomFor(gPlayer);
  EXPECT_EQ(ransom, (std::array<int, 9>{250, 0, 0, 0, 0, 0, 0, 0, 2}));
  // He spent some Xarn before paying: he pays what he holds.
  gPlayer.Xarn = 200;
  ransom[1] = 50;
  payRansom(ransom);
  EXPECT_EQ(gPlayer.Xarn, 0);
  EXPECT_EQ(gPlayer.Rubies, 0);
  EXPECT_EQ(gPlayer.Diamonds, -40) << "a debt is not deepened";
  EXPECT_EQ(gPlayer.Nuclear_Waste, 6);
  EXPECT_EQ(ransom, (std::array<int, 9>{}));
}



TEST(Ransom, AcceptedTermsOfARansomArePaidWhenThePlayerAgrees)
{
  for(const char* answer : {"y\n", "n\n"}) {
    SCOPED_TRACE(answer);
    BattleFixture fixture;
    gPlayer.HPoints = 20;
    gPlayer.MHPoints = 100;
    gPlayer.Xarn = 400;
    Opponent pilot;
    pilot.HPoints = pilot.MHPoints = 100;
    ScriptedRandom dice{83};  // d90 = 84: a ransom
    ConsoleCapture console(std::string("2\n2\n") + answer);
    gBattleState.ownHullPercent = 100;
    // The hail itself: the demand, both answers, then the d90.
    opponentHail(pilot);
    EXPECT_NE(console.output().find("Xarn: 100\n"), std::string::npos);
    EXPECT_EQ(gPlayer.Xarn, answer[0] == 'y' ? 300 : 400);
    EXPECT_EQ(gBattleState.ransom, (std::array<int, 9>{}));
    EXPECT_EQ(gPlayer.getHPoints(), 20) << "a ransom leaves him his ship";
  }
}



TEST(Hails, SurrenderTermsAndCaptureBands)
{
  const std::pair<int, SurrenderTerms> terms[] = {{1, SurrenderTerms::Nothing}, {45, SurrenderTerms::Nothing},
    {46, SurrenderTerms::Ship}, {83, SurrenderTerms::Ship}, {84, SurrenderTerms::Ransom},
    {90, SurrenderTerms::Ransom}};
  for(const auto& [roll, outcome] : terms) {
    SCOPED_TRACE(roll);
    EXPECT_EQ(surrenderTermsFor(roll), outcome);
  }
  int captured = 0;
  for(int d = 1; d <= 25; ++d)
    captured += capturedFor(d);
  EXPECT_EQ(captured, 12);
  for(int d : {1, 9, 18, 25})
    EXPECT_TRUE(capturedFor(d)) << d;
  for(int d : {2, 8, 19, 24})
    EXPECT_FALSE(capturedFor(d)) << d;
}

}
