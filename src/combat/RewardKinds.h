#pragma once

// The rewards a battle can pay, each named once with the places it touches:
// the nine resources (what a pilot holds, the battle's total, the captain's
// modifier and the table's label) and the seven kill counters by ship class.
// Every reward step walks these lists, so they all keep one order: Xarn,
// Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium, Nuclear
// Waste; the kill counters in the order of allShipClasses (ships/ShipClass.h),
// Frigate to Titan, which also names each class and labels its line.

#include "combat/BattleState.h"
#include "pilots/Player.h"
#include "ships/ShipClass.h"

#include <array>
#include <cstdint>
#include <string>

struct ResourceKind {
  const char* label;                       // the reward table's label
  std::int32_t Pilot::*held;               // carried by an opponent, held by the captain
  std::int32_t BattleState::*total;        // gathered in the battle
  void (*change)(int, const std::string&); // the captain's modifier
};

// The counters of the class allShipClasses()[i] are KILL_KINDS[i].
struct KillKind {
  std::int32_t Player::*held;
  std::int32_t BattleState::*total;
  void (*change)(int, const std::string&);
};

constexpr int RESOURCE_KIND_COUNT = 9;
constexpr int KILL_KIND_COUNT = SHIP_CLASS_COUNT;

extern const std::array<ResourceKind, RESOURCE_KIND_COUNT> RESOURCE_KINDS;
extern const std::array<KillKind, KILL_KIND_COUNT> KILL_KINDS;

// The kill counter of a ship class, or nullptr for a class outside the seven.
const KillKind* killKindOf(const std::string& shipClass);
