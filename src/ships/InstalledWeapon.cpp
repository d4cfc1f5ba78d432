#include "ships/InstalledWeapon.h"

#include "world/Globals.h"

#include <cmath>
#include <limits>

void InstalledWeapon::loadLaserData(const WeaponDataRow& row)
{
  loadCommonData(row);
  loadRanges(row);
}



void InstalledWeapon::loadMissileData(const WeaponDataRow& row)
{
  loadCommonData(row);
  maxRange = row.MaxTargetingDistance;
}



void InstalledWeapon::loadBombData(const WeaponDataRow& row)
{
  loadCommonData(row);
}



void InstalledWeapon::loadRailOrHeavyData(const WeaponDataRow& row)
{
  loadCommonData(row);
  loadRanges(row);
}



void InstalledWeapon::loadCommonData(const WeaponDataRow& row)
{
  weaponId = row.ID;
  name = row.Name;
  requiredShipClass = row.RequiredShipClass;
  techLevel = row.TLevel;
  damageType = row.DamageType;
  damageMin = truncateToInt(row.MinDamage);
  damageMax = truncateToInt(row.MaxDamage);
  unitSize = row.UnitSize;
}



void InstalledWeapon::loadRanges(const WeaponDataRow& row)
{
  minRange = row.MinTargetingDistance;
  optimumMin = row.MinOptimumDistance;
  optimumMax = row.MaxOptimumDistance;
  maxRange = row.MaxTargetingDistance;
}



bool loadWeaponDataRow(int weaponId)
{
  // ID 0 would read the whole table; no weapon has it, nor a number below it.
  if(weaponId <= 0) {
    weapons::gDataStore.weaponRows.clear();
    return false;
  }
  weapons::gDataStore.loadTable(weaponId, "Weapon_Data", "select from");
  return !weapons::gDataStore.weaponRows.empty();
}



int truncateToInt(float value)
{
  // A float outside the int range (or not a number) has no int value at all.
  if(std::isnan(value))
    return 0;
  if(value <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  if(value >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
