#pragma once

// Opponent: the pilot the captain fights (gOpponent, filled anew for every
// battle) and each of its escorts, with the loot the battle may give (drawn
// by combat/Loot.h). combat/OpponentGeneration.h fills it for a battle.

#include "pilots/Pilot.h"

#include <cstdint>
#include <vector>

struct Opponent : Pilot {
  std::vector<Opponent> escorts;        // the escorts of a ship battle
  std::int32_t cexpReward = 0;          // CEXP the captain earns for this opponent
  std::int32_t lootRoll = 0;            // the last loot roll
  std::int32_t lootShipId = 0;          // Ship_Data ID whose row gives the carried resources
  std::int32_t platinumLoot = 0;        // loot drawn by ship class
  std::int32_t lithiumLoot = 0;
  std::int32_t nuclearWasteLoot = 0;
  std::int32_t cexpLoot = 0;
};

extern Opponent gOpponent;  // the opponent of the current battle
