/*
 * Fills the shared laser fields, then the mining columns the bank keeps itself.
 */
#include "ships/LaserBank.h"

void LaserBank::loadWeapon(const WeaponDataRow& row)
{
  weapon.loadLaserData(row);
  miningCycleLength = row.MiningCycleLength;
  orePerCycle = row.OrePerCycle;
}
