#include "combat/FireControl.h"

#include "combat/ArmedHardpoints.h"
#include "pilots/Pilot.h"
#include "platform/Random.h"
#include "ships/Position.h"
#include "world/Planet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// roll = rand() % (max - min + 1) + min. A range whose maximum is below its
// minimum rolls its minimum; it still takes its one draw, so the dice of a
// volley do not depend on the weapons' data.
int rollDamage(int minDamage, int maxDamage)
{
  std::int64_t span = std::max<std::int64_t>(1, std::int64_t{maxDamage} - minDamage + 1);
  return static_cast<int>(kdRand() % span + minDamage);
}

// The extra harm a bomb does to a population: 7850 to 16450 per unit of its
// weight, halved.
float bombPopulationBonus(int weight)
{
  std::int64_t draw = kdRand() % 8601 + 7850;
  return static_cast<float>(draw * weight / 2);
}

bool isSpreadMode(const std::string& mode)
{
  return mode == "allout" || mode == "spread" || mode == "wsystem";
}
}



void FireControl::fireAtShip(Pilot& attacker, Pilot& target)
{
  buildVolley(attacker);
  fireShipVolley(FireSource{.pilot = &attacker}, FireTarget{.pilot = &target}, false);
}



void FireControl::fireAtPlanetShield(Pilot& attacker, PlanetaryShield& shield, Planet& planet)
{
  targetPlanet = &planet;
  resolveShieldVolley(FireSource{.pilot = &attacker}, FireTarget{.shield = &shield, .planet = &planet});
}



void FireControl::fireAtPlanetDefense(Pilot& attacker, PlanetaryDefense& defense, Planet& planet)
{
  targetPlanet = &planet;
  firePlanetVolley(FireSource{.pilot = &attacker}, FireTarget{.defense = &defense, .planet = &planet},
    PlanetTarget::Defense);
}



void FireControl::bombPlanet(Pilot& attacker, Planet& planet)
{
  targetPlanet = &planet;
  resolveBombVolley(FireSource{.pilot = &attacker}, FireTarget{.planet = &planet});
}



void FireControl::fireDefenseShot(PlanetaryDefense& defense, Pilot& target)
{
  buildDefenseVolley();
  fireShipVolley(FireSource{.defense = &defense}, FireTarget{.pilot = &target}, true);
}



void FireControl::setFireMode(bool allout, bool spread, bool wsystem, bool single)
{
  if(allout)
    fireMode = "allout";
  else if(spread)
    fireMode = "spread";
  else if(wsystem)
    fireMode = "wsystem";
  else if(single)
    fireMode = "single";
}



void FireControl::resolveShieldVolley(const FireSource& source, const FireTarget& target)
{
  firePlanetVolley(source, target, PlanetTarget::Shield);
}



void FireControl::resolveBombVolley(const FireSource& source, const FireTarget& target)
{
  firePlanetVolley(source, target, PlanetTarget::Population);
}



void FireControl::firePlanetVolley(const FireSource& source, const FireTarget& target, PlanetTarget at)
{
  if(source.pilot)
    buildVolley(*source.pilot);
  else
    volley.clear();
  resetVolleyDamage();
  rollVolleyDamageAtPlanet(source, at);
  if(at == PlanetTarget::Defense && target.defense && !target.defense->statusEffects.empty())
    purgeDefenseEffects(target);
  damageToApply = volleyDamage;
  if(at == PlanetTarget::Shield)
    reportShieldDamage(source, target);
  else if(at == PlanetTarget::Defense)
    reportDefenseDamage(source, target);
  else
    reportPopulationDamage(source, target);
  targetPlanet = nullptr;
  bStop = false;
}



void FireControl::buildVolley(const Ship& attacker)
{
  volley.clear();
  spreadSlot = attacker.spreadInUse;
  // "single" fires the first entry of the temporary slot, and the other modes
  // the whole slot in use; an empty slot, or a slot in use that is none of
  // the nine, fires nothing.
  if(fireMode == "single") {
    const std::vector<HardpointEntry>& temporary = attacker.spreads[SPREAD_SLOTS - 1];
    if(!temporary.empty())
      volley.push_back(temporary.front());
  } else if(isSpreadMode(fireMode) && spreadSlot >= 1 && spreadSlot <= SPREAD_SLOTS)
    volley = attacker.spreads[static_cast<std::size_t>(spreadSlot - 1)];
}



