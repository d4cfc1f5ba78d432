/*
 * Checks the nine spread slots of a Ship and the functions that fill, read and reset them. Slots
 * count from 1, while the hardpoint index in an entry counts from 0. Slot 9 holds the temporary
 * volley that the single-weapon and weapon-system functions replace, and spreadInUse tells which
 * slot pickSpreadEntry reads. Requests outside the range give empty results, not errors. An entry
 * is described as its kind word and index, so an empty one reads " 0".
 */
#include "ships/Ship.h"
#include "ships/SpreadEditor.h"

#include "ships/ArmedShip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SpreadSlots, OutsideOneToNineChangeAndHoldNothing)
{
  for(int slot : {-1, 0, 10}) {
    SCOPED_TRACE(slot);
    Ship ship;
    ship.appendToSpread(slot, "laser", 0);
    ship.clearSpread(slot);
    EXPECT_EQ(ship.getSpreadSize(slot), 0);
    EXPECT_TRUE(ship.copySpread(slot).empty());
    // All nine real slots are checked as well, because a wrong index could put the entry into a
    // neighbouring slot.
    for(int inside = 1; inside <= 9; ++inside)
      EXPECT_EQ(ship.getSpreadSize(inside), 0);
  }
}

TEST(SpreadSlots, KeepTheirEntriesInTheOrderAdded)
{
  Ship ship;
  ship.appendToSpread(1, "laser", 1);
  ship.appendToSpread(1, "rail", 0);
  ship.appendToSpread(9, "bomb", 2);
  EXPECT_EQ(describe(ship.copySpread(1)), "laser 1, rail 0");
  EXPECT_EQ(ship.getSpreadSize(9), 1);
  ship.clearSpread(1);
  EXPECT_EQ(ship.getSpreadSize(1), 0);
  EXPECT_EQ(ship.getSpreadSize(9), 1);
}

TEST(SpreadSlots, GiveAnEmptyEntryForAnyPlaceOutsideTheSlotInUse)
{
  struct Case { int spreadInUse; int i; const char* expected; const char* why; };
  const Case cases[] = {
    {3, 1, "missile 4", "the second entry"},
    {3, 2, " 0", "one past the end"},
    {3, -1, " 0", "a negative entry"},
    {0, 0, " 0", "no slot in use"},
    {10, 0, " 0", "a slot past the last"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship;
    ship.appendToSpread(3, "laser", 0);
    ship.appendToSpread(3, "missile", 4);
    // The old entry is set to something recognisable, so the test can see that a failed pick
    // overwrites it with an empty one. Otherwise the ship would still be pointing at its previous
    // weapon.
    ship.currentEntry = {5, "heavy"};
    ship.spreadInUse = c.spreadInUse;
    EXPECT_EQ(describe({ship.pickSpreadEntry(c.i)}), c.expected);
    EXPECT_EQ(describe({ship.currentEntry}), c.expected);
  }
}

TEST(SpreadSlots, TakeTheFirstTemporaryEntryFromSlotNine)
{
  Ship ship;
  // Slot 2 is in use, yet the pick must read slot 9, as it does not depend on spreadInUse.
  ship.spreadInUse = 2;
  EXPECT_EQ(describe({ship.pickFirstTemporaryEntry()}), " 0");
  ship.appendToSpread(9, "rail", 1);
  ship.appendToSpread(9, "laser", 0);
  EXPECT_EQ(describe({ship.pickFirstTemporaryEntry()}), "rail 1");
  EXPECT_EQ(describe({ship.currentEntry}), "rail 1");
}

TEST(SpreadSlots, OfferedAreKeptWithinTheNineThereAre)
{
  // A saved number above 9 let the screens index past the slots.
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {4, 4}, {9, 9}, {12, 9}};
  for(const auto& [given, kept] : cases) {
    SCOPED_TRACE(given);
    Ship ship;
    ship.setMaxWeaponSpreads(given);
    EXPECT_EQ(ship.getMaxWeaponSpreads(), kept);
  }
}

TEST(SpreadSlots, FindTheHardpointAnEntryNamesOnlyWhenTheShipHasIt)
{
  Ship ship = armedShip({{"L1", "L2"}, {}, {}, {"R"}});
  ship.laserBanks[1].weaponType = "mining laser";
  struct Case { HardpointEntry entry; const char* weapon; };
  // Both laser words search the same list of laser banks, so either finds bank 1. With two lasers
  // installed, index 2 is one past the end and gives null. The words must match exactly, so
  // "Laser" finds nothing.
  const Case cases[] = {
    {{1, "laser"}, "L2"},
    {{1, "mining laser"}, "L2"},
    {{0, "rail"}, "R"},
    {{2, "laser"}, nullptr},
    {{-1, "laser"}, nullptr},
    {{0, "missile"}, nullptr},
    {{0, "Laser"}, nullptr},
    {{0, ""}, nullptr},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.entry.weaponType + " " + std::to_string(c.entry.hardpointIndex));
    const WeaponSlot* slot = ship.findHardpoint(c.entry);
    if(c.weapon == nullptr)
      EXPECT_EQ(slot, nullptr);
    else
      EXPECT_EQ(slot ? slot->weapon.getName() : "none", c.weapon);
  }
}

