/*
 * Fills a slot's weapon through the loader its kind text selects; any text but "missile" takes the
 * rail and heavy loader.
 */
#include "ships/WeaponSlot.h"

void WeaponSlot::loadWeapon(const WeaponDataRow& row)
{
  if(weaponType == "missile")
    weapon.loadMissileData(row);
  else
    weapon.loadRailOrHeavyData(row);
}
