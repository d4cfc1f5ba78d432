/*
 * Checks the starting values of Player and Opponent, the copying of a Player with its wingmen, the
 * damage and naming methods of Pilot, and the access functions that work on gPlayer. Most tests
 * use local objects and need no cleanup. Only the test of the access functions changes gPlayer, so
 * it alone uses the fixture that resets it.
 */
#include "pilots/Player.h"

#include "pilots/Opponent.h"
#include "pilots/PlayerAccess.h"

#include <gtest/gtest.h>

namespace {

class CaptainRecord : public ::testing::Test {
protected:
  void SetUp() override { gPlayer = Player{}; }
  void TearDown() override { gPlayer = Player{}; }
};



TEST(Player, StartsAsAPrivateOfTheEarthAllianceWithNothing)
{
  Player player;
  EXPECT_EQ(player.getRank(), "Private");
  EXPECT_EQ(player.affiliation, "Earth Alliance");
  EXPECT_EQ(player.getName(), "");
  EXPECT_EQ(player.getBattleStatus(), "");
  EXPECT_TRUE(player.activeMissions.empty());
  EXPECT_TRUE(player.completedMissions.empty());
  EXPECT_TRUE(player.relationships.empty());
  EXPECT_TRUE(player.wingmen.empty());
  // The numeric fields are listed by hand, so a new one is checked only once it is added here.
  const int numbers[] = {
    player.Xarn, player.Rubies, player.Diamonds, player.Draconic, player.Lithium,
    player.Uranium, player.Plutonium, player.Platinum, player.Nuclear_Waste,
    player.Planets_Destroyed, player.FKills, player.DKills, player.CKills, player.BCKills,
    player.BKills, player.MKills, player.TKills, player.CEXPLvl, player.CEXP, player.CEXPTNL,
    player.bountyCount, player.cloneStationIndex, player.cloneItemIndex, player.cloneId,
  };
  for(int number : numbers)
    EXPECT_EQ(number, 0);
  EXPECT_EQ(player.cloneStationName, "");
}



TEST(Opponent, StartsBlankWithoutEscorts)
{
  Opponent opponent;
  EXPECT_EQ(opponent.getRank(), "");
  EXPECT_EQ(opponent.affiliation, "");
  EXPECT_TRUE(opponent.escorts.empty());
  EXPECT_EQ(opponent.cexpReward + opponent.lootRoll + opponent.lootShipId + opponent.platinumLoot
    + opponent.lithiumLoot + opponent.nuclearWasteLoot + opponent.cexpLoot, 0);
}



TEST(Player, CopiesEveryWingmanWithHisOwnShipAndCargo)
{
  Player captain;
  captain.wingmen.emplace_back();
  // A reference into the vector, valid only until wingmen grows and moves its elements.
  Player& wingman = captain.wingmen.back();
  wingman.setName("Vex");
  // The qualifier is needed because a plain setName reaches the pilot's name; the ship keeps a
  // separate one.
  wingman.Ship::setName("Rifter");
  wingman.cargoHold.emplace_back(7, 3, "Resource", 1.5f, false);
  wingman.laserBanks.emplace_back(0, "laser");

  // Copied before the edits below, which must then stay in the original: its cargo amount becomes
  // 99 while the copy keeps 3.
  Player copy = captain;
  captain.wingmen[0].cargoHold[0].amount = 99;
  captain.wingmen[0].setName("Changed");

  // Stops the test here on a wrong size, before the element is accessed.
  ASSERT_EQ(copy.wingmen.size(), 1u);
  EXPECT_EQ(copy.wingmen[0].getName(), "Vex");
  EXPECT_EQ(copy.wingmen[0].Ship::getName(), "Rifter");
  ASSERT_EQ(copy.wingmen[0].cargoHold.size(), 1u);
  EXPECT_EQ(copy.wingmen[0].cargoHold[0].amount, 3);
  EXPECT_EQ(copy.wingmen[0].laserBanks.size(), 1u);
}



TEST(Pilot, DamageIsTakenOffWithoutAFloor)
{
  Pilot pilot;
  pilot.SPoints = 10;
  pilot.APoints = 20;
  pilot.HPoints = 5;
  pilot.reduceSPoints(4);
  // 20 - 25 leaves -5 and not 0, so code that reads these points has to expect negative values.
  pilot.reduceAPoints(25);
  pilot.reduceHPoints(5.5f);
  EXPECT_FLOAT_EQ(pilot.getSPoints(), 6);
  EXPECT_FLOAT_EQ(pilot.getAPoints(), -5);
  EXPECT_FLOAT_EQ(pilot.getHPoints(), -0.5f);
}



TEST(Pilot, KeepsItsOwnNameApartFromTheShipsName)
{
  Pilot pilot;
  pilot.setName("Ann");
  pilot.Ship::setName("Arcon");
  pilot.setRank("Captain");
  pilot.setBattleStatus("Retreated");
  EXPECT_EQ(pilot.getName(), "Ann");
  EXPECT_EQ(pilot.Ship::getName(), "Arcon");
  EXPECT_EQ(pilot.getRank(), "Captain");
  EXPECT_EQ(pilot.getBattleStatus(), "Retreated");
}



TEST_F(CaptainRecord, WingmenAreAddedOneAtATime)
{
  EXPECT_EQ(getWingmenCount(), 0);
  addToWingmen();
  addToWingmen();
  EXPECT_EQ(getWingmenCount(), 2);
  // A new wingman is a default Player, which is why he has the starting rank.
  EXPECT_EQ(gPlayer.wingmen.back().getRank(), "Private");
  EXPECT_EQ(getPlayerAffiliation(), "Earth Alliance");
  EXPECT_EQ(getCloneStationName(), "");
}

}
