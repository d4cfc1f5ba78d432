#pragma once

// One hardpoint of a ship: its place within its kind's list, its kind text and
// the weapon it holds ("No Weapon Installed" when empty). Missile turrets and
// railgun mounts are plain slots; the other kinds extend it.

#include "data/ReferenceRows.h"
#include "ships/InstalledWeapon.h"

#include <string>

struct WeaponSlot {
  WeaponSlot() = default;
  // An empty hardpoint of that index and kind.
  WeaponSlot(int hardpointIndex, const std::string& weaponType)
    : hardpointIndex(hardpointIndex), weaponType(weaponType) {}

  // Fills the weapon from a Weapon_Data row with the loader of this slot's
  // kind: ranges for "rail" and "heavy", the maximum range only for "missile".
  void loadWeapon(const WeaponDataRow& row);

  int hardpointIndex = 0;      // from 0 within its kind
  std::string weaponType;      // "laser", "mining laser", "missile", "bomb", "rail" or "heavy"
  InstalledWeapon weapon;
};
