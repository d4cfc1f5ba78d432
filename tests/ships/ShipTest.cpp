/*
 * Follows a Ship's state from construction through the word-driven modifiers, loading by number,
 * copying, surrender and exchange with a ShipRecord. The loading tests create a TempDir and write
 * the fixture database before they load anything, because the rows must exist first. Several tests
 * fill a ship with other values beforehand, so that a field which was merely left alone can be
 * told from one that was really written. The hardpoint kinds are numbered 1 to 5: laser, missile,
 * bomb, rail gun and heavy weapon.
 */
#include "ships/Ship.h"

#include "ships/ShipFixture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Ship, StartsWithNothingOnIt)
{
  const Ship ship;
  EXPECT_EQ(ship.Name, "");
  EXPECT_EQ(ship.Location, "");
  EXPECT_EQ(ship.SPoints, 0.f);
  EXPECT_EQ(ship.ULB + ship.UMT + ship.UBH + ship.URM + ship.UHWB, 0);
  EXPECT_EQ(ship.Max_Weapon_Spreads, 0);
  EXPECT_EQ(ship.position.x + ship.position.y + ship.position.z, 0);
  EXPECT_TRUE(ship.laserBanks.empty());
  EXPECT_TRUE(ship.cargoHold.empty());
}

TEST(Ship, ModifiersFollowTheOperationWords)
{
  using Modifier = void (Ship::*)(float, const std::string&);
  using Getter = float (Ship::*)() const;
  // Pairing each modifier with a pointer to the field it must change lets one loop cover all seven
  // modifiers with all five words, and a modifier wired to the wrong field leaves its own at 10.
  struct Field { Modifier modify; float Ship::*field; const char* name; };
  const Field fields[] = {
    {&Ship::modifyAPoints, &Ship::APoints, "APoints"},
    {&Ship::modifyHPoints, &Ship::HPoints, "HPoints"},
    {&Ship::modifyMAPoints, &Ship::MAPoints, "MAPoints"},
    {&Ship::modifyMHPoints, &Ship::MHPoints, "MHPoints"},
    {&Ship::modifyMSPoints, &Ship::MSPoints, "MSPoints"},
    {&Ship::modifySPoints, &Ship::SPoints, "SPoints"},
    {&Ship::modifyMCSpace, &Ship::MCSpace, "MCSpace"},
  };
  // The last two words, one with a trailing space and one with a capital, match nothing, so the
  // field keeps its 10.
  struct Word { const char* op; float expected; };
  // From 10 with 12.5.
  const Word words[] = {{"add", 22.5f}, {"sub", -2.5f}, {"set", 12.5f}, {"add ", 10.f}, {"Sub", 10.f}};
  for(const Field& f : fields)
    for(const Word& w : words) {
      SCOPED_TRACE(std::string(f.name) + " with \"" + w.op + "\"");
      // A fresh ship for each pair keeps one result out of the next calculation. Subtracting 12.5
      // from 10 must give -2.5, as these fields are not held at zero.
      Ship ship;
      ship.*f.field = 10.f;
      (ship.*f.modify)(12.5f, w.op);
      EXPECT_EQ(ship.*f.field, w.expected);
    }
  const Getter getters[] = {&Ship::getAPoints, &Ship::getHPoints, &Ship::getMAPoints, &Ship::getMHPoints,
    &Ship::getMSPoints, &Ship::getSPoints};
  Ship ship;
  // The values 1 to 6 follow the order of the getters array, so a getter returning another one's
  // field fails at its own index. Both orders must change together.
  ship.APoints = 1; ship.HPoints = 2; ship.MAPoints = 3; ship.MHPoints = 4; ship.MSPoints = 5; ship.SPoints = 6;
  for(int i = 0; i < 6; ++i)
    EXPECT_EQ((ship.*getters[i])(), static_cast<float>(i + 1));
}

