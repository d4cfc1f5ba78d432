#pragma once

// A laser bank: a hardpoint whose weapon may also mine. A bank counts as a
// mining laser when its kind text is "mining laser" (as saved games may hold)
// or when its weapon has a mining cycle; its kind text stays "laser" then, so
// the fire rules keep treating it as a laser.

#include "ships/WeaponSlot.h"

#include <string>

struct LaserBank : WeaponSlot {
  LaserBank() = default;
  LaserBank(int hardpointIndex, const std::string& weaponType) : WeaponSlot(hardpointIndex, weaponType) {}

  // The laser loader, plus the mining columns.
  void loadWeapon(const WeaponDataRow& row);
  bool isMiningLaser() const { return weaponType == "mining laser" || miningCycleLength > 0; }

  int miningCycleLength = 0;   // seconds; 0 for a laser that cannot mine
  float orePerCycle = 0;
};
