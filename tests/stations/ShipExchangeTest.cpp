/*
 * Checks the exchange of the captain's ship and the moving of spare ships between cargo hold and
 * station storage. processShipStorage does both, depending on its arguments, and the tests compare
 * gPlayer with station.storage before and after. An exchange first needs room for the old ship
 * with its weapons and cargo, then stores them and leaves the captain in the new ship; a refusal
 * must leave both sides as they were.
 */
#include "pilots/Player.h"
#include "stations/ShipExchange.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

TEST(ShipExchange, TheOldShipItsWeaponsAndCargoAreStoredAndTheNewShipFliesEmpty)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  gPlayer.LB = 2;
  // The banks loaded with the Skiff are dropped before rebuilding, so that the hardpoints match
  // the LB set above.
  gPlayer.laserBanks.clear();
  gPlayer.buildHardpoints();
  ASSERT_TRUE(gPlayer.installWeapon(1, "laser"));
  ASSERT_TRUE(gPlayer.installWeapon(1, "laser"));
  ASSERT_TRUE(gPlayer.installWeapon(31, "missile"));
  gPlayer.cargoHold.emplace_back(31, 10, "Ore", 2.0f, false);
  // An empty stack takes no space and must not reach the storage, which is why only four entries
  // are expected there.
  gPlayer.cargoHold.emplace_back(31, 0, "Ore", 2.0f, false);
  gPlayer.APoints = 40;
  // Spreads refer to hardpoints of the current ship. Two separate slots are filled, so clearing
  // just the first would be noticed.
  gPlayer.spreads[0].push_back(HardpointEntry{});
  gPlayer.spreads[3].push_back(HardpointEntry{});
  // The Skiff's own 100, two lasers of 10, a missile of 3 and 10 ore of 2 each: 143 in all, which
  // fits the station's free space without buying more.
  EXPECT_FLOAT_EQ(exchangeSpace(gPlayer), 100.0f + 2 * 10.0f + 3.0f + 20.0f);

  ConsoleCapture console;
  Menu menu;
  ASSERT_TRUE(processShipStorage(menu, station, 2, true, true));
  // The order is fixed: weapons, then cargo, then the ship itself. The indexes below depend on it.
  ASSERT_EQ(station.storage.size(), 4u);
  EXPECT_EQ(station.storage[0].iid, 1);
  EXPECT_EQ(station.storage[0].amount, 2) << "two equal lasers, one stack";
  EXPECT_EQ(station.storage[1].iid, 31);
  EXPECT_EQ(station.storage[1].type, "Weapon");
  EXPECT_EQ(station.storage[2].type, "Ore");
  EXPECT_EQ(station.storage[2].amount, 10);
  const InventoryItem& old = station.storage[3];
  EXPECT_TRUE(old.bIsShip);
  EXPECT_EQ(old.iid, 1);
  EXPECT_EQ(old.record.Name, "Skiff");
  EXPECT_FLOAT_EQ(old.record.APoints, 40.0f) << "parked as it was";

  // The qualified call asks for the ship's name even if Player has a getName of its own.
  EXPECT_EQ(gPlayer.Ship::getName(), "Barge");
  EXPECT_EQ(gPlayer.SID, 2);
  EXPECT_EQ(gPlayer.laserBanks.size(), 2u);
  EXPECT_TRUE(gPlayer.missileTurrets.empty());
  EXPECT_EQ(gPlayer.bombHolds.size(), 0u);
  EXPECT_EQ(gPlayer.ULB, 0);
  EXPECT_EQ(gPlayer.UMT, 0);
  // The Barge also has two laser banks, so matching sizes alone would not show that the old lasers
  // were taken out.
  EXPECT_FALSE(gPlayer.laserBanks[0].weapon.isArmed());
  EXPECT_TRUE(gPlayer.cargoHold.empty());
  for(const auto& spread : gPlayer.spreads)
    EXPECT_TRUE(spread.empty()) << "no spread names the old ship's hardpoints";
}



