// What a beaten opponent gives up: its carried resources and loot bases, and
// the captain's share of each. The loot bases come from the row of the wreck's
// ship class (ships/ShipClass.h); the loot and share tiers are tables here.

#include "combat/Loot.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "platform/Random.h"
#include "platform/Saturating.h"
#include "ships/ShipClass.h"

#include <cstdint>
#include <string>

namespace {

// A loot base drawn: rand() % modulus + base, or 0 with no roll for a modulus of 0.
int roll(const LootBase& loot)
{
  return loot.modulus == 0 ? 0 : kdRand() % loot.modulus + loot.base;
}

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

  if(const ShipClass* shipClass = findShipClass(opponent.getClass())) {
    opponent.platinumLoot = roll(shipClass->platinum);
    opponent.lithiumLoot = roll(shipClass->lithium);
    opponent.nuclearWasteLoot = roll(shipClass->nuclearWaste);
    opponent.cexpLoot = roll(shipClass->cexp);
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
