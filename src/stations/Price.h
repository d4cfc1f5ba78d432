#pragma once

// Prices and sale values in the game's eight trade resources. The market,
// the clone facility and the sales all pay through here, so a charge and its
// refund always move the same amounts, and the rounding rules live in one place.

#include "data/ReferenceRows.h"
#include "world/Station.h"

#include <array>
#include <string>

struct Player;

// The trade resources in the order every price list shows them.
enum TradeResource { XARN, RUBIES, DIAMONDS, DRACONIC, LITHIUM, URANIUM, PLUTONIUM, NUCLEAR_WASTE };
constexpr int TRADE_RESOURCES = 8;

// An amount of each trade resource, indexed by TradeResource.
struct Price {
  std::array<int, TRADE_RESOURCES> amounts{};

  int& operator[](int resource) { return amounts[static_cast<std::size_t>(resource)]; }
  int operator[](int resource) const { return amounts[static_cast<std::size_t>(resource)]; }
};

// The reference costs of a row. Ships cost no Lithium and no Nuclear Waste.
Price costsOf(const WeaponDataRow& row);
Price costsOf(const ShipDataRow& row);
Price costsOf(const EquipmentDataRow& row);

// Every amount here stops at the int limits (and a NaN is 0) rather than
// wrapping; the price of one resource is stationPrice (world/Station.h).

// The Xarn of equipment carries a 25% tax on the station price p.
int taxedXarn(int p);
// The price of every resource at a station; with bTaxed the Xarn is taxed.
Price stationPrices(const Price& costs, float multiplier, bool bTaxed);

// What q units sell for, per resource: int((cost x 0.25) x q) in float.
int saleValue(int cost, int quantity);
// The same before truncation, for the sale message of resources and ores.
float exactSaleValue(int cost, int quantity);

// Whether the player holds at least the price of every resource.
bool canAfford(const Player& player, const Price& price);
// Every non-zero amount of the price "sub" (pay) or "add" (refund, sale)
// on the captain's counters.
void applyPrice(const Price& price, const std::string& op);

// The price list label of a resource ("Xarn:\t\t\t" ...).
const std::string& priceLabel(int resource);
