/*
 * Checks how a ship's weapon places are built, filled, restored and queried. There are two ways
 * in: building empty places from the count fields and then installing weapons into them, or
 * appending places one at a time as a save would. Installing raises the used counts and needs a
 * free place, while appending makes its own place and leaves those counts alone. Weapon data comes
 * from the reference rows, so most tests that name a real weapon make the temporary directory and
 * ship database first. The mining tests then read figures gathered over the laser banks.
 */
#include "ships/Ship.h"

#include "ships/ShipFixture.h"
#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A ship with the given hardpoint counts, all empty.
Ship shipWith(int lasers, int missiles, int bombs, int rails, int heavies)
{
  Ship ship;
  ship.LB = lasers;
  ship.MT = missiles;
  ship.BH = bombs;
  ship.RM = rails;
  ship.HWB = heavies;
  // The lists are sized from the count fields, so the counts have to be set before this call;
  // changing one later does not resize anything.
  ship.buildHardpoints();
  return ship;
}

// A template because the lists hold different slot types, such as BombHold with its extra weight,
// which share the members read here.
template <class Slot>
void expectEmptySlots(const std::vector<Slot>& slots, const std::string& kind)
{
  for(std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(kind + " " + std::to_string(i));
    EXPECT_EQ(slots[i].hardpointIndex, static_cast<int>(i));
    EXPECT_EQ(slots[i].weaponType, kind);
    EXPECT_EQ(slots[i].weapon.getName(), "No Weapon Installed");
    // 999999 is the number an empty place carries instead of a weapon ID.
    EXPECT_EQ(slots[i].weapon.getWeaponId(), 999999);
    EXPECT_FALSE(slots[i].weapon.isArmed());
  }
}

