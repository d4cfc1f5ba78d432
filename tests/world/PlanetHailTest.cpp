/*
 * Checks how a planet answers a hail and what the captain can ask of it afterwards. hailPlanet
 * joins the steps: it finds the captain's relationship with the planet's faction, or creates one
 * with a rolled affinity, lets that affinity choose the band of the answer, and goes on to the
 * option menu if the planet answers. The tests take the steps one at a time and then the whole
 * path. ScriptedRandom supplies the draws in the order listed, so a script must follow the order
 * in which the code rolls. Messages print as their numbers, so the output shows which one was
 * picked.
 */
#include "world/PlanetHail.h"

#include "pilots/Player.h"
#include "platform/Random.h"
#include "ui/Menu.h"
#include "world/Planet.h"
#include "world/World.h"
#include "world/WorldFixture.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every message up to 2100 prints as "MSG<number>".
const char* allMessagesSql = R"SQL(
WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 2100)
INSERT OR IGNORE INTO Msg_Data(ID, Text) SELECT i, 'MSG' || i FROM n;
)SQL";

// The relationships are emptied before and after each test because gPlayer is global: one left
// behind would change both the affinity and the number of draws in a later hail.
class PlanetHail : public ::testing::Test {
protected:
  void SetUp() override { gPlayer.relationships.clear(); }
  void TearDown() override { gPlayer.relationships.clear(); }

  // The captain's standing with the Adent Council.
  void meetAdent(int affinity)
  {
    // The name must match the faction of the planets built in the tests. Otherwise hailPlanet
    // would take the faction as unmet and use up a draw on a new affinity.
    Relationship relation;
    relation.name = "Adent Council";
    relation.affinity = affinity;
    gPlayer.addRelationship(relation);
  }

  WorldFixture fixture{numberedPlanetNames(3), allMessagesSql};
  Menu menu;
};

std::string msg(int number)
{
  return "MSG" + std::to_string(number) + "\n";
}



TEST_F(PlanetHail, BandsMeetAtTwentySixAndMinusTwentyThree)
{
  struct Case { int affinity; HailBand band; };
  // The cases sit on both sides of each border: 26 is Friendly and 25 Neutral, -22 is Neutral and
  // -23 Hostile.
  const Case cases[] = {
    {100, HailBand::Friendly}, {26, HailBand::Friendly}, {25, HailBand::Neutral}, {0, HailBand::Neutral},
    {-22, HailBand::Neutral}, {-23, HailBand::Hostile}, {-100, HailBand::Hostile},
  };
  for(const Case& c : cases)
    EXPECT_EQ(hailBandOf(c.affinity), c.band) << c.affinity;
}



// The d300 answers on 1 to 179 (twice the roll under 360); the answer is a
// message of the band's block of four.
TEST_F(PlanetHail, AnswerComesFromTheBandsBlockOfFour)
{
  struct Case { int affinity; int roll; int pick; bool answered; int message; };
  // Draws count from 0 and rolls from 1. Draw 178 is roll 179, and twice that is 358, so the
  // planet answers; draw 179 is roll 180, which gives 360, and it does not. The pick wraps at
  // four: 7 becomes 3, so the block starting at 57 gives message 60.
  const Case cases[] = {
    {26, 178, 0, true, 47}, {26, 178, 3, true, 50}, {26, 179, 0, false, 57}, {26, 299, 7, false, 60},
    {25, 0, 1, true, 68}, {-22, 178, 3, true, 70}, {0, 179, 0, false, 77}, {-22, 200, 3, false, 80},
    {-23, 178, 0, true, 87}, {-90, 5, 3, true, 90}, {-23, 179, 4, false, 97}, {-90, 299, 3, false, 100},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.affinity);
    SCOPED_TRACE(c.roll);
    // The roll is drawn first and the message pick second.
    ScriptedRandom dice{c.roll, c.pick};
    ConsoleCapture console;
    EXPECT_EQ(answerHail(menu, c.affinity), c.answered);
    EXPECT_EQ(console.output(), msg(c.message));
    EXPECT_EQ(menu.secondChoice, c.roll % 300 + 1) << "the roll is kept";
  }
}



