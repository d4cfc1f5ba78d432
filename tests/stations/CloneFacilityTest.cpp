/*
 * Checks what clones do for a captain: buying one, finding a stored one at death and paying for
 * the revival. handlePlayerDeath returns true when the game is over; otherwise it notes the
 * clone's station and item in gPlayer, uses up one clone and restores the ship. runRevivalStep is
 * a separate step that reads the station name from gPlayer, greets the captain and adds a missing
 * station of that name to the world.
 */
#include "pilots/Player.h"
#include "stations/CloneFacility.h"

#include "pilots/ExperienceLevel.h"
#include "platform/Random.h"
#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"
#include "ui/Menu.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace {

// Ids run from 1 while list positions run from 0, so "Station 2" sits at index 1 with id 2.
World worldWithStations(int count)
{
  World world;
  for(int k = 0; k < count; ++k) {
    world.stations.push_back(StationFixture::station());
    world.stations.back().id = k + 1;
    world.stations.back().name = "Station " + std::to_string(k + 1);
  }
  return world;
}



TEST(CloneFacility, ARevivalCostsTheClonesShareOfExperienceAndAtMostOneLevel)
{
  struct Case {
    int clone;
    int level;
    int cexp;
    int cexpLeft;
    int levelLeft;
  };
  // Clone 201 costs 12 percent of the experience, 202 costs 10 and 203 costs 7. A captain of level
  // 3 drops to 2 when the rest is under 9199, the value of levelThreshold(2): 9300 - 651 = 8649
  // drops, 13800 - 966 = 12834 does not.
  const Case cases[] = {
    {201, 3, 9300, 9300 - 1116, 2},
    {203, 3, 9300, 9300 - 651, 2},
    {202, 3, 9300, 9300 - 930, 2},
    {202, 1, 1000, 900, 1},      // level 1 has no level below
    {201, 2, 4700, 4700 - 564, 1},
    {203, 3, 13800, 13800 - 966, 3},  // still above the level's start
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clone) + " at " + std::to_string(c.cexp));
    StationFixture fixture;
    World world = worldWithStations(1);
    world.stations[0].addStoredItem(c.clone, 1, "Equipment", 5);
    gPlayer.CEXPLvl = c.level;
    gPlayer.CEXP = c.cexp;
    // CEXPTNL holds the threshold of the current level, so a drop in level has to lower it too.
    gPlayer.CEXPTNL = levelThreshold(c.level);
    applyCloneRevival(world, 0, 0, c.clone);
    EXPECT_EQ(gPlayer.CEXP, c.cexpLeft);
    EXPECT_EQ(gPlayer.CEXPLvl, c.levelLeft);
    if(c.levelLeft < c.level) {
      EXPECT_EQ(gPlayer.CEXPTNL, levelThreshold(c.levelLeft));
    }
    EXPECT_TRUE(world.stations[0].storage.empty()) << "the clone is used up";
  }
  EXPECT_EQ(levelThreshold(2), 9199);
  // An id that is no clone costs nothing.
  EXPECT_EQ(cloneLossPercent(200), 0);
}



TEST(CloneFacility, TheFirstStoredCloneIsFoundByItsIdAndTypeTogether)
{
  World world = worldWithStations(3);
  world.stations[0].addStoredItem(201, 4, "Weapon", 5);   // a weapon that shares a clone's number
  world.stations[0].addStoredItem(31, 2, "Ore", 2);
  world.stations[1].addStoredItem(203, 2, "Equipment", 5);
  world.stations[2].addStoredItem(201, 1, "Equipment", 5);
  // -7 is no valid index, so an unwanted write shows. A search by id alone would stop at the
  // weapon in the first station; the clone in the third matches too, but comes later.
  std::int32_t s = -7;
  std::int32_t i = -7;
  ASSERT_TRUE(findStoredClone(s, i, world));
  EXPECT_EQ(s, 1);
  EXPECT_EQ(i, 0);

  World none = worldWithStations(2);
  // The type has to be "Equipment"; "Clone" does not match even with a clone's id.
  none.stations[1].addStoredItem(202, 1, "Clone", 5);
  s = i = -7;
  EXPECT_FALSE(findStoredClone(s, i, none));
  EXPECT_EQ(s, -7) << "untouched";
}



TEST(CloneFacility, ADeathWithoutACloneEndsTheGame)
{
  StationFixture fixture;
  World world = worldWithStations(1);
  ConsoleCapture console;
  EXPECT_TRUE(handlePlayerDeath(world));
  EXPECT_EQ(console.output(), "Your ship has been destroyed and your body lost to the sea of stars.\nGameover...\n");
}



