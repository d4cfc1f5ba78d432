/*
 * Checks a station's starting values, its takeover of a template, its storage and its prices. The
 * storage is a plain list of stacks, and the tests fill it both through the station's methods and
 * directly, as parked ships share the list with goods. Space is counted from those stacks against
 * a capacity that starts at 1000. Each test builds its own Station, so none depends on another.
 */
#include "world/Station.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Station, StartsAsADefaultStationWithAnEmptyStorage)
{
  Station station;
  EXPECT_EQ(station.getName(), "default");
  EXPECT_EQ(station.getDisposition(), "Default");
  EXPECT_EQ(station.getAffiliation(), "");
  EXPECT_EQ(station.getId(), 0);
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1000.0f);
  EXPECT_FLOAT_EQ(station.getCostMultiplier(), 0.0f);
  EXPECT_EQ(station.encounterLevel, 0);
  EXPECT_TRUE(station.storage.empty());
}



TEST(Station, TakesItsIdentityFromATemplateAndResetsItsCapacity)
{
  Station station;
  // The item, the raised capacity and the two space counters are set beforehand to show what a
  // template overwrites. Capacity returns from 1500 to 1000 and the counters to 0, but the stored
  // stack survives.
  station.addStoredItem(5, 2, "Weapon", 10);
  station.modifyMaxPlayerStorageSpace("add", 500);
  station.usedStorageSpace = 20;
  station.requiredStorageSpace = 30;
  // The values are ID, name, tLevel, sLevel, cost multiplier, disposition and affiliation, in that
  // order.
  station.assignFromTemplate({3, "Vesta Chi", 7, 12, 1.0f, "Warm", "Prokl Unity"});
  EXPECT_EQ(station.getId(), 3);
  EXPECT_EQ(station.getName(), "Vesta Chi");
  EXPECT_EQ(station.tLevel, 7);
  EXPECT_EQ(station.sLevel, 12);
  EXPECT_FLOAT_EQ(station.getCostMultiplier(), 1.0f);
  EXPECT_EQ(station.getDisposition(), "Warm");
  EXPECT_EQ(station.getAffiliation(), "Prokl Unity");
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1000.0f);
  EXPECT_FLOAT_EQ(station.usedStorageSpace, 0.0f);
  EXPECT_FLOAT_EQ(station.requiredStorageSpace, 0.0f);
  EXPECT_EQ(station.storage.size(), 1u) << "the storage is kept";
}



TEST(Station, IsHostileToTheEarthAllianceOnlyForItsTwoEnemies)
{
  struct Case {
    std::string affiliation;
    bool bHostile;
  };
  // The full name must match exactly: a shortened name or different capitals do not count as
  // hostile.
  const Case cases[] = {
    {"Juslorth Empire", true}, {"Sluikan Imperium", true}, {"Earth Alliance", false},
    {"Juslorth", false}, {"juslorth empire", false}, {"SLUIKAN IMPERIUM", false}, {"", false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.affiliation);
    Station station;
    station.affiliation = c.affiliation;
    EXPECT_EQ(station.isHostileToEarthAlliance(), c.bHostile);
  }
}



TEST(Station, ChangesItsCapacityByOperationWord)
{
  Station station;
  station.modifyMaxPlayerStorageSpace("add", 500);
  station.modifyMaxPlayerStorageSpace("sub", 200);
  // An unknown word is ignored despite its large amount, leaving 1000 + 500 - 200 = 1300.
  station.modifyMaxPlayerStorageSpace("grow", 9999);
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1300);
  station.modifyMaxPlayerStorageSpace("set", 42);
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 42);
}



