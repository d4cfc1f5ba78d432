/*
 * Checks how an opponent's hail plays out: the prompts and answers of its screens, the size and
 * payment of a ransom, the bands of the d90 and the d25, and a whole hail from the first answer to
 * its outcome. Typed answers come from ConsoleCapture and dice from ScriptedRandom, where a draw
 * is the roll less one, so draw 44 stands for d90 45. Answers and draws must be listed in the
 * order the code asks for them. The player and the battle state are globals, so a test that sets
 * them builds a BattleFixture first.
 */
#include "combat/BattleState.h"
#include "combat/Hails.h"
#include "combat/HailScreens.h"

#include "combat/BattleFixture.h"
#include "pilots/Player.h"
#include "support/ScriptedRandom.h"
#include "ui/Menu.h"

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
  // Besides the two real options, 0 and 3 lie just outside the range and "yes" is not a number;
  // these three must give false and print message 5.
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
      // Compares only the start of the output, so text a screen prints after this point is not
      // checked.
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
    // Searching backwards from position 0 makes this a prefix test. The empty braces zero all nine
    // amounts, so nothing is listed under the heading.
    EXPECT_EQ(console.output().rfind("msg 1000\nRansom:\n\n\nPay the ransom?\n(y)es/(n)o:>", 0), 0u)
      << console.output();
  }
  Menu menu;
  ConsoleCapture console("Y\n");
  // The position gives the resource: 0 is Xarn, 3 Draconic and 8 Nuclear Waste. An amount of 0
  // gets no line.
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
  // A quarter is rounded down: 1001 gives 250, 3 gives 0 and 8 gives 2. The debt of 40 diamonds
  // asks for 0, not for -10.
  EXPECT_EQ(ransom, (std::array<int, 9>{250, 0, 0, 0, 0, 0, 0, 0, 2}));
  // He spent some Xarn before paying: he pays what he holds.
  gPlayer.Xarn = 200;
  // Raises the demand to 50 rubies against the 3 he holds, so this payment has to be cut as well.
  ransom[1] = 50;
  payRansom(ransom);
  EXPECT_EQ(gPlayer.Xarn, 0);
  EXPECT_EQ(gPlayer.Rubies, 0);
  EXPECT_EQ(gPlayer.Diamonds, -40) << "a debt is not deepened";
  EXPECT_EQ(gPlayer.Nuclear_Waste, 6);
  // Paying zeroes the caller's array, which leaves no amount to be charged again.
  EXPECT_EQ(ransom, (std::array<int, 9>{}));
}



// The player answers the demand and accepts the terms: the d90 (and, when
// they take his ship, the d25) decide what it costs him, and a line tells him.
TEST(Hails, AcceptingTheTermsTellsThePlayerWhatCameOfIt)
{
  struct Case {
    const char* name;
    std::initializer_list<int> draws;
    const char* ransomAnswer;
    const char* line;  // nullptr: no line of these outcomes
    const char* status;
    float hull;
    int xarn;
    bool over;  // the battle is over, with no rewards
  };
  const Case cases[] = {
    {"d90 1: ignored", {0}, "", SURRENDER_IGNORED, "In Battle", 20, 400, false},
    {"d90 45: ignored", {44}, "", SURRENDER_IGNORED, "In Battle", 20, 400, false},
    {"d90 46, d25 2: the ship", {45, 1}, "", SHIP_SURRENDERED, "Surrendered", 0, 400, false},
    {"d90 83, d25 24: the ship", {82, 23}, "", SHIP_SURRENDERED, "Surrendered", 0, 400, false},
    {"d90 46, d25 9: the ship and the captain", {45, 8}, "", SHIP_AND_CAPTAIN_TAKEN, "Captured", 0, 400, false},
    {"d90 84, paid: let go", {83}, "y\n", RANSOM_PAID, "In Battle", 20, 300, true},
    {"d90 90, paid: let go", {89}, "Y\n", RANSOM_PAID, "In Battle", 20, 300, true},
    {"d90 84, refused: the battle goes on", {83}, "n\n", nullptr, "In Battle", 20, 400, false},
  };
  const char* const lines[] = {SURRENDER_IGNORED, SHIP_SURRENDERED, SHIP_AND_CAPTAIN_TAKEN, RANSOM_PAID};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture fixture;
    gPlayer.name = "Zed";
    gPlayer.HPoints = 20;
    gPlayer.MHPoints = 100;
    gPlayer.Xarn = 400;
    gPlayer.setBattleStatus("In Battle");
    Opponent pilot;
    pilot.HPoints = pilot.MHPoints = 100;
    ScriptedRandom dice(c.draws);
    ConsoleCapture console(std::string("2\n2\n") + c.ransomAnswer);
    EXPECT_TRUE(opponentHail(pilot));
    const std::string out = console.output();
    // The comparison with c.line is between pointers, not texts, so the table must name the same
    // constants as this list. A null line matches none of them, which demands that none is
    // printed.
    for(const char* line : lines)
      EXPECT_EQ(out.find(std::string(line) + "\n") != std::string::npos, line == c.line) << line << "\n" << out;
    EXPECT_EQ(gPlayer.getBattleStatus(), c.status);
    EXPECT_FLOAT_EQ(gPlayer.getHPoints(), c.hull);
    EXPECT_EQ(gPlayer.Xarn, c.xarn);
    EXPECT_EQ(gBattleState.bBattleOver, c.over);
    // A paid ransom ends the battle as a retreat, so both flags go up together.
    EXPECT_EQ(gBattleState.bRetreated, c.over);
    EXPECT_EQ(gBattleState.ransom, (std::array<int, 9>{}));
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
  // Together with the edges below, the count pins the bands: 1, the ten values 9 to 18, and 25
  // make 12.
  for(int d = 1; d <= 25; ++d)
    captured += capturedFor(d);
  EXPECT_EQ(captured, 12);
  for(int d : {1, 9, 18, 25})
    EXPECT_TRUE(capturedFor(d)) << d;
  for(int d : {2, 8, 19, 24})
    EXPECT_FALSE(capturedFor(d)) << d;
}

}