TEST(Ship, LoadsItsStatsAndEmptyHardpointsFromShipData)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  // These values differ from what a load produces: the 3 must become 9 and the 8 must become 0,
  // while the status effect and the cargo entry must survive.
  ship.Max_Weapon_Spreads = 3;
  ship.addStatusEffect(2, "Napalm", 5.f);
  ship.cargoHold.emplace_back(1, 4, "Resource", 2.f, false);
  ship.cargoUsed = 8.f;

  ASSERT_TRUE(ship.loadFromShipData(1));
  EXPECT_EQ(ship.Name, "Arcon");
  EXPECT_EQ(ship.Class, "Frigate");
  EXPECT_EQ(ship.TLevel, 1);
  // One number from the row fills both the current and the maximum value, so a freshly loaded ship
  // starts at full strength.
  EXPECT_EQ(ship.SPoints, 150.5f);
  EXPECT_EQ(ship.MSPoints, 150.5f);
  EXPECT_EQ(ship.APoints, 200.f);
  EXPECT_EQ(ship.MAPoints, 200.f);
  EXPECT_EQ(ship.HPoints, 300.f);
  EXPECT_EQ(ship.MHPoints, 300.f);
  EXPECT_EQ(ship.MInit, 40);
  EXPECT_EQ(ship.WHP, 4);
  EXPECT_EQ(ship.SG2, 250.f);
  EXPECT_EQ(ship.MCSpace, 100.f);
  // The used space goes back to 0 even though the hold keeps its entry of 4 units at 2 each, so
  // the total no longer follows from the hold after a load.
  EXPECT_EQ(ship.cargoUsed, 0.f);
  EXPECT_EQ(ship.getSID(), 1);
  EXPECT_EQ(ship.SSID, -1);
  EXPECT_EQ(ship.STID, -1);
  EXPECT_EQ(ship.Location, "none");
  // The table's column order is not the order of the kinds. The fixture row holds the counts 2, 1,
  // 0, 1, 0, and its fourth number is the heavy weapon count, kind 5, while its fifth belongs to
  // the rail guns, kind 4.
  EXPECT_EQ(ship.countHardpoints(1), 2);
  EXPECT_EQ(ship.countHardpoints(2), 1);
  EXPECT_EQ(ship.countHardpoints(3), 0);
  EXPECT_EQ(ship.countHardpoints(4), 0);
  EXPECT_EQ(ship.countHardpoints(5), 1);
  // Every ship offers the named spread slots, a new captain's too.
  EXPECT_EQ(ship.Max_Weapon_Spreads, 9);
  // What a load leaves alone.
  EXPECT_EQ(ship.statusEffects.size(), 1u);
  EXPECT_EQ(ship.cargoHold.size(), 1u);
}

TEST(Ship, LoadedASecondTimeHasOnlyTheNewRowsHardpoints)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  ASSERT_TRUE(ship.loadFromShipData(1));
  // Installing a weapon gives the second load something to discard; without it the zero in ULB and
  // the unarmed banks would prove nothing.
  ASSERT_TRUE(ship.installWeapon(1, "laser"));
  ASSERT_TRUE(ship.loadFromShipData(2));
  EXPECT_EQ(ship.Name, "Osprey");
  // The second row has 1 + 1 + 1 + 0 + 1 hardpoints. A load that appended to the four already
  // there would give 8.
  EXPECT_EQ(ship.countHardpoints(1) + ship.countHardpoints(2) + ship.countHardpoints(3)
    + ship.countHardpoints(4) + ship.countHardpoints(5), 4);
  EXPECT_EQ(ship.ULB, 0);
  for(const LaserBank& bank : ship.laserBanks)
    EXPECT_EQ(bank.weapon.getName(), "No Weapon Installed");
}

TEST(Ship, LoadedFromANumberWithoutARowIsBlankAndTheGameGoesOn)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  // Loading a real row first means the blank fields below must come from the failed load clearing
  // them, not from construction.
  ASSERT_TRUE(ship.loadFromShipData(1));
  EXPECT_FALSE(ship.loadFromShipData(77));
  EXPECT_EQ(ship.Name, "");
  EXPECT_EQ(ship.Class, "");
  EXPECT_EQ(ship.MHPoints, 0.f);
  // The requested number is stored even though no row was found, so getSID alone does not show
  // that a load succeeded.
  EXPECT_EQ(ship.getSID(), 77);
  for(int kind = 1; kind <= 5; ++kind)
    EXPECT_EQ(ship.countHardpoints(kind), 0);
}

// Ship number 0 would read the whole table and take its first row.
TEST(Ship, LoadedFromNumberZeroIsBlankThoughTheTableHasRows)
{
  TempDir dir;
  makeShipDb();
  for(int id : {0, -1}) {
    SCOPED_TRACE(id);
    Ship ship;
    // The ship holds the second row's stats beforehand, so anything the refused load fails to
    // clear shows up.
    ASSERT_TRUE(ship.loadFromShipData(2));
    EXPECT_FALSE(ship.loadFromShipData(id));
    EXPECT_EQ(ship.Name, "");
    EXPECT_EQ(ship.MHPoints, 0.f);
    for(int kind = 1; kind <= 5; ++kind)
      EXPECT_EQ(ship.countHardpoints(kind), 0);
  }
}



TEST(Ship, CopiesDeeply)
{
  Ship source;
  source.LB = 1;
  // The hardpoint lists are built from the counts, so LB has to be set first or there would be no
  // laserBanks[0] to change below.
  source.buildHardpoints();
  source.cargoHold.emplace_back(5, 10, "Ore", 0.5f, false);
  source.spreads[0].push_back({0, "laser"});

  Ship copy = source;
  // The copy's amount drops from 10 to 7. The source must still say 10, which shows that the two
  // ships share no cargo entries.
  copy.cargoHold[0].modifyAmount(3, "sub");
  copy.cargoHold.emplace_back(1, 1, "Resource", 2.f, false);
  copy.laserBanks[0].weapon.name = "Changed";
  copy.spreads[0].clear();

  EXPECT_EQ(source.cargoHold.size(), 1u);
  EXPECT_EQ(source.cargoHold[0].amount, 10);
  EXPECT_EQ(source.laserBanks[0].weapon.getName(), "No Weapon Installed");
  EXPECT_EQ(source.spreads[0].size(), 1u);
}

