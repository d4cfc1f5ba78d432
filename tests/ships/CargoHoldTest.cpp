/*
 * Exercises a ship's cargo hold: the space rule behind adding a stack, changes by operation word,
 * removal by position, and storing goods by ID and type from the reference rows. The capacity
 * tests start from a prefilled hold and compare the return value, the console text and the stacks
 * left behind, so a wrong message fails as surely as a wrong amount. Tests that store by ID first
 * make a temporary directory and the ship database; the others build their stacks by hand. The
 * closing tests look at a single stack, including the ship record it can carry.
 */
#include "ships/Ship.h"

#include "ships/ShipFixture.h"
#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A hold of capacity 100 with `used` space taken by one stack of unit space 1.
// cargoUsed is left stale on purpose: every capacity test recomputes it.
Ship holdWithUsed(int used)
{
  Ship ship;
  ship.MCSpace = 100.f;
  // A hold with nothing used gets no stack at all, so the number of stacks before a call is 0 for
  // used 0 and 1 otherwise.
  if(used > 0)
    ship.cargoHold.emplace_back(1, used, "Resource", 1.f, false);
  ship.cargoUsed = 0;
  return ship;
}

TEST(CargoHold, StoresUnderTheSpaceRuleAndSaysWhatDidNotFit)
{
  // The free room is 100 less used, and unit says how much of it one piece takes. With 95 used, 5
  // is left and 5 / 2.5 = 2 of the 4 units fit. When destroyOverflow is set the other 2 are lost
  // and the result is still true, because something was stored; when it is not set the same load
  // is refused whole.
  struct Case {
    int used; int units; float unit; bool destroyOverflow;
    bool result; int stored; int destroyed; std::string message; const char* why;
  };
  // Amounts of 0 and below return false without a message, even with destroyOverflow set. The row
  // with a thousand million units needs the fitting amount to be worked out by division, since a
  // loop over single units would be very slow.
  const Case cases[] = {
    {90, 4, 2.5f, true, true, 4, 0, "", "exactly at the capacity fits"},
    {0, 4, 2.5f, false, true, 4, 0, "", "plenty of room"},
    {95, 4, 2.5f, true, true, 2, 2,
      "Only 2 units of Veldspar could be stored.  2 units were destroyed.\n", "the overflow is destroyed"},
    {95, 4, 2.5f, false, false, 0, 0,
      "Items could not be stored.  Not enough space in cargo hold\n", "without destroying, nothing is stored"},
    {100, 3, 1.f, true, false, 0, 3,
      "All units of Veldspar (3) were destroyed.  Reason: Full cargo hold\n", "a full hold destroys them all"},
    {101, 4, 0.f, true, false, 0, 4,
      "All units of Veldspar (4) were destroyed.  Reason: Full cargo hold\n", "over capacity even spaceless goods are lost"},
    {0, 1000000000, 1.f, true, true, 100, 999999900,
      "Only 100 units of Veldspar could be stored.  999999900 units were destroyed.\n", "a huge overflow ends at once"},
    {0, 0, 1.f, true, false, 0, 0, "", "no stack of nothing"},
    {0, -5, 1.f, true, false, 0, 0, "", "no stack of less than nothing"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship = holdWithUsed(c.used);
    const std::size_t stacksBefore = ship.cargoHold.size();
    // The capture has to exist before the call, or the message would go to the real console and
    // the comparison would see nothing.
    ConsoleCapture console;
    EXPECT_EQ(ship.addCargoStack(5, c.units, c.destroyOverflow, "Ore", "Veldspar", c.unit), c.result);
    EXPECT_EQ(console.output(), c.message);
    EXPECT_EQ(ship.destroyedUnits, c.destroyed);
    if(c.stored > 0) {
      // An assertion that stops the test, because back() on an empty hold is undefined behaviour.
      ASSERT_EQ(ship.cargoHold.size(), stacksBefore + 1);
      const InventoryItem& stack = ship.cargoHold.back();
      EXPECT_EQ(stack.getIID(), 5);
      EXPECT_EQ(stack.getAmount(), c.stored);
      EXPECT_EQ(stack.getType(), "Ore");
      EXPECT_EQ(stack.getISG2(), c.unit);
      EXPECT_FALSE(stack.isShip());
    } else {
      // A refused or fully destroyed load must not leave an empty stack behind.
      EXPECT_EQ(ship.cargoHold.size(), stacksBefore);
    }
  }
}

TEST(CargoHold, ReportsOnlyTheUnitsEachStoreDestroyed)
{
  // With 98 used, 2 of the 5 Veldspar fit and 3 are destroyed, which fills the hold. The 4 Kernite
  // are then lost whole, and destroyedUnits reads 4, not 3 + 4 = 7: it is set anew by each store
  // and is no running total.
  Ship ship = holdWithUsed(98);
  ConsoleCapture console;
  EXPECT_TRUE(ship.addCargoStack(5, 5, true, "Ore", "Veldspar", 1.f));
  EXPECT_EQ(ship.destroyedUnits, 3);
  EXPECT_FALSE(ship.addCargoStack(6, 4, true, "Ore", "Kernite", 1.f));
  EXPECT_EQ(ship.destroyedUnits, 4);
  EXPECT_EQ(console.output(),
    "Only 2 units of Veldspar could be stored.  3 units were destroyed.\n"
    "All units of Kernite (4) were destroyed.  Reason: Full cargo hold\n");
}

TEST(CargoHold, KeepsTheUsedSpaceAsTheSumOfItsStacks)
{
  Ship ship;
  ship.cargoHold.emplace_back(1, 3, "Resource", 2.5f, false);
  ship.cargoHold.emplace_back(5, 4, "Ore", 0.5f, false);
  ship.recomputeCargoUsed();
  // 3 x 2.5 + 4 x 0.5 = 9.5. These values are exact in binary, so the floats can be compared
  // without a tolerance.
  EXPECT_EQ(ship.cargoUsed, 9.5f);
  // Clearing the list directly leaves cargoUsed at 9.5 until it is recomputed. The sum has to
  // start from 0 again, not build on the old value.
  ship.cargoHold.clear();
  ship.recomputeCargoUsed();
  EXPECT_EQ(ship.cargoUsed, 0.f);
}

TEST(CargoHold, ChangesAStackByTheOperationWords)
{
  // amount is compared only where stacksLeft is 2; in the rows that remove the stack it is a
  // filler.
  struct Case {
    int n; std::string op; bool result; int stacksLeft; int amount; std::string message; const char* why;
  };
  // The hold: stack 0 of 80 units x 1, stack 1 of 10 units x 1; capacity 100.
  const Case cases[] = {
    {10, "add", true, 2, 20, "", "add up to the capacity"},
    {11, "add", false, 2, 10, "Items could not be stored.  Not enough space in cargo hold\n", "add past it"},
    {4, "sub", true, 2, 6, "", "sub takes units out"},
    {10, "sub", true, 1, 0, "", "sub of the whole amount removes the stack"},
    {25, "sub", true, 1, 0, "", "sub of more than the amount removes the stack"},
    {0, "set", true, 2, 0, "", "set 0 keeps a stack of nothing"},
    {500, "set", true, 2, 500, "", "set has no capacity check"},
    {3, "take", false, 2, 10, "", "an unknown word changes nothing"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship = holdWithUsed(80);
    // The second stack brings the used space to 90, so adding 10 lands exactly on 100 and adding
    // 11 is refused with the amount still at 10. Setting 500 goes through although the hold then
    // carries 580.
    ship.cargoHold.emplace_back(5, 10, "Ore", 1.f, false);
    ConsoleCapture console;
    EXPECT_EQ(ship.modifyCargoStack(1, c.n, false, c.op, "Veldspar"), c.result);
    EXPECT_EQ(console.output(), c.message);
    ASSERT_EQ(ship.cargoHold.size(), static_cast<std::size_t>(c.stacksLeft));
    // The neighbouring stack must keep its 80 units whatever happens to stack 1.
    EXPECT_EQ(ship.cargoHold[0].getAmount(), 80);
    if(c.stacksLeft == 2) {
      EXPECT_EQ(ship.cargoHold[1].getAmount(), c.amount);
    }
  }
}

TEST(CargoHold, IgnoresAStackNumberOutsideTheHold)
{
  Ship ship = holdWithUsed(10);
  // One stack means 0 is the sole valid number. The three tried here are below the range, just
  // past its end and far beyond it.
  for(int index : {-1, 1, 7}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(ship.modifyCargoStack(index, 1, false, "sub", ""));
    ship.removeCargoStack(index);
    EXPECT_EQ(ship.cargoHold.size(), 1u);
  }
}

TEST(CargoHold, RemovingAStackMovesTheLaterOnesUp)
{
  Ship ship;
  ship.cargoHold.emplace_back(1, 1, "Resource", 1.f, false);
  ship.cargoHold.emplace_back(2, 1, "Resource", 1.f, false);
  ship.cargoHold.emplace_back(3, 1, "Resource", 1.f, false);
  // Removing from the middle shows that order is kept: ID 3 moves from position 2 to 1, so a stack
  // number remembered from before a removal may now name another stack.
  ship.removeCargoStack(1);
  ASSERT_EQ(ship.cargoHold.size(), 2u);
  EXPECT_EQ(ship.cargoHold[0].getIID(), 1);
  EXPECT_EQ(ship.cargoHold[1].getIID(), 3);
}

TEST(CargoHold, StoresGoodsByTheirReferenceRow)
{
  TempDir dir;
  makeShipDb();
  struct Case { int id; std::string type; bool result; float unit; const char* why; };
  // The type text picks the reference table and the ID picks the row. ID 10 has an equipment row,
  // so "Clone" and "item" fail because of their type, while the 404 rows have a known type and
  // fail for want of a row.
  const Case cases[] = {
    {1, "Resource", true, 2.f, "a resource takes its unit size"},
    {5, "Ore", true, 0.5f, "an ore is read in the ore layout"},
    {10, "Item", true, 3.f, "an item is equipment"},
    {10, "PShield", true, 3.f, "so is a planetary shield"},
    {10, "PDefense", true, 3.f, "and a planetary defense"},
    {10, "Module", true, 3.f, "and a module"},
    {31, "Weapon", true, 1.5f, "a weapon takes its unit size"},
    {2, "Ship", true, 400.f, "a ship takes its own size"},
    {10, "Clone", false, 0.f, "the hold takes no clones"},
    {10, "item", false, 0.f, "types are compared exactly"},
    {404, "Weapon", false, 0.f, "a weapon without a row is not stored"},
    {404, "Ship", false, 0.f, "a ship without a row is not stored"},
    {404, "Item", false, 0.f, "equipment without a row is not stored"},
    {404, "Ore", false, 0.f, "an ore without a row is not stored"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship;
    // Two of the largest goods take 2 x 400 = 800, so a refusal here cannot come from lack of
    // space.
    ship.MCSpace = 10000.f;
    EXPECT_EQ(ship.storeInCargoHold(c.id, 2, false, c.type), c.result);
    if(!c.result) {
      EXPECT_TRUE(ship.cargoHold.empty());
      continue;
    }
    ASSERT_EQ(ship.cargoHold.size(), 1u);
    EXPECT_EQ(ship.cargoHold[0].getIID(), c.id);
    EXPECT_EQ(ship.cargoHold[0].getAmount(), 2);
    EXPECT_EQ(ship.cargoHold[0].getType(), c.type);
    EXPECT_EQ(ship.cargoHold[0].getISG2(), c.unit);
  }
}

TEST(CargoHold, PilesGoodsOntoTheirStackButGivesEachShipItsOwn)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  ship.MCSpace = 10000.f;
  // Goods join a stack only when ID and type both match. The resource with ID 5 therefore stays at
  // 3 while the two ore loads pile up to 5 + 4 = 9, and the two ships with ID 2 remain separate
  // stacks, giving four in all.
  ship.cargoHold.emplace_back(5, 3, "Resource", 1.f, false);  // same ID, another type
  ASSERT_TRUE(ship.storeInCargoHold(5, 5, false, "Ore"));
  ASSERT_TRUE(ship.storeInCargoHold(5, 4, false, "Ore"));
  ASSERT_TRUE(ship.storeInCargoHold(2, 1, false, "Ship"));
  ASSERT_TRUE(ship.storeInCargoHold(2, 1, false, "Ship"));
  ASSERT_EQ(ship.cargoHold.size(), 4u);
  EXPECT_EQ(ship.cargoHold[0].getAmount(), 3);
  EXPECT_EQ(ship.cargoHold[1].getType(), "Ore");
  EXPECT_EQ(ship.cargoHold[1].getAmount(), 9);
  EXPECT_EQ(ship.cargoHold[2].getIID(), 2);
  EXPECT_EQ(ship.cargoHold[3].getIID(), 2);
}

TEST(CargoHold, NamesTheReferenceInItsOverflowMessages)
{
  TempDir dir;
  makeShipDb();
  Ship ship;
  // The ore takes 0.5 a unit, so a capacity of 1 holds 2 of the 5. The caller passes no name; the
  // one in the message comes from the reference row.
  ship.MCSpace = 1.f;
  ConsoleCapture console;
  EXPECT_TRUE(ship.storeInCargoHold(5, 5, true, "Ore"));
  EXPECT_EQ(console.output(), "Only 2 units of Veldspar could be stored.  3 units were destroyed.\n");
}

TEST(ShipStack, KeepsTheShipsRecordThroughHoldAndStorage)
{
  // The values differ from field to field in most places, so that a pair swapped while copying
  // shows up below.
  ShipRecord record;
  record.Name = "Osprey"; record.Class = "Destroyer";
  record.SPoints = 12.5f; record.MSPoints = 400; record.APoints = 33; record.MAPoints = 500;
  record.HPoints = 44; record.MHPoints = 600; record.LB = 1; record.ULB = 1; record.MT = 1;
  record.TLevel = 2; record.WHP = 4; record.SG2 = 400; record.MCSpace = 160.25f;
  record.Max_Weapon_Spreads = 3; record.SSID = 7; record.STID = 8; record.Location = "Vega Alpha";

  Ship ship;
  // No database exists in this test: the unit space of 400 comes from the record's SG2, and the ID
  // 2 is passed beside the record.
  ship.storeShipInCargoHold("Ship", record, 2);
  ASSERT_EQ(ship.cargoHold.size(), 1u);
  const InventoryItem& stack = ship.cargoHold[0];
  EXPECT_TRUE(stack.isShip());
  EXPECT_EQ(stack.getType(), "Ship");
  EXPECT_EQ(stack.getIID(), 2);
  EXPECT_EQ(stack.getAmount(), 1);
  EXPECT_EQ(stack.getISG2(), 400.f);

  // Parked at a station and carried back: the stack is copied both ways.
  std::vector<InventoryItem> storage{stack};
  // The reference named stack points into the hold and is dead after this removal. The copy in
  // storage has to be made before it.
  ship.removeCargoStack(0);
  ship.cargoHold.push_back(storage[0]);
  const ShipRecord& back = ship.cargoHold[0].record;
  EXPECT_EQ(back.getName(), "Osprey");
  EXPECT_EQ(back.getClass(), "Destroyer");
  EXPECT_EQ(back.getSPoints(), 12.5f);
  EXPECT_EQ(back.getAPoints(), 33.f);
  EXPECT_EQ(back.getHPoints(), 44.f);
  EXPECT_EQ(back.getMHPoints(), 600.f);
  EXPECT_EQ(back.getULB(), 1);
  EXPECT_EQ(back.getMCSpace(), 160.25f);
  EXPECT_EQ(back.getMaxWeaponSpreads(), 3);
  EXPECT_EQ(back.getSSID(), 7);
  EXPECT_EQ(back.getSTID(), 8);
  EXPECT_EQ(back.getLocation(), "Vega Alpha");
}

TEST(InventoryItem, StartsAsAStackOfNothing)
{
  const InventoryItem item;
  EXPECT_EQ(item.getType(), "none");
  EXPECT_EQ(item.getIID(), 0);
  EXPECT_EQ(item.getAmount(), 0);
  EXPECT_EQ(item.getISG2(), 0.f);
  EXPECT_FALSE(item.isShip());
  EXPECT_EQ(item.record.getName(), "");

  ShipRecord record;
  record.SG2 = 250;
  // Built from a record, a stack takes its unit space from SG2 but has no type text of its own,
  // unlike the default stack's "none".
  const InventoryItem shipStack(record, true, 1, 1);
  EXPECT_EQ(shipStack.getType(), "");
  EXPECT_EQ(shipStack.getISG2(), 250.f);
}

TEST(InventoryItem, ChangesItsAmountByTheOperationWords)
{
  // Plain int addition past this value is undefined behaviour, so top - 2 plus 10 has to be
  // stopped at the limit before it overflows.
  constexpr int top = std::numeric_limits<int>::max();
  struct Case { int start; int value; std::string op; int expected; const char* why; };
  const Case cases[] = {
    {10, 5, "add", 15, "add"},
    {10, 15, "sub", -5, "sub has no bound at 0"},
    {10, 3, "set", 3, "set"},
    {10, 3, "ADD", 10, "an unknown word changes nothing"},
    {top - 2, 10, "add", top, "the amount stops at the 32-bit limit"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The stack alone lets 10 less 15 become -5. Removing a stack that runs out is done by the
    // hold, in modifyCargoStack.
    InventoryItem item(1, c.start, "Ore", 1.f, false);
    item.modifyAmount(c.value, c.op);
    EXPECT_EQ(item.getAmount(), c.expected);
  }
}

}
