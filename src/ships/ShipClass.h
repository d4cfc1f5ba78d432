#pragma once

// The seven ship classes, Frigate to Titan: the Class text of a Ship_Data
// row and what the class means wherever the game compares it (the kills a
// battle counts, the loot a wreck carries, the market tier a captain flies
// at). One row per class, so each place walks the same list in the same order.

#include <span>
#include <string>

// rand() % modulus + base; a modulus of 0 draws nothing and gives 0.
struct LootBase {
  int modulus = 0;
  int base = 0;
};

struct ShipClass {
  const char* name;       // the Ship_Data Class text, matched exactly
  const char* killLabel;  // the battle reward table's line for kills of this class
  // The loot bases a wreck of this class carries, drawn in this order.
  LootBase platinum;
  LootBase lithium;
  LootBase nuclearWaste;
  LootBase cexp;
  // The market tier, 1 (Frigate) to 7 (Titan): a captain is asked before
  // browsing above it, except at the highest, above which nothing lies.
  int marketTier;
};

constexpr int SHIP_CLASS_COUNT = 7;
constexpr int HIGHEST_MARKET_TIER = 7;

// Every class, "Frigate" first and "Titan" last.
std::span<const ShipClass, SHIP_CLASS_COUNT> allShipClasses();

// The row of the class named `name`, or nullptr for any other text.
const ShipClass* findShipClass(const std::string& name);
