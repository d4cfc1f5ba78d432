#pragma once

// The weapon a hardpoint holds: a copy of its Weapon_Data row, made when the
// weapon is installed, so a fight or a save never reads the reference again.
// Each weapon kind copies only the columns its fire rules use; the rest keep
// the values of the empty hardpoint. Damage is kept in whole numbers.

#include "data/DataStore.h"
#include "data/ReferenceRows.h"

#include <string>

// What an empty hardpoint holds. The ID has no Weapon_Data row: it is never read.
inline const std::string EMPTY_WEAPON_NAME = "No Weapon Installed";
constexpr int EMPTY_WEAPON_ID = 999999;

struct InstalledWeapon {
  // Armed: holding anything but the empty hardpoint's weapon.
  bool isArmed() const { return name != EMPTY_WEAPON_NAME; }

  const std::string& getName() const { return name; }
  int getWeaponId() const { return weaponId; }
  const std::string& getDamageType() const { return damageType; }
  const std::string& getRequiredShipClass() const { return requiredShipClass; }

  // The loaders, one per kind of hardpoint.
  void loadLaserData(const WeaponDataRow& row);
  void loadMissileData(const WeaponDataRow& row);
  void loadBombData(const WeaponDataRow& row);
  void loadRailOrHeavyData(const WeaponDataRow& row);

  int minRange = 0;            // km
  int maxRange = 0;            // km
  int optimumMin = 0;          // km
  int optimumMax = 0;          // km
  int damageMin = 0;
  int damageMax = 0;
  std::string damageType;      // "null", "piercing1".."piercing3", "napalm1".., "nanite1".., "emp1"..
  std::string name = EMPTY_WEAPON_NAME;
  int techLevel = 0;
  std::string requiredShipClass;
  bool bDisabled = false;      // disabled by an EMP
  int disabledTurns = 0;
  int weaponId = EMPTY_WEAPON_ID;
  float unitSize = 0;          // cargo space of one unit

private:
  void loadCommonData(const WeaponDataRow& row);
  void loadRanges(const WeaponDataRow& row);
};

// Reads the Weapon_Data row of weaponId into the weapons module's reference
// reader (its element 0). False when the ID has no row.
bool loadWeaponDataRow(int weaponId);

namespace weapons { extern DataStore gDataStore; }  // installed weapons