TEST(CloneFacility, ARevivedCaptainFliesARestoredShipAndWakesAtTheClonesStation)
{
  StationFixture fixture;
  World world = worldWithStations(2);
  world.stations[1].addStoredItem(203, 2, "Equipment", 5);
  gPlayer.HPoints = -35;
  gPlayer.APoints = 0;
  gPlayer.SPoints = 0;
  gPlayer.addStatusEffect(3, "napalm1", 4.0f);
  gPlayer.applyEmp(2);
  gPlayer.CEXP = 1000;

  ConsoleCapture console;
  EXPECT_FALSE(handlePlayerDeath(world));
  // Death prints nothing when a clone is found; the greeting belongs to runRevivalStep.
  EXPECT_EQ(console.output(), "");
  EXPECT_EQ(gPlayer.cloneStationIndex, 1);
  EXPECT_EQ(gPlayer.cloneItemIndex, 0);
  EXPECT_EQ(gPlayer.cloneId, 203);
  EXPECT_EQ(gPlayer.cloneStationName, "Station 2");
  EXPECT_EQ(world.stations[1].storage[0].amount, 1);
  // Clone 203 takes 7 percent: 1000 - 70.
  EXPECT_EQ(gPlayer.CEXP, 930);
  EXPECT_FLOAT_EQ(gPlayer.HPoints, gPlayer.MHPoints);
  EXPECT_FLOAT_EQ(gPlayer.APoints, gPlayer.MAPoints);
  EXPECT_FLOAT_EQ(gPlayer.SPoints, gPlayer.MSPoints);
  EXPECT_TRUE(gPlayer.statusEffects.empty());
  EXPECT_FALSE(gPlayer.bEmp);
  // Player's getName gives the captain's name and hides the one of Ship, so the ship's name needs
  // the qualified call.
  EXPECT_EQ(gPlayer.getName(), "");
  EXPECT_EQ(gPlayer.Ship::getName(), "Skiff");
}



TEST(CloneFacility, ACaptainWhoseShipWasTakenWakesInANewShipOfItsType)
{
  StationFixture fixture;
  World world = worldWithStations(1);
  world.stations[0].addStoredItem(201, 1, "Equipment", 5);
  // A leftover entry has to be there before the ship is taken, or the check for empty spreads at
  // the end would prove nothing.
  gPlayer.spreads[0].push_back(HardpointEntry{});
  clearPlayerShip(gPlayer);
  EXPECT_FALSE(handlePlayerDeath(world));
  EXPECT_EQ(gPlayer.Ship::getName(), "Skiff");
  EXPECT_EQ(gPlayer.laserBanks.size(), 1u);
  EXPECT_GT(gPlayer.HPoints, 0.0f);
  EXPECT_TRUE(gPlayer.spreads[0].empty()) << "the old spreads named the lost ship's hardpoints";
}



TEST(CloneFacility, TheRevivalStepCreatesTheClonesStationOnlyWhenItIsMissing)
{
  StationFixture fixture;
  World world = worldWithStations(2);
  gPlayer.cloneStationName = "Station 2";
  gPlayer.setName("Zed");
  {
    ConsoleCapture console;
    runRevivalStep(world, gPlayer);
    EXPECT_EQ(console.output(), "Your clone at Station 2 Station has been awakened.  Welcome back, Captain Zed.\n")
      << "the captain is told he lives on";
  }
  EXPECT_EQ(world.stations.size(), 2u) << "no second station of a name in the list";

  gPlayer.cloneStationName = "";
  runRevivalStep(world, gPlayer);
  EXPECT_EQ(world.stations.size(), 2u) << "no nameless station";

  gPlayer.cloneStationName = "Lost Alpha";
  kdSrand(5);
  runRevivalStep(world, gPlayer);
  ASSERT_EQ(world.stations.size(), 3u);
  EXPECT_EQ(world.stations[2].getName(), "Lost Alpha");
  // Ids 1 and 2 are in use, so the new station gets 3 and goes to the end of the list.
  EXPECT_EQ(world.stations[2].getId(), 3);
}



TEST(CloneFacility, BuyingACloneStoresTheCloneChosenAtItsTaxedPrice)
{
  struct Case {
    int clone;
    int xarn;
    int rubies;
  };
  const Case cases[] = {{201, 125, 0}, {202, 250, 0}, {203, 375, 2}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.clone);
    StationFixture fixture;
    Station station = StationFixture::station();
    station.addStoredItem(c.clone, 3, "Weapon", 5);  // not a clone: nothing merges into it
    ConsoleCapture console("1\n");
    Menu menu;
    buyClone(menu, station, c.clone);
    EXPECT_EQ(gPlayer.Xarn, 10000 - c.xarn);
    EXPECT_EQ(gPlayer.Rubies, 10000 - c.rubies);
    // The clone must open a stack of its own: a merge by id alone would raise the weapon's amount
    // to 4 and leave one stack.
    ASSERT_EQ(station.storage.size(), 2u);
    EXPECT_EQ(station.storage[1].iid, c.clone);
    EXPECT_EQ(station.storage[1].type, "Equipment");
    EXPECT_EQ(station.storage[1].amount, 1);
    EXPECT_EQ(station.storage[0].amount, 3);
    EXPECT_NE(console.output().find("msg 2007"), std::string::npos);
  }
}



TEST(CloneFacility, TheFacilityOffersTheThreeClonesAndGivesZeroForAnythingElse)
{
  StationFixture fixture;
  struct Case {
    const char* answer;
    int clone;
    bool bMsg5;
  };
  // 0, 7 and -201 are no entries and bring msg 5, while 204 leaves silently. The result is 0 for
  // all four, so the caller cannot tell them apart.
  const Case cases[] = {{"202\n", 202, false}, {"204\n", 0, false}, {"7\n", 0, true}, {"0\n", 0, true},
    {"-201\n", 0, true}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ConsoleCapture console(c.answer);
    Menu menu;
    EXPECT_EQ(chooseClone(menu), c.clone);
    EXPECT_NE(console.output().find("201) Clone C\n202) Clone B\n203) Clone A\n204) Return to station menu\n"),
      std::string::npos);
    EXPECT_EQ(console.output().find("msg 5") != std::string::npos, c.bMsg5);
  }
}

}
