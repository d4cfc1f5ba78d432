#pragma once

// Opponent: the pilot the captain fights (gOpponent, filled anew for every
// battle) and each of its escorts, with the loot the battle may give (drawn
// by combat/Loot.h).

#include "pilots/Pilot.h"

#include <cstdint>
#include <vector>

struct Opponent : Pilot {
  // Fills the record anew for a battle: the rank of Rank_Data row rankId, the
  // ship of Ship_Data row shipId with its hardpoints empty, a new name, no
  // resources or reward, and nothing left of the pilot it held before
  // (effects, EMP, cargo, spreads). The loot is read from this ship's row.
  void generate(int rankId, int raceId, int shipId);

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
