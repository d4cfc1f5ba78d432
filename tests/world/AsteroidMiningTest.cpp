#include "world/AsteroidMining.h"

#include "world/Planet.h"
#include "world/World.h"

#include "world/MiningFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using AsteroidMining = MiningFixture;

TEST_F(AsteroidMining, ScanOrdersByRoundedDistanceAndKeepsTies)
{
  addAsteroid("A", 5, 10, 0, 0);   // 10.00
  addAsteroid("B", 5, 0, 3, 4);    // 5.00
  addAsteroid("C", 5, -5, 0, 0);   // 5.00, after B as in the belt
  addAsteroid("D", 5, 1, 1, 0);    // 1.41
  addAsteroid("E", 5, 0, 0, 0);    // on the ship
  ConsoleCapture console;
  scanAsteroids(belt);
  EXPECT_EQ(gScanOrder, (std::vector<int>{4, 3, 1, 2, 0}));
  EXPECT_EQ(console.output(), "msg 2032\n" + PAUSE);

  // From elsewhere the order changes with the ship.
  gPlayer.position = {10, 0, 1};
  scanAsteroids(belt);
  EXPECT_EQ(gScanOrder, (std::vector<int>{0, 3, 4, 1, 2}));
}

TEST_F(AsteroidMining, ScanOfAnEmptyBeltIsEmpty)
{
  gScanOrder = {0, 1, 2};
  ConsoleCapture console;
  scanAsteroids(belt);
  EXPECT_TRUE(gScanOrder.empty());
}

TEST_F(AsteroidMining, TargetingBeforeAScanScansFirst)
{
  addAsteroid("Near", 5, 3, 4, 0);
  addAsteroid("Nearer", 5, 1, 0, 0);
  ConsoleCapture console("1 y");
  targetAsteroid(belt);
  EXPECT_EQ(console.output(), "msg 2028\nmsg 2032\n" + PAUSE);
  EXPECT_EQ(gMiningTarget, -1) << "no target the first time";
  EXPECT_EQ(gScanOrder, (std::vector<int>{1, 0}));
  targetAsteroid(belt);
  EXPECT_EQ(gMiningTarget, 1) << "scan position 1 is the nearer asteroid, index 1";
}

TEST_F(AsteroidMining, NothingInReachLeadsToTheMoveScreen)
{
  addAsteroid("Far", 5, 0, 30, 0);
  gScanOrder = {0};
  // The move list, the asteroid, Forward 10 km.
  ConsoleCapture console("1 2 10");
  targetAsteroid(belt);
  EXPECT_EQ(gMiningTarget, -1);
  EXPECT_EQ(gPlayer.position.y, 10);
  const std::string out = console.output();
  EXPECT_NE(out.find("msg 2045\nmsg 2046\nmsg 2036\n\n1) Far 30.00KM (X:0, Y:30, Z:0)\n>\n\n"), std::string::npos);
  EXPECT_NE(out.find("Current distance to target: 30.00\n"), std::string::npos);
  EXPECT_NE(out.find("msg 40\n"), std::string::npos);
}

TEST_F(AsteroidMining, ApproachingBringsAnAsteroidIntoReach)
{
  addAsteroid("Far", 5, 0, 0, 20);
  gScanOrder = {0};
  {
    // Up 10, the rest kept: direction 7.
    ConsoleCapture console("1 1 10");
    moveShipInBelt(belt);
    EXPECT_EQ(gPlayer.position.z, 10);
  }
  {
    ConsoleCapture console("1 y");
    targetAsteroid(belt);
    EXPECT_EQ(gMiningTarget, 0);
    EXPECT_NE(console.output().find("Distance: 10.00KM\n"), std::string::npos);
  }
  {
    ConsoleCapture console("0");
    moveShipInBelt(belt);
    EXPECT_EQ(gPlayer.position.z, 10) << "0 cancels the move";
  }
}

TEST_F(AsteroidMining, EachCycleCountsDownItsWholeLength)
{
  addAsteroid("Rock", 10, 0, 0, 0);
  gMiningTarget = 0;
  gMiningCycle = 3;
  gOrePerCycle = 2;
  for(int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE(cycle);
    waits.clear();
    ConsoleCapture console;
    mineTargetedAsteroid(belt);
    EXPECT_EQ(console.output(), "msg 2029\nmsg 2030\n3 seconds \r2 seconds \r1 seconds \rmsg 2031\n");
    // Three seconds of the clock: the first only to its next change.
    const std::int64_t waited = std::accumulate(waits.begin(), waits.end(), std::int64_t{0});
    EXPECT_GT(waited, 2000);
    EXPECT_LE(waited, 3000);
    EXPECT_EQ(oreInHold(), 2 * cycle);
  }
}

