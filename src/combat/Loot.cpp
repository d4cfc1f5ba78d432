// What a beaten opponent gives up: its carried resources and loot bases, and
// the captain's share of each. The figures of each ship class and share tier
// are tables here.

#include "combat/Loot.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "platform/Random.h"
#include "platform/Saturating.h"

#include <cstdint>
#include <string>

namespace {

// rand() % modulus + base; a modulus of 0 draws nothing and gives 0.
struct Draw {
  int modulus;
  int base;

  int roll() const { return modulus == 0 ? 0 : kdRand() % modulus + base; }
};

// The loot bases a ship class carries, drawn in this order.
struct ClassLoot {
  const char* shipClass;
  Draw platinum;
  Draw lithium;
  Draw nuclearWaste;
  Draw cexp;
};

const ClassLoot CLASS_LOOT[] = {
  {"Frigate", {0, 0}, {76, 45}, {0, 0}, {381, 80}},
  {"Destroyer", {0, 0}, {221, 260}, {18, 8}, {406, 120}},
  {"Cruiser", {0, 0}, {246, 345}, {18, 19}, {536, 245}},
  {"Battle Cruiser", {3, 1}, {191, 490}, {42, 34}, {520, 470}},
  {"Battleship", {5, 1}, {111, 690}, {63, 58}, {496, 525}},
  {"Mothership", {6, 1}, {188, 745}, {76, 70}, {711, 635}},
  {"Titan", {12, 1}, {371, 980}, {894, 95}, {3536, 1025}},
};

// Which loot bases a loot roll (1-150) up to `highest` hands over.
struct LootTier {
  int highest;
  bool lithium;
  bool nuclearWaste;
  bool platinum;
};

const LootTier LOOT_TIERS[] = {
  {25, false, false, false},
  {50, true, false, false},
  {75, false, true, false},
  {145, true, true, false},
  {150, true, true, true},
};

// The share of a value that a share roll (1-100) up to `highest` gives.
struct ShareTier {
  int highest;
  double factor;
};

const ShareTier SHARE_TIERS[] = {
  {40, 1.0},
  {75, 0.15},
  {100, 0.25},
};

const ClassLoot* classLootOf(const std::string& shipClass)
{
  for(const ClassLoot& loot : CLASS_LOOT)
    if(shipClass == loot.shipClass)
      return &loot;
  return nullptr;
}

// The cost columns of a ship are what its wreck carries; only a real row
// counts, so an unset ID never reads the table's first ship.
void loadCarriedCosts(Opponent& opponent)
{
  ShipDataRow costs;
  if(opponent.lootShipId > 0) {
    player::gDataStore.loadTable(opponent.lootShipId, "Ship_Data", "select from");
    costs = DataStore::first(player::gDataStore.shipRows);
  }
  opponent.Xarn = costs.XarnCost;
  opponent.Rubies = costs.RubiesCost;
  opponent.Diamonds = costs.DiamondsCost;
  opponent.Draconic = costs.DraconicCost;
  opponent.Uranium = costs.UraniumCost;
  opponent.Plutonium = costs.PlutoniumCost;
}

}



void setUpLoot(Opponent& opponent)
{
  loadCarriedCosts(opponent);
  opponent.lootRoll = kdRand() % 150 + 1;

  if(const ClassLoot* loot = classLootOf(opponent.getClass())) {
    opponent.platinumLoot = loot->platinum.roll();
    opponent.lithiumLoot = loot->lithium.roll();
    opponent.nuclearWasteLoot = loot->nuclearWaste.roll();
    opponent.cexpLoot = loot->cexp.roll();
  }

  for(const LootTier& tier : LOOT_TIERS)
    if(opponent.lootRoll <= tier.highest) {
      if(tier.lithium)
        opponent.Lithium = opponent.lithiumLoot;
      if(tier.nuclearWaste)
        opponent.Nuclear_Waste = opponent.nuclearWasteLoot;
      if(tier.platinum)
        opponent.Platinum = opponent.platinumLoot;
      break;
    }
  opponent.cexpReward = opponent.cexpLoot;
}



int rollLootShare(Opponent& opponent, int value)
{
  opponent.lootRoll = kdRand() % 100 + 1;
  for(const ShareTier& tier : SHARE_TIERS)
    if(opponent.lootRoll <= tier.highest)
      return saturatingCast<int>(value * tier.factor);
  return 0;
}
