// Turning rolled damage into changes of the target: the damage types acting
// on a ship, the volley's total spent on a ship's layers, a planetary shield,
// a defense or a population, and the effects that burn a ship turn by turn.

#include "combat/FireControl.h"

#include "combat/CombatMessages.h"
#include "combat/DamageTypes.h"
#include "pilots/Pilot.h"
#include "platform/Saturating.h"
#include "ui/Menu.h"
#include "world/Planet.h"

#include <algorithm>
#include <cstdint>

namespace {
// The turns a collapsed planetary shield stays down.
constexpr int SHIELD_DOWN_TURNS = 2;

// A ship's three layers, outermost first, with the messages each one's hits
// are told by. The hull is the last: it takes whatever reaches it.
struct ShipLayer {
  float (Ship::*points)() const;
  void (Ship::*modify)(float, const std::string&);
  void (*showDamage)(const FireSource&, const FireTarget&, bool, float);
  void (*showDamageSpill)(const FireSource&, const FireTarget&, bool, float, float);
  void (*showSuffered)(const FireTarget&, const std::string&, float);
  void (*showSufferedSpill)(const FireTarget&, const std::string&, float, float);
};

const ShipLayer LAYERS[] = {
  {&Ship::getSPoints, &Ship::modifySPoints, showShieldDamage, showShieldDamageSpill,
    showShieldDamageOverTime, showShieldDamageOverTimeSpill},
  {&Ship::getAPoints, &Ship::modifyAPoints, showArmorDamage, showArmorDamageSpill,
    showArmorDamageOverTime, showArmorDamageOverTimeSpill},
  {&Ship::getHPoints, &Ship::modifyHPoints, showHullDamage, nullptr, showHullDamageOverTime, nullptr},
};
constexpr std::size_t SHIELDS = 0;
constexpr std::size_t ARMOR = 1;
constexpr std::size_t HULL = 2;
}



Planet* FireControl::planetUnderFire(const FireTarget& target) const
{
  return targetPlanet ? targetPlanet : target.planet;
}



void FireControl::applyDamageType(const FireSource& source, const FireTarget& target)
{
  const DamageType& type = findDamageType(damageType);
  if(!target.pilot)
    return;
  switch(type.kind) {
  case DamageKind::Piercing: pierce(type, source, target); break;
  case DamageKind::Napalm:
  case DamageKind::Nanite: inflictEffect(type, source, target); break;
  case DamageKind::Emp: pulse(type, target); break;
  case DamageKind::None: break;
  }
}



// The roll leaves the volley and is driven through the layers at once. A
// layer stops the hit when the hit does not exceed it (a hit equal to the
// layer empties it); a layer already down lets the hit through whole. The
// bonus after the shields is taken off again once the armor is breached, and
// the bonus after the armor then raises what reaches the hull.
void FireControl::pierce(const DamageType& type, const FireSource& source, const FireTarget& target)
{
  Pilot& ship = *target.pilot;
  float hit = weaponDamage;
  volleyDamage -= hit;
  bool shown = false;
  float shieldBonus = 0;
  for(std::size_t i = SHIELDS; i <= HULL && hit > 0; ++i) {
    const ShipLayer& layer = LAYERS[i];
    float points = (ship.*layer.points)();
    if(points > 0) {
      shown = true;
      if(hit < points) {
        (ship.*layer.modify)(hit, "sub");
        layer.showSuffered(target, damageType, hit);
        break;
      }
      if(hit == points || i == HULL) {
        (ship.*layer.modify)(0, "set");
        layer.showSuffered(target, damageType, hit);
        if(i == HULL)
          bStop = true;
        break;
      }
      layer.showSufferedSpill(target, damageType, hit, hit - points);
      hit -= points;
      (ship.*layer.modify)(0, "set");
    }
    if(i == SHIELDS && type.shieldBonus > 0) {
      bonus = static_cast<float>(static_cast<double>(hit) * type.shieldBonus);
      showDamageBonusAlert(source, damageType, hit, hit + bonus);
      hit += bonus;
      shieldBonus = bonus;
      shown = true;
    }
    if(i == ARMOR) {
      hit = std::max(0.0f, hit - shieldBonus);
      if(type.armorBonus > 0 && hit > 0) {
        bonus = static_cast<float>(static_cast<double>(hit) * type.armorBonus);
        float raised = static_cast<float>(static_cast<double>(hit) * type.armorBonus + static_cast<double>(hit));
        showDamageBonusAlert(source, damageType, hit, raised);
        hit = raised;
        shown = true;
      }
    }
  }
  if(shown)
    clearScreen(true);
}