TEST(Ship, SurrenderedKeepsOnlyWhatIsNotItsHull)
{
  Ship ship;
  ship.Name = "Arcon";
  ship.Class = "Frigate";
  ship.TLevel = 2; ship.SPoints = 5; ship.APoints = 6; ship.HPoints = 7; ship.MInit = 8;
  ship.WHP = 5; ship.LB = 1; ship.MT = 1; ship.BH = 1; ship.RM = 1; ship.HWB = 1;
  ship.MHPoints = 300; ship.ULB = 1;
  clearPlayerShip(ship);
  // The cleared names are a single space, not an empty string as after a failed load, so a test
  // for an empty name does not recognise a surrendered ship.
  EXPECT_EQ(ship.Name, " ");
  EXPECT_EQ(ship.Class, " ");
  EXPECT_EQ(ship.TLevel + ship.MInit + ship.WHP + ship.LB + ship.MT + ship.BH + ship.RM + ship.HWB, 0);
  EXPECT_EQ(ship.SPoints + ship.APoints + ship.HPoints, 0.f);
  // The maximum and the used-bank count outlive the surrender, so neither can be used to tell
  // whether the ship still has a hull.
  EXPECT_EQ(ship.MHPoints, 300.f);
  EXPECT_EQ(ship.ULB, 1);
}

TEST(Ship, ExchangedTakesTheParkedRecordAndKeepsItsOwnPlaces)
{
  ShipRecord parked;
  parked.Name = "Osprey"; parked.Class = "Destroyer"; parked.TLevel = 2;
  parked.SPoints = 10; parked.MSPoints = 400; parked.APoints = 20; parked.MAPoints = 500;
  parked.HPoints = 30; parked.MHPoints = 600; parked.MInit = 30; parked.WHP = 3;
  parked.LB = 1; parked.MT = 1; parked.BH = 0; parked.RM = 1; parked.HWB = 0;
  // The parked number 9 differs from the ship's -1, so copying it across by mistake would show.
  parked.SG2 = 400; parked.MCSpace = 160.25f; parked.SSID = 9;

  Ship ship;
  ship.SID = 1; ship.SSID = -1; ship.Location = "none"; ship.Max_Weapon_Spreads = 4;
  ship.cargoHold.emplace_back(5, 10, "Ore", 0.5f, false);
  switchPlayerShip(ship, parked);

  EXPECT_EQ(ship.Name, "Osprey");
  EXPECT_EQ(ship.Class, "Destroyer");
  EXPECT_EQ(ship.SPoints, 10.f);
  EXPECT_EQ(ship.MHPoints, 600.f);
  EXPECT_EQ(ship.MCSpace, 160.25f);
  // The ship had no hardpoints before, so these counts show that the exchange builds them from the
  // parked LB and RM instead of copying only the numbers.
  EXPECT_EQ(ship.countHardpoints(1), 1);
  EXPECT_EQ(ship.countHardpoints(4), 1);
  EXPECT_EQ(ship.SID, 1);
  EXPECT_EQ(ship.SSID, -1);
  EXPECT_EQ(ship.Location, "none");
  EXPECT_EQ(ship.Max_Weapon_Spreads, 4);
  EXPECT_EQ(ship.cargoHold.size(), 1u);
}

TEST(ShipRecord, TakesAFlyingShipsStatsAndKeepsItsOwnCountsAndPlace)
{
  Ship ship;
  ship.Name = "Arcon"; ship.Class = "Frigate"; ship.MSPoints = 150.5f; ship.SPoints = 12;
  ship.APoints = 20; ship.MAPoints = 200; ship.HPoints = 30; ship.MHPoints = 300;
  ship.LB = 2; ship.MT = 1; ship.BH = 0; ship.RM = 0; ship.HWB = 1; ship.WHP = 4;
  ship.MInit = 40; ship.TLevel = 1; ship.SG2 = 250; ship.MCSpace = 100; ship.ULB = 2;

  ShipRecord record;
  // Each of these differs from the flying ship's value, for instance ULB 1 here against 2 there,
  // so overwriting any of them would be noticed.
  record.ULB = 1; record.Max_Weapon_Spreads = 2; record.SSID = 3; record.STID = 4; record.Location = "Dock";
  record.setFromShipData(ship);

  EXPECT_EQ(record.getName(), "Arcon");
  EXPECT_EQ(record.getClass(), "Frigate");
  EXPECT_EQ(record.getMSPoints(), 150.5f);
  EXPECT_EQ(record.getSPoints(), 12.f);
  EXPECT_EQ(record.getMHPoints(), 300.f);
  EXPECT_EQ(record.getHWB(), 1);
  EXPECT_EQ(record.getSG2(), 250.f);
  EXPECT_EQ(record.getMCSpace(), 100.f);
  EXPECT_EQ(record.getULB(), 1);
  EXPECT_EQ(record.getMaxWeaponSpreads(), 2);
  EXPECT_EQ(record.getSSID(), 3);
  EXPECT_EQ(record.getSTID(), 4);
  EXPECT_EQ(record.getLocation(), "Dock");
}

}
