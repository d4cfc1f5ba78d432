// What burns a ship over several turns: napalm and nanite effects, and the EMP
// that drops its shields and toggles its weapons.

#include "ships/Ship.h"

namespace {

template <class Slot>
void toggleDisabled(std::vector<Slot>& slots, int turns)
{
  for(Slot& slot : slots) {
    InstalledWeapon& weapon = slot.weapon;
    if(weapon.bDisabled) {
      weapon.bDisabled = false;
    } else {
      weapon.bDisabled = true;
      weapon.disabledTurns = turns;
    }
  }
}
}



void Ship::addStatusEffect(int turns, const std::string& name, float value)
{
  statusEffects.emplace_back(turns, name, value);
}



int Ship::purgeExpiredEffects()
{
  // An effect counted past 0 is as spent as one at 0; it must not burn on for ever.
  std::erase_if(statusEffects, [](const StatusEffect& effect) { return effect.turnsLeft <= 0; });
  return static_cast<int>(statusEffects.size());
}



void Ship::applyEmp(int turns)
{
  empTurns = turns;
  SPoints = 0;
  // Every hardpoint there is, empty ones included, whatever the count fields say.
  toggleDisabled(laserBanks, turns);
  toggleDisabled(missileTurrets, turns);
  toggleDisabled(bombHolds, turns);
  toggleDisabled(railgunMounts, turns);
  toggleDisabled(heavyWeaponsBays, turns);
  bEmp = true;
}