TEST(Hardpoints, AreBuiltEmptyFromTheCountsOfEachKind)
{
  struct Case { int lb, mt, bh, rm, hwb; const char* why; };
  const Case cases[] = {
    {2, 1, 0, 0, 1, "two lasers, a missile and a heavy bay"},
    {0, 0, 3, 2, 0, "bombs and rails only"},
    {0, 0, 0, 0, 0, "a ship without hardpoints"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship = shipWith(c.lb, c.mt, c.bh, c.rm, c.hwb);
    EXPECT_EQ(ship.countHardpoints(1), c.lb);
    EXPECT_EQ(ship.countHardpoints(2), c.mt);
    EXPECT_EQ(ship.countHardpoints(3), c.bh);
    EXPECT_EQ(ship.countHardpoints(4), c.rm);
    EXPECT_EQ(ship.countHardpoints(5), c.hwb);
    // Kinds run from 1 to 5. The numbers on either side count as 0 instead of reading some other
    // list.
    EXPECT_EQ(ship.countHardpoints(0), 0);
    EXPECT_EQ(ship.countHardpoints(6), 0);
    expectEmptySlots(ship.laserBanks, "laser");
    expectEmptySlots(ship.missileTurrets, "missile");
    expectEmptySlots(ship.bombHolds, "bomb");
    expectEmptySlots(ship.railgunMounts, "rail");
    expectEmptySlots(ship.heavyWeaponsBays, "heavy");
    // Building makes places but uses none of them.
    EXPECT_EQ(ship.ULB + ship.UMT + ship.UBH + ship.URM + ship.UHWB, 0);
  }
}

TEST(Hardpoints, CountTheListsNotTheCountFields)
{
  Ship ship = shipWith(2, 0, 0, 0, 0);
  // The field now says 7 while the list still has 2 banks. Code that walks the banks must go by
  // the list.
  ship.LB = 7;
  EXPECT_EQ(ship.countHardpoints(1), 2);
}

TEST(Hardpoints, TakeEachKindsColumnsWhenAWeaponIsInstalled)
{
  TempDir dir;
  makeShipDb();
  // One place of each kind, so the five installs below each have exactly one possible target.
  Ship ship = shipWith(1, 1, 1, 1, 1);
  ASSERT_TRUE(ship.installWeapon(1, "laser"));
  ASSERT_TRUE(ship.installWeapon(31, "missile"));
  ASSERT_TRUE(ship.installWeapon(102, "bomb"));
  ASSERT_TRUE(ship.installWeapon(150, "rail"));
  ASSERT_TRUE(ship.installWeapon(200, "heavy"));

  const InstalledWeapon& laser = ship.laserBanks[0].weapon;
  EXPECT_EQ(laser.getName(), "Low-Tech Phaser Array");
  EXPECT_EQ(laser.getWeaponId(), 1);
  EXPECT_EQ(laser.damageMin, 10);  // whole numbers, cut toward zero
  EXPECT_EQ(laser.damageMax, 20);
  EXPECT_EQ(laser.minRange, 5);
  EXPECT_EQ(laser.optimumMin, 10);
  EXPECT_EQ(laser.optimumMax, 20);
  EXPECT_EQ(laser.maxRange, 30);
  EXPECT_EQ(laser.techLevel, 1);
  EXPECT_EQ(laser.getRequiredShipClass(), "Frigate");
  EXPECT_EQ(laser.unitSize, 2.5f);
  EXPECT_EQ(ship.getLaserDamageType(0), "piercing1");

  const InstalledWeapon& missile = ship.missileTurrets[0].weapon;
  EXPECT_EQ(missile.maxRange, 60);
  // A missile has a maximum range alone. The other three range fields stay 0, checked as one sum.
  EXPECT_EQ(missile.minRange + missile.optimumMin + missile.optimumMax, 0);
  EXPECT_EQ(missile.damageMin, 30);
  EXPECT_EQ(ship.getMissileDamageType(0), "napalm1");

  // Taken as the whole slot and not just its weapon, because the weight belongs to the bomb hold.
  const BombHold& bomb = ship.bombHolds[0];
  EXPECT_EQ(bomb.weight, 12);
  EXPECT_EQ(bomb.weapon.minRange + bomb.weapon.optimumMin + bomb.weapon.optimumMax + bomb.weapon.maxRange, 0);
  // The text "null" is passed on as it stands in the row; it is not turned into an empty string.
  EXPECT_EQ(ship.getBombDamageType(0), "null");

  EXPECT_EQ(ship.railgunMounts[0].weapon.optimumMax, 25);
  EXPECT_EQ(ship.getRailDamageType(0), "piercing2");
  EXPECT_EQ(ship.heavyWeaponsBays[0].weapon.maxRange, 50);
  EXPECT_EQ(ship.getHeavyDamageType(0), "emp2");

  // Each of the five installs added one to the used count of its kind.
  EXPECT_EQ(ship.ULB + ship.UMT + ship.UBH + ship.URM + ship.UHWB, 5);
}

TEST(Hardpoints, RefuseAnInstallThatHasNoPlaceOrNoWeapon)
{
  TempDir dir;
  makeShipDb();
  struct Case { int weaponId; std::string kind; const char* why; };
  const Case cases[] = {
    {1, "laser", "both laser banks are full"},
    {1, "Laser", "kind texts are compared exactly"},
    {1, "mining laser", "only the five kinds install"},
    {150, "rail", "the ship has no railgun mount"},
    {555, "missile", "the weapon has no row"},
    {999999, "missile", "the empty hardpoint's number is no weapon"},
    {0, "missile", "0 names no weapon (it would read the table's first row)"},
    {-2, "missile", "nor does a number below it"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Two laser banks that get filled and one missile turret left free. The missile rows therefore
    // fail because of the weapon number and not for lack of a place, and the rail row fails
    // because there is no mount.
    Ship ship = shipWith(2, 1, 0, 0, 0);
    ASSERT_TRUE(ship.installWeapon(1, "laser"));
    ASSERT_TRUE(ship.installWeapon(7, "laser"));
    // A full copy taken before the refused call, so the last bank can be shown to hold the same
    // weapon afterwards.
    const Ship before = ship;
    EXPECT_FALSE(ship.installWeapon(c.weaponId, c.kind));
    EXPECT_EQ(ship.ULB, 2);
    EXPECT_EQ(ship.UMT, 0);
    EXPECT_EQ(ship.laserBanks[1].weapon.getName(), before.laserBanks[1].weapon.getName());
    EXPECT_EQ(ship.missileTurrets[0].weapon.getName(), "No Weapon Installed");
  }
}

TEST(Hardpoints, RestoreAnEmptyHardpointWithoutReadingTheReference)
{
  TempDir dir;  // no reference database here at all
  ConsoleCapture console;
  Ship ship;
  // The arguments are the place's number, the weapon and the kind. No count fields or building are
  // needed, since each call adds one place to the list of its kind.
  ASSERT_TRUE(ship.appendHardpoint(0, 999999, "laser"));
  ASSERT_TRUE(ship.appendHardpoint(0, 999999, "heavy"));
  EXPECT_EQ(ship.laserBanks.size(), 1u);
  EXPECT_EQ(ship.laserBanks[0].weapon.getName(), "No Weapon Installed");
  EXPECT_EQ(ship.heavyWeaponsBays.size(), 1u);
  // An attempt to read the absent database would leave a trace in the log or on the console; both
  // staying empty shows that none was made.
  EXPECT_EQ(dir.read("KD_Log.txt"), "");
  EXPECT_EQ(console.output(), "");
}

// A save or a generator handing over weapon number 0 must not get the
// table's first weapon: 0 reads the whole table.
TEST(Hardpoints, RestoreWeaponNumberZeroAsAnEmptyHardpoint)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  ASSERT_TRUE(ship.appendHardpoint(0, 0, "laser"));
  ASSERT_TRUE(ship.appendHardpoint(0, 0, "missile"));
  EXPECT_EQ(ship.laserBanks[0].weapon.getName(), "No Weapon Installed");
  EXPECT_EQ(ship.missileTurrets[0].weapon.getName(), "No Weapon Installed");
  EXPECT_FALSE(ship.laserBanks[0].weapon.isArmed());
}



TEST(Hardpoints, RestoreSavedWeaponsByKindText)
{
  TempDir dir;
  makeShipDb();
  struct Case { std::string kind; int weaponId; int kindNumber; std::string name; bool appended; const char* why; };
  const Case cases[] = {
    {"laser", 1, 1, "Low-Tech Phaser Array", true, "a laser bank"},
    {"mining laser", 7, 1, "Mining Laser Mk I", true, "a saved mining laser is a laser bank"},
    {"missile", 31, 2, "Calamity Lite Standard", true, "a missile turret"},
    {"bomb", 102, 3, "Destructor", true, "a bomb hold"},
    {"rail", 150, 4, "Mass Driver", true, "a railgun mount"},
    {"heavy", 200, 5, "Siege Cannon", true, "a heavy bay"},
    {"rail", 4242, 4, "No Weapon Installed", true, "a weapon whose row has gone restores an empty place"},
    {"plasma", 1, 0, "", false, "an unknown kind appends nothing"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship;
    // The place number 3 is stored as given, although the new entry sits at position 0 of its
    // list. The number and the position agree after building but need not agree after restoring.
    EXPECT_EQ(ship.appendHardpoint(3, c.weaponId, c.kind), c.appended);
    // Adding up all five kinds also catches a place that was appended to the wrong list or to two
    // lists.
    int total = 0;
    for(int kind = 1; kind <= 5; ++kind)
      total += ship.countHardpoints(kind);
    EXPECT_EQ(total, c.appended ? 1 : 0);
    // An unknown kind has added nothing, so there is no slot to look at.
    if(c.kindNumber == 0)
      continue;
    EXPECT_EQ(ship.countHardpoints(c.kindNumber), 1);
    // The slot types share WeaponSlot as their base, so one pointer lets a single set of checks
    // serve all five lists.
    const WeaponSlot* slot = nullptr;
    switch(c.kindNumber) {
    case 1: slot = &ship.laserBanks[0]; break;
    case 2: slot = &ship.missileTurrets[0]; break;
    case 3: slot = &ship.bombHolds[0]; break;
    case 4: slot = &ship.railgunMounts[0]; break;
    default: slot = &ship.heavyWeaponsBays[0]; break;
    }
    EXPECT_EQ(slot->hardpointIndex, 3);
    // The saved text is kept: a bank restored as "mining laser" sits among the laser banks but
    // still carries that kind.
    EXPECT_EQ(slot->weaponType, c.kind);
    EXPECT_EQ(slot->weapon.getName(), c.name);
    // Restoring does not raise the used counts even for a real weapon, unlike installWeapon.
    EXPECT_EQ(ship.ULB + ship.UMT + ship.UBH + ship.URM + ship.UHWB, 0);
  }
}

TEST(Hardpoints, GiveNoDamageTypeForAPlaceOutsideTheList)
{
  Ship ship = shipWith(1, 0, 0, 0, 0);
  // The first query names a bank that exists but is empty, the next two fall just outside the
  // list, and the last two ask for kinds with no places at all. The answer is the same empty text
  // in each case.
  EXPECT_EQ(ship.getLaserDamageType(0), "");
  EXPECT_EQ(ship.getLaserDamageType(1), "");
  EXPECT_EQ(ship.getLaserDamageType(-1), "");
  EXPECT_EQ(ship.getMissileDamageType(0), "");
  EXPECT_EQ(ship.getHeavyDamageType(5), "");
}

TEST(MiningLaser, IsALaserBankWhoseWeaponHasAMiningCycle)
{
  TempDir dir;
  makeShipDb();
  Ship ship = shipWith(3, 0, 0, 0, 0);
  // Installs fill the banks in order, which puts the ordinary laser between the two mining lasers.
  // The figures must skip it without stopping there.
  ASSERT_TRUE(ship.installWeapon(7, "laser"));
  ASSERT_TRUE(ship.installWeapon(1, "laser"));
  ASSERT_TRUE(ship.installWeapon(8, "laser"));
  // The kind stays "laser", which the fire rules go by.
  EXPECT_EQ(ship.laserBanks[0].weaponType, "laser");
  EXPECT_TRUE(ship.laserBanks[0].isMiningLaser());
  EXPECT_FALSE(ship.laserBanks[1].isMiningLaser());

  // Starting values that no result could equal, so a figure left unwritten would show.
  int cycle = -1;
  int range = -1;
  float ore = -1;
  ASSERT_TRUE(ship.getMiningLaserStats(cycle, range, ore));
  EXPECT_EQ(cycle, 45);    // the longest cycle
  EXPECT_EQ(range, 12);    // the longest range of the mining lasers (not the phaser's 30)
  EXPECT_EQ(ore, 6.5f);    // 4.5 + 2
}

TEST(MiningLaser, IsMissingWithoutALaserBankThatCanMine)
{
  TempDir dir;
  makeShipDb();
  // A weaponId of 0 here means that the bank is left empty; installWeapon would refuse that
  // number.
  struct Case { int lasers; int weaponId; const char* why; };
  const Case cases[] = {
    {0, 0, "no laser bank at all"},
    {1, 0, "an empty laser bank"},
    {1, 1, "a laser without a mining cycle"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship = shipWith(c.lasers, 0, 0, 0, 0);
    if(c.weaponId) {
      ASSERT_TRUE(ship.installWeapon(c.weaponId, "laser"));
    }
    int cycle = -1;
    int range = -1;
    float ore = -1;
    EXPECT_FALSE(ship.getMiningLaserStats(cycle, range, ore));
    // On failure the three outputs keep what the caller put in them, so they may be used only
    // after a true result.
    EXPECT_EQ(cycle, -1);
    EXPECT_EQ(range, -1);
    EXPECT_EQ(ore, -1.f);
  }
}

TEST(MiningLaser, IsAlsoASavedBankOfTheMiningLaserKind)
{
  // The kind text alone is enough here, with no weapon installed. A bank of kind "laser" needs a
  // weapon with a mining cycle instead.
  LaserBank bank(0, "mining laser");
  EXPECT_TRUE(bank.isMiningLaser());
}

}