void FireControl::buildDefenseVolley()
{
  volley.clear();
  volley.push_back({0, "defense"});
}



void FireControl::resetVolleyDamage()
{
  volleyDamage = 0;
  bonus = 0;
  damageToApply = 0;
  weaponDamage = 0;
  populationBonus = 0;
}



void FireControl::fireShipVolley(const FireSource& source, const FireTarget& target, bool defenseShot)
{
  resetVolleyDamage();
  if(defenseShot)
    rollVolleyDamageAtPlanet(source, PlanetTarget::DefenseShot);
  else
    rollVolleyDamage(source, target);
  if(!target.pilot->statusEffects.empty())
    applyShipEffects(target);
  damageToApply = volleyDamage;
  reportShipDamage(source, target, defenseShot);
  bStop = false;
}



void FireControl::rollVolleyDamage(const FireSource& source, const FireTarget& target)
{
  distance = distanceBetween(source.pilot->position, target.pilot->position);
  for(entryIndex = 0; entryIndex < static_cast<int>(volley.size()) && !bStop; ++entryIndex) {
    if(!takeRangeAtShip(*source.pilot, volley[static_cast<std::size_t>(entryIndex)]))
      continue;
    weaponDamage = static_cast<float>(rollDamage(minDamage, maxDamage));
    volleyDamage += weaponDamage;
    applyDamageType(source, target);
  }
}



bool FireControl::takeRangeAtShip(const Ship& attacker, const HardpointEntry& entry)
{
  // A bomb has nothing to hit on a ship.
  if(entry.weaponType == "bomb")
    return false;
  const WeaponSlot* slot = armedHardpoint(attacker, entry.weaponType, entry.hardpointIndex);
  if(!slot)
    return false;
  const InstalledWeapon& weapon = slot->weapon;
  damageType = weapon.damageType;
  minDamage = weapon.damageMin;
  maxDamage = weapon.damageMax;
  // A laser hits twice as hard within its optimum distance; a missile reaches
  // only what is closer than its maximum range.
  bool optimum = static_cast<float>(weapon.optimumMin) <= distance && distance <= static_cast<float>(weapon.optimumMax);
  if(entry.weaponType == "laser" && optimum) {
    minDamage *= 2;
    maxDamage *= 2;
  }
  if(entry.weaponType == "missile" && !(distance < static_cast<float>(weapon.maxRange))) {
    minDamage = 0;
    maxDamage = 0;
  }
  return true;
}



void FireControl::rollVolleyDamageAtPlanet(const FireSource& source, PlanetTarget at)
{
  for(entryIndex = 0; entryIndex < static_cast<int>(volley.size()) && !bStop; ++entryIndex) {
    const HardpointEntry& entry = volley[static_cast<std::size_t>(entryIndex)];
    if(at == PlanetTarget::DefenseShot) {
      damageType = source.defense->damageType;
      minDamage = source.defense->minDamage;
      maxDamage = source.defense->maxDamage;
    } else {
      const WeaponSlot* slot = armedHardpoint(*source.pilot, entry.weaponType, entry.hardpointIndex);
      if(!slot)
        continue;
      damageType = slot->weapon.damageType;
      minDamage = slot->weapon.damageMin;
      maxDamage = slot->weapon.damageMax;
      if(entry.weaponType == "bomb")
        populationBonus = bombPopulationBonus(source.pilot->bombHolds[static_cast<std::size_t>(entry.hardpointIndex)].weight);
    }
    weaponDamage = static_cast<float>(rollDamage(minDamage, maxDamage));
    volleyDamage += weaponDamage;
    // No damage type acts on a planet: shields and defenses take the plain
    // roll, and a population, having no ship to burn, takes every type as
    // "null". The bomb's extra harm rides on every "null" hit after it.
    if((damageType == "null" || at == PlanetTarget::Population) && populationBonus != 0)
      volleyDamage += populationBonus;
  }
}
