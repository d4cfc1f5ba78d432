#pragma once

// A heavy weapons bay: loaded like a railgun mount. Its four trailing words
// are part of the record as saved games know it; nothing loads or reads them,
// they are only copied with the bay.

#include "ships/WeaponSlot.h"

#include <array>
#include <string>

struct HeavyWeaponsBay : WeaponSlot {
  HeavyWeaponsBay() = default;
  HeavyWeaponsBay(int hardpointIndex, const std::string& weaponType) : WeaponSlot(hardpointIndex, weaponType) {}

  std::array<int, 4> reservedWords{};
};