// A cycle of no length used to count down for ever from below zero,
// spinning the processor the while.
TEST_F(AsteroidMining, ACycleOfNoLengthEndsAtOnceAndMinesNothing)
{
  addAsteroid("Rock", 10, 0, 0, 0);
  for(int cycle : {0, -2}) {
    SCOPED_TRACE(cycle);
    gMiningTarget = 0;
    gMiningCycle = cycle;
    gOrePerCycle = 2;
    ConsoleCapture console;
    mineTargetedAsteroid(belt);
    EXPECT_EQ(console.output(), "msg 2029\nmsg 2030\nmsg 2031\n");
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(belt.asteroids[0].getOreAmount(), 10.0f);
    EXPECT_EQ(oreInHold(), 0);
  }
}

// The asteroid used to lose the whole ore per cycle while the hold got its
// whole units only, and the last cycle paid a full cycle however little was
// left. Now the units stored are the units taken, never more than there are.
TEST_F(AsteroidMining, OreMovesInWholeUnitsAndTheAsteroidKeepsTheFraction)
{
  struct Case { float amount; float perCycle; std::vector<int> stored; const char* why; } cases[] = {
    {3.5f, 2.0f, {2, 3}, "2, then the 1 whole unit left; the half unit goes with the asteroid"},
    {10.0f, 4.5f, {4, 8, 10}, "4 of each 4.5, then the 2 left"},
    {4.0f, 2.0f, {2, 4}, "two full cycles"},
    {0.6f, 2.0f, {0}, "less than a unit: mined out at once, nothing stored"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gPlayer.cargoHold.clear();
    belt.asteroids.clear();
    addAsteroid("Rock", c.amount, 0, 0, 0);
    addAsteroid("Other", 9, 1, 0, 0);
    gScanOrder = {0, 1};
    gMiningTarget = 0;
    gOrePerCycle = c.perCycle;
    for(std::size_t i = 0; i < c.stored.size(); ++i) {
      ASSERT_EQ(gMiningTarget, 0) << "the asteroid is still there for cycle " << i + 1;
      ConsoleCapture console;
      transferMinedOre(belt);
      EXPECT_EQ(oreInHold(), c.stored[i]);
      const bool last = i + 1 == c.stored.size();
      EXPECT_EQ(console.output().find("msg 2033\n") != std::string::npos, last);
    }
    EXPECT_EQ(gMiningTarget, -1);
    ASSERT_EQ(belt.asteroids.size(), 1u);
    EXPECT_EQ(belt.asteroids[0].getName(), "Other");
    EXPECT_TRUE(gScanOrder.empty()) << "the old indexes no longer fit the belt";
  }
}

TEST_F(AsteroidMining, ACycleOfLessThanAUnitStoresNothing)
{
  addAsteroid("Rock", 10, 0, 0, 0);
  gMiningTarget = 0;
  gOrePerCycle = 0.5f;
  ConsoleCapture console;
  transferMinedOre(belt);
  EXPECT_TRUE(gPlayer.cargoHold.empty());
  EXPECT_EQ(belt.asteroids[0].getOreAmount(), 10.0f);
  EXPECT_EQ(gMiningTarget, 0);
  EXPECT_EQ(console.output(), "");
}

TEST_F(AsteroidMining, OreThatDoesNotFitIsDestroyedAndStillLeavesTheAsteroid)
{
  // Room for 2 units of half a unit of space each.
  gPlayer.MCSpace = 1.0f;
  addAsteroid("Rock", 10, 0, 0, 0);
  gMiningTarget = 0;
  gOrePerCycle = 4;
  ConsoleCapture console;
  transferMinedOre(belt);
  EXPECT_EQ(oreInHold(), 2);
  EXPECT_EQ(gPlayer.destroyedUnits, 2);
  EXPECT_EQ(belt.asteroids[0].getOreAmount(), 6.0f);
  {
    // A full hold takes nothing more; the asteroid is mined all the same.
    ConsoleCapture again;
    transferMinedOre(belt);
    EXPECT_EQ(oreInHold(), 2);
    EXPECT_EQ(belt.asteroids[0].getOreAmount(), 2.0f);
  }
}

TEST_F(AsteroidMining, AShipWithoutAMiningLaserLeavesAtOnce)
{
  gPlayer.laserBanks[0].miningCycleLength = 0;
  addAsteroid("Rock", 10, 0, 0, 0);
  ConsoleCapture console("1 4");
  runAsteroidMining(belt);
  EXPECT_EQ(console.output(), "msg 2049\n");
  EXPECT_EQ(console.remainingInput(), "1 4");
}

// A scan of a bigger belt used to survive into the next belt, where its
// indexes named asteroids that were not there.
TEST_F(AsteroidMining, EnteringABeltForgetsTheLastScan)
{
  addAsteroid("Rock", 10, 0, 0, 0);
  gScanOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  gMiningTarget = 4;
  ConsoleCapture console("2 4");
  runAsteroidMining(belt);
  const std::string out = console.output();
  EXPECT_NE(out.find("msg 2028\nmsg 2032\n"), std::string::npos);
  EXPECT_EQ(gScanOrder, (std::vector<int>{0}));
  EXPECT_TRUE(bMiningDone);
}

TEST_F(AsteroidMining, AStayScansTargetsMinesOutAndLeaves)
{
  addAsteroid("Rock", 3.5f, 3, 4, 0);
  addAsteroid("Far", 8, 0, 0, 40);
  // Scan, target the first, mine twice (2 then 1 unit, mined out), then a
  // target again needs a new scan, and leave.
  ConsoleCapture console("1 2 1 y 1 1 2 4");
  runAsteroidMining(belt);
  const std::string out = console.output();
  const std::string opening = "Detected mining laser statistics: \nMining cycle length: 2 seconds\n"
    "Maximum targeting distance: 12KM\nOre mined per cycle: 2.00\n" + PAUSE + "msg 1\n1) Scan nearby asteroids\n";
  EXPECT_EQ(out.substr(0, opening.size()), opening);
  EXPECT_EQ(occurrences(out, "2 seconds \r1 seconds \r"), 2);
  EXPECT_EQ(occurrences(out, "msg 2033\n"), 1);
  EXPECT_EQ(occurrences(out, "msg 2028\n"), 1) << "the scan order was emptied with the asteroid";
  EXPECT_EQ(oreInHold(), 3);
  ASSERT_EQ(belt.asteroids.size(), 1u);
  EXPECT_EQ(belt.asteroids[0].getName(), "Far");
  EXPECT_EQ(gScanOrder, (std::vector<int>{0}));
  EXPECT_EQ(console.remainingInput(), "");
}

TEST_F(AsteroidMining, StoppingTheTargetGoesBackToTheBeltMenu)
{
  addAsteroid("Rock", 10, 3, 4, 0);
  ConsoleCapture console("1 2 1 y 2 4");
  runAsteroidMining(belt);
  EXPECT_EQ(gMiningTarget, -1);
  EXPECT_EQ(occurrences(console.output(), "1) Scan nearby asteroids"), 3);
  EXPECT_EQ(belt.asteroids[0].getOreAmount(), 10.0f);
}

TEST_F(AsteroidMining, VisitingABeltOfThePlanet)
{
  World world;
  Planet planet;
  planet.belts = {AsteroidBelt("Vega Asteroid Belt I", true, 10), AsteroidBelt("Vega Asteroid Belt II", true, 10)};
  planet.belts[1].addAsteroid(5, 0, 0, 0, "Rock", "Veld", "", 1, 4);
  {
    // The second belt: scan, target, mine it out, leave.
    ConsoleCapture console("2 1 2 1 y 1 1 4");
    visitAsteroidBelt(world, planet);
    EXPECT_EQ(world.lastChoice, 1);
    EXPECT_TRUE(planet.belts[1].asteroids.empty()) << "the world's own belt is mined";
    EXPECT_EQ(oreInHold(), 4);
  }
  {
    ConsoleCapture console("0");
    visitAsteroidBelt(world, planet);
    EXPECT_EQ(world.lastChoice, -1);
    EXPECT_EQ(console.output(), "msg 2034\nmsg 2036\n\n1) Vega Asteroid Belt I\n2) Vega Asteroid Belt II\n>\n\n");
  }
}

}
