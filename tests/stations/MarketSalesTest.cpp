/*
 * Checks what a station pays for goods and ships, and that the selling lists sell the stack they
 * show. sellItem handles one stack: it asks for a quantity if there is a choice, asks for a yes,
 * pays and takes the units away. Its first flag picks the cargo hold over the storage, its second
 * marks a ship. runSellMenu sits above it and turns a position on a list into a stack of the
 * storage.
 */
#include "pilots/Player.h"
#include "stations/MarketSales.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

// A parked Skiff, as the storage keeps one.
InventoryItem parkedSkiff()
{
  ShipRecord record;
  record.Name = "Skiff";
  record.SG2 = 100;
  InventoryItem stack(record, true, 1, 1);
  stack.type = "Ship";
  return stack;
}



TEST(MarketSales, SellingPartOfAStackPaysAQuarterAndLeavesTheRest)
{
  StationFixture fixture;
  Station station = StationFixture::station("Earth Alliance", 3.0f);  // no effect on a sale
  gPlayer.cargoHold.emplace_back(1, 10, "Weapon", 10.0f, false);
  ConsoleCapture console("3\ny\n");
  Menu menu;
  sellItem(menu, station, true, false, 0);
  // A quarter of 3 times 150 Xarn is 112.5, and the fraction is dropped. The station's factor of
  // 3.0 would show up here if it were applied.
  EXPECT_EQ(gPlayer.Xarn, 10000 + 112);
  EXPECT_EQ(gPlayer.Rubies, 10000 + 2);
  ASSERT_EQ(gPlayer.cargoHold.size(), 1u);
  EXPECT_EQ(gPlayer.cargoHold[0].amount, 7);
  EXPECT_NE(console.output().find("Sale of 3 units of Laser One completed."), std::string::npos);
}



TEST(MarketSales, OreSellsForXarnAndSaysWhatItWasWorth)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 3, "Ore", 2.0f);
  station.addStoredItem(1, 1, "Weapon", 10.0f);
  ConsoleCapture console("3\ny\n");
  Menu menu;
  sellItem(menu, station, false, false, 0);
  // The captain gets whole Xarn, 3 of the 3.75 that the message names.
  EXPECT_EQ(gPlayer.Xarn, 10003);
  EXPECT_NE(console.output().find("Sale of 3 units of Test Ore for 3.75 Xarn completed."), std::string::npos);
  ASSERT_EQ(station.storage.size(), 1u) << "sold out, the next stack moves up";
  EXPECT_EQ(station.storage[0].iid, 1);
}



TEST(MarketSales, AShipSellsOnceForAQuarterOfItsSixCosts)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.storage.push_back(parkedSkiff());
  // No quantity is asked for a ship, so the one answer confirms the sale.
  ConsoleCapture console("y\n");
  Menu menu;
  sellItem(menu, station, false, true, 0);
  EXPECT_EQ(gPlayer.Xarn, 10000 + 200);
  EXPECT_EQ(gPlayer.Rubies, 10000 + 10);
  EXPECT_TRUE(station.storage.empty());
  EXPECT_EQ(console.output().find("Lithium: "), std::string::npos);
  EXPECT_NE(console.output().find("Sale of Skiff completed."), std::string::npos);
  EXPECT_EQ(console.output().find("msg 2044"), std::string::npos);
}



TEST(MarketSales, ARefusedSaleChangesNothing)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  gPlayer.cargoHold.emplace_back(1, 1, "Weapon", 10.0f, false);
  // A stack of one unit skips the quantity question, so the n answers the confirmation.
  ConsoleCapture console("n\n");
  Menu menu;
  sellItem(menu, station, true, false, 0);
  EXPECT_NE(console.output().find("msg 2043"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 10000);
  EXPECT_EQ(gPlayer.cargoHold.size(), 1u);
}



TEST(MarketSales, TheQuantityIsAskedUntilItIsOneToTheTotal)
{
  StationFixture fixture;
  // 0, 11, -2 and a word are refused before 3 is taken. Each refusal prints message 2039 followed
  // by the total, 10, and a full stop, hence the text counted below.
  ConsoleCapture console("0\n11\n-2\nall\n3\n");
  Menu menu;
  EXPECT_EQ(askStackQuantity(menu, 10), 3);
  EXPECT_EQ(occurrences(console.output(), "msg 203910."), 4);
  // A total of 1 leaves no choice, so it is returned without a question.
  ConsoleCapture single;
  EXPECT_EQ(askStackQuantity(menu, 1), 1);
  EXPECT_EQ(single.output(), "");
}



// Every answer on a selling list is checked against the stacks it shows:
// positions count the listed stacks only, and nothing else can be sold.
TEST(MarketSales, TheSellingListsSellOnlyTheStacksTheyShow)
{
  // The answers are goods (1) or ships (2), then cargo hold (1) or storage (2), a list position,
  // y, and 0 to leave. In the first row position 1 means the laser at storage index 3, since the
  // stacks before it are not listed. It brings 37, a quarter of 150 without the fraction.
  struct Case {
    const char* answers;
    int xarnGained;
    std::size_t stacksLeft;
    const char* why;
  };
  // Storage: a clone, a 0-unit ore, a parked Skiff, a laser. The goods list
  // shows only the laser, the ship list only the Skiff.
  const Case cases[] = {
    {"1\n2\n1\ny\n0\n", 37, 3, "the goods list's first entry is the laser"},
    {"1\n2\n2\n0\n", 0, 4, "past the end"},
    {"1\n2\n0\n0\n", 0, 4, "0 cancels"},
    {"1\n2\n-1\n0\n", 0, 4, "negative"},
    {"1\n2\n40\n0\n", 0, 4, "a stack's own number"},
    {"2\n2\n1\ny\n0\n", 200, 3, "the ship list's first entry is the Skiff"},
    {"2\n2\n2\n0\n", 0, 4, "the ship list has one entry"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StationFixture fixture;
    Station station = StationFixture::station();
    station.addStoredItem(201, 1, "Equipment", 5.0f);
    station.addStoredItem(31, 0, "Ore", 2.0f);
    station.storage.push_back(parkedSkiff());
    station.addStoredItem(1, 1, "Weapon", 10.0f);
    ConsoleCapture console(c.answers);
    Menu menu;
    runSellMenu(menu, station);
    EXPECT_EQ(gPlayer.Xarn, 10000 + c.xarnGained);
    EXPECT_EQ(station.storage.size(), c.stacksLeft);
    EXPECT_EQ(station.storage[0].iid, 201) << "the clone is never offered";
    // The newline after the last 0 is all that is left, so the menu asked neither more nor fewer
    // questions than the row answers.
    EXPECT_EQ(console.remainingInput(), "\n");
  }
}



TEST(MarketSales, AnEmptyHoldHasNothingToSell)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  // Goods from the hold, ships from the hold, then 0 to leave.
  ConsoleCapture console("1\n1\n2\n1\n0\n");
  Menu menu;
  runSellMenu(menu, station);
  EXPECT_NE(console.output().find("There are no items to sell in your cargohold."), std::string::npos);
  EXPECT_NE(console.output().find("There are no ships in your cargohold.  Ending sell proceedures."),
    std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 10000);
}

}
