/*
 * Turns the reference costs of weapons, ships and equipment into station prices and sale values,
 * then checks and moves those amounts on the captain's counters. A cost row becomes a Price,
 * stationPrices scales it, canAfford compares it with the holdings, and applyPrice adds or
 * subtracts it. One resource index runs through the Price and the three tables below, so their
 * order has to match the TradeResource enum.
 */
#include "stations/Price.h"

#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "platform/Saturating.h"

#include <cstdint>

namespace {
// The captain's counter of each trade resource and its modifier.
const std::array<std::int32_t Pilot::*, TRADE_RESOURCES> holdings{
  &Pilot::Xarn, &Pilot::Rubies, &Pilot::Diamonds, &Pilot::Draconic,
  &Pilot::Lithium, &Pilot::Uranium, &Pilot::Plutonium, &Pilot::Nuclear_Waste};
const std::array<void (*)(int, const std::string&), TRADE_RESOURCES> changers{
  changeXarn, changeRubies, changeDiamonds, changeDraconic,
  changeLithium, changeUranium, changePlutonium, changeNuclearWaste};
const std::array<std::string, TRADE_RESOURCES> labels{
  "Xarn:\t\t\t", "Rubies:\t\t", "Diamonds:\t\t", "Draconic:\t\t",
  "Lithium:\t\t", "Uranium:\t\t", "Plutonium:\t\t", "Nuclear Waste: "};

template <class Row>
Price eightCosts(const Row& row)
{
  return Price{{row.XarnCost, row.RubiesCost, row.DiamondsCost, row.DraconicCost,
    row.LithiumCost, row.UraniumCost, row.PlutoniumCost, row.NuclearWasteCost}};
}
}



Price costsOf(const WeaponDataRow& row)
{
  return eightCosts(row);
}



Price costsOf(const ShipDataRow& row)
{
  // The zeros hold the Lithium and Nuclear Waste places; without them the later costs would slide
  // onto the wrong resource.
  return Price{{row.XarnCost, row.RubiesCost, row.DiamondsCost, row.DraconicCost,
    0, row.UraniumCost, row.PlutoniumCost, 0}};
}



Price costsOf(const EquipmentDataRow& row)
{
  return eightCosts(row);
}



int taxedXarn(int p)
{
  // The tax is cut to whole Xarn before it is added: p = 10 gives 2.5, so 2, and a result of 12.
  // The 64-bit sum cannot overflow before it is clamped to int.
  return saturatingCast<int>(std::int64_t{p} + saturatingCast<int>(static_cast<float>(p) * 0.25f));
}



Price stationPrices(const Price& costs, float multiplier, bool bTaxed)
{
  Price price;
  for(int r = 0; r < TRADE_RESOURCES; ++r)
    price[r] = stationPrice(costs[r], multiplier);
  // The tax comes after the station multiplier, so it is a share of the scaled price and not of
  // the reference cost.
  if(bTaxed)
    price[XARN] = taxedXarn(price[XARN]);
  return price;
}



int saleValue(int cost, int quantity)
{
  return saturatingCast<int>(exactSaleValue(cost, quantity));
}



float exactSaleValue(int cost, int quantity)
{
  return (static_cast<float>(cost) * 0.25f) * static_cast<float>(quantity);
}



bool canAfford(const Player& player, const Price& price)
{
  for(int r = 0; r < TRADE_RESOURCES; ++r)
    if(price[r] > player.*holdings[static_cast<std::size_t>(r)])
      return false;
  return true;
}



void applyPrice(const Price& price, const std::string& op)
{
  // Nothing here checks the holdings, so a caller that charges runs canAfford first.
  for(int r = 0; r < TRADE_RESOURCES; ++r)
    if(price[r] != 0)
      changers[static_cast<std::size_t>(r)](price[r], op);
}



const std::string& priceLabel(int resource)
{
  return labels[static_cast<std::size_t>(resource)];
}
