#pragma once

// A bomb hold: a hardpoint that also keeps its bomb's weight, which scales
// the harm a bomb does to a planet's population.

#include "ships/WeaponSlot.h"

#include <string>

struct BombHold : WeaponSlot {
  BombHold() = default;
  BombHold(int hardpointIndex, const std::string& weaponType) : WeaponSlot(hardpointIndex, weaponType) {}

  // The bomb loader, plus the weight.
  void loadWeapon(const WeaponDataRow& row);

  int weight = 0;              // the Weapon_Data weight, cut to a whole number
};