TEST(PlayerSpreads, SingleWeaponReplacesTheTemporaryVolley)
{
  Ship ship;
  ship.appendToSpread(9, "laser", 0);
  ship.appendToSpread(9, "laser", 1);
  // This ship has no missile hardpoint, and the entry is stored all the same: the function empties
  // slot 9 and writes what it is given, so whether the hardpoint exists is left to a later lookup.
  setSingleWeaponSpread(ship, 2, "missile");
  EXPECT_EQ(describe(ship.copySpread(9)), "missile 2");
  EXPECT_EQ(ship.spreadInUse, 9);
}

TEST(PlayerSpreads, WeaponSystemTakesEveryArmedHardpointOfTheKind)
{
  struct Case { int kind; const char* volley; };
  // Unarmed hardpoints are skipped but still counted, so an empty second laser mount gives the
  // indexes 0 and 2, not 0 and 1.
  const Case cases[] = {
    {1, "laser 0, laser 2"},
    {2, "missile 0"},
    {3, "bomb 1"},
    {4, "rail 0"},
    {5, ""},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Ship ship = armedShip({{"L1", "", "L3"}, {"M"}, {"", "B"}, {"R"}, {""}});
    // The leftover heavy entry must go even for kind 5, whose only mount is unarmed. The volley is
    // then empty, but slot 9 is still put in use.
    ship.appendToSpread(9, "heavy", 0);
    setWeaponSystemSpread(ship, c.kind);
    EXPECT_EQ(describe(ship.copySpread(9)), c.volley);
    EXPECT_EQ(ship.spreadInUse, 9);
  }
}

TEST(PlayerSpreads, WeaponSystemOfNoKindChangesNothing)
{
  // The numbers just outside the five kinds must leave both the old volley and the slot in use
  // alone, so the function may not clear slot 9 before it has checked the kind.
  for(int kind : {0, 6}) {
    SCOPED_TRACE(kind);
    Ship ship = armedShip({{"L"}});
    ship.appendToSpread(9, "heavy", 0);
    ship.spreadInUse = 2;
    setWeaponSystemSpread(ship, kind);
    EXPECT_EQ(describe(ship.copySpread(9)), "heavy 0");
    EXPECT_EQ(ship.spreadInUse, 2);
  }
}

TEST(PlayerSpreads, NeedALaserMissileRailOrHeavyWeapon)
{
  struct Case { Arms arms; bool expected; const char* why; };
  const Case cases[] = {
    {{}, false, "nothing installed"},
    {{{""}, {""}, {"B"}, {""}, {""}}, false, "only a bomb"},
    {{{"L"}}, true, "a laser"},
    {{{}, {"M"}}, true, "a missile"},
    {{{}, {}, {}, {"R"}}, true, "a rail gun"},
    {{{}, {}, {}, {}, {"H"}}, true, "a heavy weapon"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(hasNonBombWeapon(armedShip(c.arms)), c.expected);
  }
}

TEST(PlayerSpreads, AreAllEmptiedForAnExchangedShipWhoseSlotsStayOffered)
{
  Ship ship = armedShip({{"L"}});
  ship.Max_Weapon_Spreads = 9;
  // The ship has one laser, so this entry names a bank that does not exist, as can happen when
  // spreads outlive an exchange of ships.
  ship.appendToSpread(1, "laser", 3);
  ship.appendToSpread(8, "rail", 0);
  ship.appendToSpread(9, "laser", 0);
  ship.scratchSpread.push_back({0, "laser"});
  ship.spreadInUse = 1;
  ship.currentEntry = {3, "laser"};
  // Everything that can hold a hardpoint index is emptied, including the scratch spread and the
  // current entry, while the number of offered slots stays at 9 so that new spreads can be made.
  resetWeaponSpreads(ship);
  for(int slot = 1; slot <= 9; ++slot)
    EXPECT_EQ(ship.getSpreadSize(slot), 0) << slot;
  EXPECT_TRUE(ship.scratchSpread.empty());
  EXPECT_EQ(ship.spreadInUse, 0);
  EXPECT_EQ(describe({ship.currentEntry}), " 0");
  EXPECT_EQ(ship.Max_Weapon_Spreads, 9);
}

}