void FireControl::inflictEffect(const DamageType& type, const FireSource& source, const FireTarget& target)
{
  Pilot& ship = *target.pilot;
  float value = type.kind == DamageKind::Napalm
    ? static_cast<float>(static_cast<double>(weaponDamage) * type.effectFactor)
    : static_cast<float>(type.effectFactor);
  ship.addStatusEffect(type.turns, effectNameOf(type.kind), value);
  if(type.kind == DamageKind::Napalm)
    ship.statusEffects.back().targetLayer = "Armor";
  showDamageOverTimeInflicted(source, target, type.turns, damageType);
  clearScreen(true);
}



// An EM pulse gets through only to a ship whose shields are down. A ship
// already disabled is not pulsed again: a second pulse would bring its
// weapons back.
void FireControl::pulse(const DamageType& type, const FireTarget& target)
{
  Pilot& ship = *target.pilot;
  if(ship.getSPoints() > 0 || ship.bEmp || ship.getHPoints() <= 0)
    return;
  ship.applyEmp(type.turns);
  showEmpDisabled(target, type.turns);
  clearScreen(true);
}



void FireControl::reportShipDamage(const FireSource& source, const FireTarget& target, bool defenseShot)
{
  if(!target.pilot)
    return;
  Pilot& ship = *target.pilot;
  bool standing = ship.getHPoints() > 0;
  float damage = damageToApply;
  for(std::size_t i = SHIELDS; i <= HULL; ++i) {
    const ShipLayer& layer = LAYERS[i];
    float points = (ship.*layer.points)();
    if(points >= damage) {
      (ship.*layer.modify)(damage, "sub");
      layer.showDamage(source, target, defenseShot, damage);
      break;
    }
    if(i == HULL) {
      (ship.*layer.modify)(0, "set");
      layer.showDamage(source, target, defenseShot, damage);
      break;
    }
    if(points > 0) {
      layer.showDamageSpill(source, target, defenseShot, damage, damage - points);
      damage -= points;
    }
    (ship.*layer.modify)(0, "set");
  }
  // A damage type or an effect of this shot may have destroyed the ship
  // already (bStop); either way the destruction is told here, once.
  if(bStop || (standing && ship.getHPoints() <= 0)) {
    showShipDestroyed(source, target, defenseShot);
    bStop = true;
  }
  clearScreen(true);
}



void FireControl::reportShieldDamage(const FireSource& source, const FireTarget& target)
{
  Planet* planet = planetUnderFire(target);
  if(!target.shield || !planet)
    return;
  PlanetaryShield& shield = *target.shield;
  float damage = damageToApply;
  if(damage >= shield.strength) {
    shield.modifyStrength(0, "set");
    showPlanetShieldDamage(source, target, *planet, damage);
    shield.disabledTurns = SHIELD_DOWN_TURNS;
    shield.bDisabled = true;
    shield.bJustCollapsed = true;
    showPlanetShieldCollapsed(*planet, target, SHIELD_DOWN_TURNS);
  } else {
    shield.modifyStrength(damage, "sub");
    showPlanetShieldDamage(source, target, *planet, damage);
  }
  clearScreen(true);
}



void FireControl::reportDefenseDamage(const FireSource& source, const FireTarget& target)
{
  Planet* planet = planetUnderFire(target);
  if(!target.defense || !planet)
    return;
  PlanetaryDefense& defense = *target.defense;
  float damage = damageToApply;
  bool standing = defense.integrity > 0;
  showPlanetDefenseDamage(source, target, *planet, damage);
  if(damage >= defense.integrity) {
    // The maximum stays: the status screens show the wreck as 0 of it.
    defense.integrity = 0;
    // A defense already destroyed is not destroyed again.
    if(standing)
      showPlanetDefenseDestroyed(source, target, *planet);
  } else
    defense.modifyIntegrity(damage, "sub");
  clearScreen(true);
}



