/*
 * Checks what the mining screens print and return for typed answers, which ConsoleCapture feeds in
 * while it records the output. The list screens return a position counted from 0, or a negative
 * number when nothing is picked. For both asteroid lists that position is in the scan order, not
 * in the belt, so it has to be looked up there to find the asteroid. An answer that is not offered
 * prints message 5, after which the belt and approach lists pick nothing, while the menus and the
 * target list take the first entry.
 */
#include "world/MiningScreens.h"

#include "world/Planet.h"

#include "world/MiningFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MiningScreens = MiningFixture;

TEST_F(MiningScreens, BeltListPicksABeltOrNone)
{
  Planet planet;
  {
    // The 1 is there to be left over: an empty list must return before it reads any input.
    ConsoleCapture console("1");
    EXPECT_EQ(pickAsteroidBelt(menu, planet), -1);
    EXPECT_EQ(console.output(), "msg 2034\nmsg 2036\n\n") << "no belt: nothing is asked";
    EXPECT_EQ(console.remainingInput(), "1");
  }
  planet.belts = {AsteroidBelt("Vega Asteroid Belt I", true, 10), AsteroidBelt("Vega Asteroid Belt II", true, 10)};
  // Both 0 and a refused answer return -1, so only message 5 tells them apart.
  struct Case { const char* script; int expected; bool invalid; } cases[] = {
    {"1", 0, false}, {"2", 1, false}, {"0", -1, false}, {"3", -1, true}, {"-1", -1, true}, {"belt", -1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    EXPECT_EQ(pickAsteroidBelt(menu, planet), c.expected);
    EXPECT_EQ(console.output(), std::string("msg 2034\nmsg 2036\n\n1) Vega Asteroid Belt I\n2) Vega Asteroid Belt II\n>\n\n")
      + (c.invalid ? "msg 5\n" : ""));
  }
}

TEST_F(MiningScreens, LaserStatsThenAPause)
{
  ConsoleCapture console;
  showMiningLaserStats(4.5f, 30, 12);
  EXPECT_EQ(console.output(), "Detected mining laser statistics: \nMining cycle length: 30 seconds\n"
    "Maximum targeting distance: 12KM\nOre mined per cycle: 4.50\n" + PAUSE);
}

TEST_F(MiningScreens, BeltAndMiningMenusTakeTheFirstOptionForAnythingElse)
{
  const std::string beltMenu = "msg 1\n1) Scan nearby asteroids\n2) Target an asteroid\n3) Move the ship\n"
    "4) Leave asteroid belt\n>\n\n";
  const std::string miningMenu = "msg 1\n1) Mine targeted asteroid\n2) Stop mining targeted asteroid\n>\n\n";
  // The two menus share each script but differ in length: 4 is the last option of the belt menu
  // and off the end of the mining menu, where it falls back to 1.
  struct Case { const char* script; int belt; bool beltRefused; int mining; bool miningRefused; } cases[] = {
    {"1", 1, false, 1, false},
    {"2", 2, false, 2, false},
    {"4", 4, false, 1, true},
    {"0", 1, true, 1, true},
    {"5", 1, true, 1, true},
    {"x", 1, true, 1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    {
      ConsoleCapture console(c.script);
      EXPECT_EQ(chooseBeltOption(menu), c.belt);
      EXPECT_EQ(console.output(), beltMenu + (c.beltRefused ? "msg 5\n" : ""));
    }
    {
      ConsoleCapture console(c.script);
      EXPECT_EQ(chooseMiningOption(menu), c.mining);
      EXPECT_EQ(console.output(), miningMenu + (c.miningRefused ? "msg 5\n" : ""));
    }
  }
}

TEST_F(MiningScreens, TargetListShowsOnlyWhatIsInReachNumberedByScanPosition)
{
  addAsteroid("Near", 5, 3, 4, 0);       // 5.00 km
  addAsteroid("Far", 5, 13, 0, 0);       // 13.00 km, out of a 12 km reach
  addAsteroid("Edge", 5, 12, 0, 1);      // 12.04 km: 12 in whole km, in reach
  const std::vector<int> order{0, 1, 2};
  // The list shows rows 1 and 3, because the asteroid out of reach keeps number 2 for itself.
  // Typing 3 therefore gives position 2, not the second row shown.
  ConsoleCapture console("3 y");
  EXPECT_EQ(pickAsteroidToTarget(menu, belt.asteroids, order, gPlayer, 12), 2);
  EXPECT_EQ(console.output(), "msg 1\n1) Near\n3) Edge\n>\n\n"
    "Details for Edge: \n\nDistance: 12.04KM\nSize: 12.50sg²\nOre Name: Veld\nMinable Ore: 5.00 units\n\n"
    "Do you wish to target this asteroid?\n(Y/y)es|(N/n)o\n>");
}

TEST_F(MiningScreens, TargetListAsksAgainUntilTheAnswerIsYes)
{
  addAsteroid("Near", 5, 3, 4, 0);
  addAsteroid("Nearer", 5, 1, 0, 0);
  const std::vector<int> order{1, 0};
  ConsoleCapture console("2 n 7 Y");
  // Answer 2 shows Near, n brings the list back, 7 falls back to the first row, Nearer, and Y
  // accepts it. The result 0 is the place of Nearer in the order; its index in the belt is 1.
  EXPECT_EQ(pickAsteroidToTarget(menu, belt.asteroids, order, gPlayer, 12), 0);
  const std::string out = console.output();
  EXPECT_EQ(occurrences(out, "msg 1\n1) Nearer\n2) Near\n>"), 2);
  EXPECT_EQ(occurrences(out, "Details for Near: "), 1);
  EXPECT_NE(out.find(">\n\nmsg 5\nDetails for Nearer: "), std::string::npos) << "7 is off the list: the first";
}

TEST_F(MiningScreens, TargetListWithNothingInReach)
{
  addAsteroid("Far", 5, 13, 0, 0);
  ConsoleCapture console("1");
  // Nothing in reach has its own result, -2, and the typed 1 stays unread.
  EXPECT_EQ(pickAsteroidToTarget(menu, belt.asteroids, {0}, gPlayer, 12), -2);
  EXPECT_EQ(console.output(), "msg 1\nmsg 2045\n");
  EXPECT_EQ(console.remainingInput(), "1");
}

TEST_F(MiningScreens, ApproachListShowsDistancesAndPositions)
{
  gPlayer.position = {1, 1, 1};
  // Seen from (1, 1, 1), Near is off by (3, 4, 0), which is 5 km, and Far by 20 km along x.
  // Distances taken from the origin would differ.
  addAsteroid("Near", 5, 4, 5, 1);
  addAsteroid("Far", 5, -19, 1, 1);
  struct Case { const char* script; int expected; bool invalid; } cases[] = {
    {"1", 0, false}, {"2", 1, false}, {"0", -1, false}, {"3", -1, true}, {"-2", -1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    // The order {1, 0} puts Far first, so answer 1 returns position 0 although Far has index 1 in
    // the belt.
    EXPECT_EQ(pickAsteroidToApproach(menu, {1, 0}, belt.asteroids, gPlayer), c.expected);
    EXPECT_EQ(console.output(), std::string("msg 2046\nmsg 2036\n\n1) Far 20.00KM (X:-19, Y:1, Z:1)\n"
      "2) Near 5.00KM (X:4, Y:5, Z:1)\n>\n\n") + (c.invalid ? "msg 5\n" : ""));
  }
}

}
