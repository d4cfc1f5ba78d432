#include "ships/BombHold.h"

void BombHold::loadWeapon(const WeaponDataRow& row)
{
  weapon.loadBombData(row);
  weight = truncateToInt(row.Weight);
}