TEST(Station, CountsUsedSpaceOverGoodsAndParkedShips)
{
  Station station;
  EXPECT_TRUE(station.addStoredItem(12, 2, "Weapon", 10.0f));
  EXPECT_TRUE(station.addStoredItem(201, 1, "Equipment", 250.0f));
  ShipRecord record;
  // A parked ship takes up the space given by its record, here 400, and is counted along with the
  // goods.
  record.SG2 = 400.0f;
  InventoryItem ship(record, true, 3, 1);
  ship.type = "Ship";
  station.storage.push_back(ship);

  // Two weapons of 10, one item of 250 and the ship of 400 use 670 of 1000, which leaves exactly
  // 330. The slightly larger 330.01 must then fail.
  EXPECT_TRUE(station.fitsInStorage(330.0f)) << "exactly the free space fits";
  EXPECT_FLOAT_EQ(station.usedStorageSpace, 670.0f);
  EXPECT_FALSE(station.fitsInStorage(330.01f));
  ASSERT_EQ(station.storage.size(), 3u);
  EXPECT_EQ(station.storage[0].getType(), "Weapon");
  EXPECT_EQ(station.storage[0].getAmount(), 2);
  EXPECT_FALSE(station.storage[0].isShip());
}



TEST(Station, RemovesUnitsOrTheWholeStack)
{
  struct Case {
    int count;
    std::size_t stacksLeft;
    int amountLeft;
  };
  // The middle stack holds 5 units. Removing 3 leaves 2, while removing 5 or 7 drops the stack;
  // the surplus of 7 is not taken from the stack after it.
  const Case cases[] = {{3, 3, 2}, {4, 3, 1}, {5, 2, 0}, {7, 2, 0}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Station station;
    station.addStoredItem(1, 1, "Ore", 1);
    station.addStoredItem(2, 5, "Ore", 1);
    station.addStoredItem(3, 1, "Ore", 1);
    // The 1 is the stack's position in the list, not an item ID: it picks the second stack, whose
    // ID is 2.
    removeItemQuantity(station.storage, 1, c.count);
    ASSERT_EQ(station.storage.size(), c.stacksLeft);
    if(c.amountLeft > 0)
      EXPECT_EQ(station.storage[1].getAmount(), c.amountLeft);
    else
      EXPECT_EQ(station.storage[1].getIID(), 3) << "the later stack moves up";
  }
}



TEST(Station, PricesByItsCostMultiplierTruncated)
{
  Station station;
  station.costMultiplier = 1.0f;
  EXPECT_EQ(station.priceOf(250), 250);
  station.costMultiplier = 1.15f;
  // 99 * 1.15 is 113.85, and the fraction is dropped instead of rounded up to 114.
  EXPECT_EQ(station.priceOf(99), 113) << "113.85 truncated";
  station.costMultiplier = 0.0f;
  EXPECT_EQ(station.priceOf(500), 0);
}



TEST(Station, StacksGoodsOnlyOntoTheSameGoods)
{
  Station station;
  // Ship, ore and weapon all use ID 7, so only the type and the ship flag can keep them apart.
  station.storage.emplace_back(ShipRecord(), true, 7, 1);  // a parked ship of ID 7
  station.addStoredItem(7, 2, "Ore", 2.0f);
  station.stackStoredGoods(7, 3, "Weapon", 5.0f);
  // Adds to the ore already there: 2 + 4 = 6. The weapon stack likewise grows from 3 to 4 with the
  // next call.
  station.stackStoredGoods(7, 4, "Ore", 2.0f);
  station.stackStoredGoods(7, 1, "Weapon", 5.0f);
  ASSERT_EQ(station.storage.size(), 3u) << "a new stack for the weapon only";
  EXPECT_EQ(station.storage[0].amount, 1) << "a ship is never stacked onto";
  EXPECT_EQ(station.storage[1].amount, 6);
  EXPECT_EQ(station.storage[2].type, "Weapon");
  EXPECT_EQ(station.storage[2].amount, 4);
  EXPECT_FLOAT_EQ(station.storage[2].isg2, 5.0f);
}



TEST(Station, KnowsAWeaponStackByItsExactType)
{
  EXPECT_TRUE(isWeaponType("Weapon"));
  // Capitals and the plural matter, so near matches are not weapon stacks.
  EXPECT_FALSE(isWeaponType("weapon"));
  EXPECT_FALSE(isWeaponType("Weapons"));
}

}