TEST(ShipExchange, TheRoomTestCountsTheOldShipItselfAndNoneBoughtChangesNothing)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 460, "Ore", 2.0f);  // 920 of 1000: the 100 sg² Skiff does not fit
  // Without weapons or cargo the Skiff's 100 is all that needs room. The storage has 1000 - 920 =
  // 80 left, hence the 20.00 in the message.
  gPlayer.laserBanks.clear();
  gPlayer.missileTurrets.clear();
  gPlayer.bombHolds.clear();
  // Buys no space and declines, so the exchange has to stop before anything is moved.
  ConsoleCapture console("0\n2\n");
  Menu menu;
  EXPECT_FALSE(processShipStorage(menu, station, 2, true, true));
  EXPECT_NE(console.output().find("You require at least 20.00 sg² more"), std::string::npos);
  EXPECT_EQ(gPlayer.Ship::getName(), "Skiff");
  EXPECT_EQ(station.storage.size(), 1u);
}



TEST(ShipExchange, AShipMovedToStorageAndBackKeepsItsPoints)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  // Equal to the wreck's SG2, so the return trip tests the limit itself: a ship that fills the
  // hold exactly must be let in.
  gPlayer.MCSpace = 150;
  ShipRecord record;
  record.Name = "Wreck";
  record.APoints = 12;
  record.MAPoints = 90;
  record.SG2 = 150;
  gPlayer.storeShipInCargoHold("Ship", record, 1);
  {
    // The first answer gives the direction, 2 into storage and 1 back into the hold; the second
    // picks the ship from the list.
    ConsoleCapture console("2\n1\n");
    Menu menu;
    ASSERT_TRUE(processShipStorage(menu, station, 0, false, false));
  }
  ASSERT_EQ(station.storage.size(), 1u);
  EXPECT_TRUE(gPlayer.cargoHold.empty());
  ConsoleCapture console("1\n1\n");
  Menu menu;
  ASSERT_TRUE(processShipStorage(menu, station, 0, false, false)) << "exactly the hold's space fits";
  ASSERT_EQ(gPlayer.cargoHold.size(), 1u);
  // Both values differ from a fresh ship's, so reloading the ship from its data on either move
  // would be noticed.
  EXPECT_FLOAT_EQ(gPlayer.cargoHold[0].record.APoints, 12.0f);
  EXPECT_FLOAT_EQ(gPlayer.cargoHold[0].record.MAPoints, 90.0f);
}



TEST(ShipExchange, TheShipListsRefuseEverythingButAListedShip)
{
  const char* answers[] = {"0\n", "2\n", "-1\n", "ship\n"};
  for(const char* answer : answers) {
    SCOPED_TRACE(answer);
    StationFixture fixture;
    Station station = StationFixture::station();
    // The ore sits in front of the ship in storage, yet the list must show the ship as number 1.
    // Answer 2 is therefore refused although the storage has two entries.
    station.addStoredItem(31, 1, "Ore", 2.0f);
    ShipRecord record;
    record.Name = "Spare";
    InventoryItem ship(record, true, 1, 1);
    ship.type = "Ship";
    station.storage.push_back(ship);
    ConsoleCapture console(answer);
    Menu menu;
    // No ship picked is -1, not 0, for cancelling as well as for a number or text that is not in
    // the list.
    EXPECT_EQ(pickStoredShip(menu, station), -1);
    EXPECT_NE(console.output().find("0) Cancel\n1) Spare\n>"), std::string::npos);
  }
  // A new captain has nothing in the hold, so the screen must end with its message; the console
  // has no answer to give.
  StationFixture fixture;
  ConsoleCapture console;
  Menu menu;
  EXPECT_EQ(pickDockedShip(menu), -1);
  EXPECT_NE(console.output().find("There are no ships in your cargo hold."), std::string::npos);
}

}
