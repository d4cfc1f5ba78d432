/*
 * Pins down how prices and sale values are rounded and how a Price is checked against and charged
 * to the captain. The first two tests only compare calculated values, while the last works on the
 * global gPlayer and resets it before and after, since no fixture does so here.
 */
#include "stations/Price.h"

#include "pilots/Player.h"

#include <gtest/gtest.h>

namespace {

TEST(Price, StationPricesTruncateTheMultipliedCostAndTaxEquipmentXarn)
{
  struct Case {
    int cost;
    float multiplier;
    bool bTaxed;
    int xarn;
    const char* why;
  };
  // The tax is a quarter of the already multiplied price, truncated on its own: 100 * 1.5 = 150,
  // plus 37 from 37.5, gives 187. At a price of 3 the tax of 0.75 vanishes.
  const Case cases[] = {
    {333, 1.5f, false, 499, "499.5 truncated"},
    {100, 1.5f, true, 187, "150 plus a tax of 37.5 truncated"},
    {100, 1.0f, true, 125, "an even tax"},
    {3, 1.0f, true, 3, "a tax below one Xarn is nothing"},
    {0, 1.5f, true, 0, "no cost, no price"},
    {250, 0.0f, false, 0, "a station that never was priced"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Price costs;
    costs[XARN] = c.cost;
    costs[RUBIES] = c.cost;
    Price price = stationPrices(costs, c.multiplier, c.bTaxed);
    EXPECT_EQ(price[XARN], c.xarn);
    EXPECT_EQ(price[RUBIES], stationPrice(c.cost, c.multiplier)) << "only the Xarn is taxed";
  }
}



TEST(Price, ASalePaysAQuarterPerUnitTruncated)
{
  struct Case {
    int cost;
    int quantity;
    int paid;
    float exact;
  };
  // The whole sale is truncated once, not unit by unit: 3 units at 150 give 450 / 4 = 112.5, so
  // 112, where truncating each unit would give 37 * 3 = 111.
  const Case cases[] = {{150, 3, 112, 112.5f}, {3, 3, 2, 2.25f}, {5, 3, 3, 3.75f}, {0, 9, 0, 0.0f}, {1, 1, 0, 0.25f},
    {400, 1, 100, 100.0f}};
  for(const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cost) + " x " + std::to_string(c.quantity));
    EXPECT_EQ(saleValue(c.cost, c.quantity), c.paid);
    EXPECT_FLOAT_EQ(exactSaleValue(c.cost, c.quantity), c.exact);
  }
}



TEST(Price, TheCaptainAffordsExactlyWhatHeHolds)
{
  gPlayer = Player();
  gPlayer.Xarn = 100;
  gPlayer.Nuclear_Waste = 4;
  Price price;
  price[XARN] = 100;
  price[NUCLEAR_WASTE] = 4;
  EXPECT_TRUE(canAfford(gPlayer, price));
  price[NUCLEAR_WASTE] = 5;
  EXPECT_FALSE(canAfford(gPlayer, price)) << "one unit short of one resource";

  // applyPrice does not check the balance: 4 - 5 leaves -1. Callers must ask canAfford first.
  applyPrice(price, "sub");
  EXPECT_EQ(gPlayer.Xarn, 0);
  EXPECT_EQ(gPlayer.Nuclear_Waste, -1);
  applyPrice(price, "add");
  EXPECT_EQ(gPlayer.Xarn, 100);
  EXPECT_EQ(gPlayer.Nuclear_Waste, 4);
  gPlayer = Player();
}

}