void FireControl::reportPopulationDamage(const FireSource& source, const FireTarget& target)
{
  if(!target.planet)
    return;
  Planet& planet = *target.planet;
  float damage = damageToApply;
  // The message tells the damage, not the number of people it removed.
  showPopulationKilled(source, target, damage);
  if(damage >= static_cast<float>(planet.getCurrentPop())) {
    planet.modifyCurrentPop(0, "set");
    showPopulationWiped(source, target);
  } else
    planet.modifyCurrentPop(saturatingCast<std::int64_t>(damage), "sub");
  clearScreen(true);
}



// Effects act once per volley the ship receives, before the volley's total
// is spent; one that destroys the ship leaves the others unresolved.
void FireControl::applyShipEffects(const FireTarget& target)
{
  std::vector<StatusEffect>& effects = target.pilot->statusEffects;
  for(entryIndex = 0; entryIndex < static_cast<int>(effects.size()) && !bStop; ++entryIndex) {
    if(effects[static_cast<std::size_t>(entryIndex)].turnsLeft <= 0)
      continue;
    applyStatusEffect(target, entryIndex);
    --effects[static_cast<std::size_t>(entryIndex)].turnsLeft;
  }
  target.pilot->purgeExpiredEffects();
}



void FireControl::applyStatusEffect(const FireTarget& target, int index)
{
  std::vector<StatusEffect>& effects = target.pilot->statusEffects;
  if(index < 0 || index >= static_cast<int>(effects.size()))
    return;
  StatusEffect& effect = effects[static_cast<std::size_t>(index)];
  effectValue = effect.value;
  effectName = effect.name;
  if(effectName == effectNameOf(DamageKind::Napalm))
    burnNapalm(target, effect);
  else if(effectName == effectNameOf(DamageKind::Nanite))
    eatWithNanites(target);
}



// Napalm burns the armor, then, once the armor is gone, the hull; in the
// turn the armor gives out, what is left of the burn reaches the hull once.
void FireControl::burnNapalm(const FireTarget& target, StatusEffect& effect)
{
  Pilot& ship = *target.pilot;
  float burn = effectValue;
  bool shown = false;
  if(effect.targetLayer == "Armor") {
    float armor = ship.getAPoints();
    if(armor > burn) {
      ship.modifyAPoints(burn, "sub");
      showArmorDamageOverTime(target, effectName, burn);
      clearScreen(true);
      return;
    }
    if(armor > 0) {
      if(burn > armor)
        showArmorDamageOverTimeSpill(target, effectName, burn, burn - armor);
      else
        showArmorDamageOverTime(target, effectName, burn);
      burn -= armor;
      ship.modifyAPoints(0, "set");
      shown = true;
    }
    effect.targetLayer = "Hull";
  }
  float hull = ship.getHPoints();
  if(effect.targetLayer == "Hull" && hull > 0 && burn > 0) {
    if(burn >= hull) {
      ship.modifyHPoints(0, "set");
      bStop = true;
    } else
      ship.modifyHPoints(burn, "sub");
    showHullDamageOverTime(target, effectName, burn);
    shown = true;
  }
  if(shown)
    clearScreen(true);
}



void FireControl::eatWithNanites(const FireTarget& target)
{
  Pilot& ship = *target.pilot;
  for(const ShipLayer& layer : LAYERS) {
    float points = (ship.*layer.points)();
    if(points <= 0)
      continue;
    float eaten = points * effectValue;
    layer.showSuffered(target, effectName, eaten);
    (ship.*layer.modify)(eaten, "sub");
    clearScreen(true);
  }
}



void FireControl::purgeDefenseEffects(const FireTarget& target)
{
  if(target.defense)
    target.defense->purgeExpiredEffects();
}
