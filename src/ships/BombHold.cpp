/*
 * Loads a bomb's reference row into the hold's weapon, then keeps the weight beside it.
 */
#include "ships/BombHold.h"

#include "platform/Saturating.h"

void BombHold::loadWeapon(const WeaponDataRow& row)
{
  weapon.loadBombData(row);
  weight = saturatingCast<int>(row.Weight);
}