// The d200 grants options 1 to 4 on 1 to 179; the reply is a message of the
// block of the option, the band and the outcome.
TEST_F(PlanetHail, EveryReplyBlockOfEveryBandAndOption)
{
  struct Case { int choice; int affinity; bool granted; int first; int count; };
  // The blocks hold two or three messages, so the count belongs to the case. A wrong count would
  // send some of the picks below to another message.
  const Case cases[] = {
    {1, 26, true, 107, 3}, {1, 26, false, 117, 2}, {1, 0, true, 127, 2}, {1, 0, false, 137, 3},
    {1, -23, true, 147, 2}, {1, -23, false, 157, 3},
    {2, 80, true, 167, 3}, {2, 80, false, 177, 2}, {2, 25, true, 187, 2}, {2, 25, false, 197, 3},
    {2, -50, true, 207, 2}, {2, -50, false, 217, 3},
    {3, 30, true, 227, 3}, {3, 30, false, 237, 2}, {3, -22, true, 247, 2}, {3, -22, false, 257, 3},
    {3, -80, true, 267, 2}, {3, -80, false, 277, 3},
    {4, 26, true, 287, 3}, {4, 26, false, 297, 2}, {4, 10, true, 307, 2}, {4, 10, false, 317, 3},
    {4, -23, true, 327, 2}, {4, -23, false, 337, 3},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    SCOPED_TRACE(c.affinity);
    SCOPED_TRACE(c.granted);
    for(int pick = 0; pick < c.count; ++pick) {
      // Draw 178 is roll 179, the last one granted, and 179 is roll 180, the first refused. Adding
      // the count checks that the pick wraps: in a block of three, pick 1 is drawn as 4 and must
      // still give the second message.
      ScriptedRandom dice{c.granted ? 178 : 179, pick + c.count};
      ConsoleCapture console;
      EXPECT_EQ(replyToPlanetHail(menu, c.affinity, c.choice), c.granted);
      EXPECT_EQ(console.output(), msg(c.first + pick));
    }
  }
}



TEST_F(PlanetHail, NothingIsAlwaysGrantedWithTheBandsPartingWords)
{
  struct Case { int affinity; int first; };
  // Affinities 25 and -22 share the block at 367, as both are Neutral. Each block has five
  // messages.
  const Case cases[] = {{26, 347}, {25, 367}, {-22, 367}, {-23, 397}};
  for(const Case& c : cases)
    for(int pick = 0; pick < 5; ++pick) {
      SCOPED_TRACE(c.affinity);
      // The script holds the message pick alone, because option 5 is granted without a d200 roll.
      ScriptedRandom dice{pick};
      ConsoleCapture console;
      EXPECT_TRUE(replyToPlanetHail(menu, c.affinity, 5));
      EXPECT_EQ(console.output(), msg(c.first + pick));
    }
}



TEST_F(PlanetHail, OptionOffItsRangeIsRefusedWithNoRollAndNoReply)
{
  // The script is empty because an option outside 1 to 5 must return before anything is drawn.
  ScriptedRandom dice{};
  ConsoleCapture console;
  EXPECT_FALSE(replyToPlanetHail(menu, 30, 0));
  EXPECT_FALSE(replyToPlanetHail(menu, 30, 6));
  EXPECT_EQ(console.output(), "");
}



// The enemy check is offered from affinity 78, the surrender demand from -74
// down; an option not offered is refused like any bad answer.
TEST_F(PlanetHail, MenuOffersTheCheckAndTheDemandOnlyAtTheirAffinities)
{
  struct Case { int affinity; std::string answer; int choice; bool showsCheck; bool showsDemand; };
  const Case cases[] = {
    {77, "2", 1, false, false}, {78, "2", 2, true, false}, {100, "3", 1, true, false},
    {-73, "3", 1, false, false}, {-74, "3", 3, false, true}, {-74, "2", 1, false, true},
    {0, "4", 4, false, false}, {0, "5", 5, false, false}, {0, "6", 1, false, false}, {0, "x", 1, false, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.affinity);
    SCOPED_TRACE(c.answer);
    ConsoleCapture console(c.answer + "\n");
    EXPECT_EQ(choosePlanetHailOption(menu, c.affinity), c.choice);
    std::string out = console.output();
    std::string options = std::string("MSG1\n1) Ask for Information\n")
      + (c.showsCheck ? "2) Check for enemies in the area\n" : "")
      + (c.showsDemand ? "3) Demand surrender\n" : "") + "4) Ask for trade\n5) Nothing\n>";
    EXPECT_EQ(out.rfind(options, 0), 0u) << out;
    // No case types 1, so a result of 1 can only be the fallback for a refused answer, and message
    // 5 is then expected before the pause.
    bool refused = c.choice == 1;
    EXPECT_EQ(out.substr(options.size()), refused ? "\nMSG5\n\nPress Enter to continue . . .\n" : "\n\nPress Enter to continue . . .\n");
  }
}



