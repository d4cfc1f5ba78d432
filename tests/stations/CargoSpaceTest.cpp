/*
 * Checks the sale of extra storage space, in units of 500 sg² at 100 Xarn each, first through
 * buyCargoSpace and then through the station's own calls. Typed answers come from a ConsoleCapture
 * and the price is taken from the global gPlayer, so a StationFixture is set up before the
 * captain's Xarn is touched. A result of 0 means no sale, and then neither the Xarn nor the
 * station's limit may change.
 */
#include "pilots/Player.h"
#include "stations/CargoSpace.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace {

TEST(CargoSpace, SellsWholeUnitsForXarnAndRefusesWhatCannotBePaidOrIsTooLittle)
{
  // The row with 30000000 units would cost 3000000000 Xarn, more than a 32-bit int holds, so a
  // price worked out before the limit is checked could wrap and look payable.
  struct Case {
    const char* answers;
    int xarn;
    float bought;
    int xarnLeft;
    const char* why;
    // Rows that leave this out ask for 250: 100 is free, so 150 is missing and one unit covers it.
    float required = 250.0f;
  };
  const char* const backToTheStoreMenu = "Returning you to the 'store item' menu.";
  // 900 of 1000 used: 250 required is 150 short (one unit), 650 is 550
  // short (two units), 1001100 is 2001 units short, one more than are sold.
  const Case cases[] = {
    {"1\n", 1000, 500.0f, 900, "one unit is enough"},
    {"0\n1\n1\n", 1000, 500.0f, 900, "too little, then one more"},
    {"0\n2\n", 1000, 0.0f, 1000, "too little, and no more"},
    {"2\n1\n", 150, 500.0f, 50, "two cannot be paid, one can"},
    {"30000000\n1\n", 1000, 500.0f, 900, "a number that would wrap is refused"},
    {"2001\n3\n", 1000, 1500.0f, 700, "above the limit is refused"},
    {"-5\n1\n", 1000, 500.0f, 900, "a negative number is refused"},
    {"x\n1\n", 1000, 500.0f, 900, "a word is refused"},
    {"1\n", 99, 0.0f, 99, "not one unit can be paid: back to the store menu, not asked for ever"},
    {"2\n1\n", 100, 500.0f, 0, "exactly the price of the one unit needed"},
    {"3\n2\n", 200, 1000.0f, 0, "exactly the price of the two units needed", 650.0f},
    {"2\n", 100, 0.0f, 100, "the price of one unit short of the two needed: back to the store menu", 650.0f},
    {"2\n", 150, 0.0f, 150, "one unit paid for, two needed: back to the store menu", 650.0f},
    {"0\n", 150, 0.0f, 150, "too little, and enough too dear: back to the store menu", 650.0f},
    {"2000\n", 1000000, 0.0f, 1000000, "more units needed than are sold: back to the store menu", 1001100.0f},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StationFixture fixture;
    gPlayer.Xarn = c.xarn;
    ConsoleCapture console(c.answers);
    Menu menu;
    EXPECT_FLOAT_EQ(buyCargoSpace(menu, 900.0f, 1000.0f, c.required), c.bought);
    EXPECT_EQ(gPlayer.Xarn, c.xarnLeft);
    // The shortfall is the required space less the 100 still free (1000 - 900), with two decimals:
    // 250 gives "150.00".
    std::ostringstream shortfall;
    shortfall << std::fixed << std::setprecision(2) << c.required - 100.0f;
    EXPECT_NE(console.output().find("You require at least " + shortfall.str() + " sg² more"), std::string::npos);
    EXPECT_EQ(console.remainingInput(), "\n") << "every answer is read, and no more asked for";
    EXPECT_EQ(console.output().find(backToTheStoreMenu) != std::string::npos, c.bought == 0.0f);
  }
}



TEST(CargoSpace, AnInvalidAnswerToBuyingMoreShowsTheInvalidChoiceMessage)
{
  StationFixture fixture;
  // 0 units are too few, 7 is neither yes nor no to buying more, and 2 declines, so nothing is
  // bought.
  ConsoleCapture console("0\n7\n2\n");
  Menu menu;
  EXPECT_FLOAT_EQ(buyCargoSpace(menu, 900.0f, 1000.0f, 250.0f), 0.0f);
  EXPECT_NE(console.output().find("msg 5\n"), std::string::npos);
  EXPECT_EQ(console.output().find("msg 11"), std::string::npos) << "11 heads the bomb pick";
}



TEST(CargoSpace, AStationGrowsByTheSpaceBoughtOnlyWhenSomeWasBought)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 450, "Ore", 2.0f);
  {
    ConsoleCapture console("0\n2\n");
    EXPECT_FALSE(buyStorageSpace(station, 250.0f));
  }
  EXPECT_FLOAT_EQ(station.spaceBought, 0.0f);
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1000.0f);
  {
    ConsoleCapture console("1\n");
    EXPECT_TRUE(ensureStorageSpace(station, 250.0f));
  }
  // Buying raises the limit by 500 but reserves nothing, so the used space is still the ore's 450
  // * 2.
  EXPECT_FLOAT_EQ(station.usedStorageSpace, 900.0f);
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1500.0f);
  EXPECT_EQ(gPlayer.Xarn, 10000 - 100);
}

}
