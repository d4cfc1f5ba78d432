/*
 * Copies reference rows into a hardpoint's own weapon fields. Each loader takes the common columns
 * first, then the range columns its kind uses; loadWeaponDataRow fetches the row beforehand.
 */
#include "ships/InstalledWeapon.h"

#include "platform/Saturating.h"

void InstalledWeapon::loadLaserData(const WeaponDataRow& row)
{
  loadCommonData(row);
  loadRanges(row);
}



void InstalledWeapon::loadMissileData(const WeaponDataRow& row)
{
  loadCommonData(row);
  // The minimum and optimum ranges keep their earlier values, 0 in a fresh hardpoint.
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



// Leaves bDisabled and disabledTurns as they were.
void InstalledWeapon::loadCommonData(const WeaponDataRow& row)
{
  weaponId = row.ID;
  name = row.Name;
  requiredShipClass = row.RequiredShipClass;
  techLevel = row.TLevel;
  damageType = row.DamageType;
  damageMin = saturatingCast<int>(row.MinDamage);
  damageMax = saturatingCast<int>(row.MaxDamage);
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
    // Emptied so that element 0 of an earlier load can't be taken for this weapon.
    weapons::gDataStore.weaponRows.clear();
    return false;
  }
  weapons::gDataStore.loadTable(weaponId, "Weapon_Data", "select from");
  return !weapons::gDataStore.weaponRows.empty();
}