TEST_F(PlanetHail, FirstHailOfAFactionMeetsItOnce)
{
  World world;
  world.planets.emplace_back(1, "Planet 1", "Neutral", "Adent Council", "Adent");
  {
    // Affinity 40 % 41 - 20 = 20; not answered.
    ScriptedRandom dice{40, 250, 0};
    ConsoleCapture console;
    // After the affinity, draw 250 is roll 251, too high for an answer, and draw 0 picks the first
    // message of the Neutral block at 77. Without an answer no menu follows, so no input is
    // supplied.
    hailPlanet(world, world.planets[0]);
    EXPECT_EQ(console.output(), msg(77));
  }
  ASSERT_EQ(gPlayer.relationships.size(), 1u);
  EXPECT_EQ(gPlayer.relationships[0].name, "Adent Council");
  EXPECT_EQ(gPlayer.relationships[0].affinity, 20);
  {
    ScriptedRandom dice{250, 1};
    ConsoleCapture console;
    // Two draws are enough this time, as the faction is known and no affinity is rolled. The 1
    // picks 77 + 1 = 78.
    hailPlanet(world, world.planets[0]);
    EXPECT_EQ(console.output(), msg(78));
  }
  EXPECT_EQ(gPlayer.relationships.size(), 1u) << "met once";
}



// What follows each hail option once the planet answers: a granted request
// for information or enemies says the feature is not there yet; a demand for
// surrender gets its reply and that notice whatever the reply; trade and
// nothing get the notice alone, with no reply rolled.
TEST_F(PlanetHail, EachOptionsFollowUp)
{
  struct Case { int affinity; std::string answer; std::initializer_list<int> draws; std::string after; };
  // The first two draws belong to the hail itself: draw 0 is roll 1, which gets an answer in every
  // band. The other two, where present, are the d200 and the message pick. In the first row 178
  // grants the request and 2 picks 107 + 2 = 109.
  const Case cases[] = {
    {30, "1", {0, 0, 178, 2}, msg(109) + msg(2001)},
    {30, "1", {0, 0, 179, 1}, msg(118)},
    {90, "2", {0, 0, 10, 0}, msg(167) + msg(2001)},
    {90, "2", {0, 0, 199, 0}, msg(177)},
    {-80, "3", {0, 0, 0, 1}, msg(268) + msg(2001)},
    {-80, "3", {0, 0, 190, 2}, msg(279) + msg(2001)},
    {30, "4", {0, 0}, msg(2001)},
    {30, "5", {0, 0}, msg(2001)},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SCOPED_TRACE(c.affinity);
    // The cases share one captain, so the affinity of the case before has to go before the new one
    // is added.
    gPlayer.relationships.clear();
    meetAdent(c.affinity);
    World world;
    world.planets.emplace_back(1, "Planet 1", "Neutral", "Adent Council", "Adent");
    ScriptedRandom dice(c.draws);
    ConsoleCapture console(c.answer + "\n");
    hailPlanet(world, world.planets[0]);
    std::string out = console.output();
    std::size_t menuEnd = out.find("Press Enter to continue . . .\n");
    // An ASSERT, because adding 30 to npos would wrap round to 29 and compare the wrong part of
    // the output.
    ASSERT_NE(menuEnd, std::string::npos) << out;
    // The pause line is 30 characters long with its line break, so the comparison starts right
    // after the menu and leaves out the hail's answer.
    EXPECT_EQ(out.substr(menuEnd + 30), c.after);
    EXPECT_EQ(world.lastChoice, std::stoi(c.answer));
  }
}

}
