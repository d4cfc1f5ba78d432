#pragma once

// The fire controller: every shot of a battle goes through the one instance,
// gFireControl. A battle or an AI decision sets the fire mode and lets the
// attacker's spread builder fill a spread slot; an entry point then copies
// that spread into the volley, rolls each entry's damage (with the distance
// rules against ships), runs each entry's damage type, applies the total to
// the target's layers and reports every hit. The damage types are data: one
// table says what each type does, so a new type is a new row.

#include "combat/FireTargets.h"
#include "ships/HardpointEntry.h"

#include <string>
#include <vector>

class Planet;
class PlanetaryDefense;
class PlanetaryShield;
struct DamageType;
struct Pilot;
struct Ship;
struct StatusEffect;

class FireControl {
public:
  // --- Entry points ---
  // A pilot fires the spread its fire mode chose at a ship.
  void fireAtShip(Pilot& attacker, Pilot& target);
  // ... at a planetary shield, a planetary defense, or the population.
  void fireAtPlanetShield(Pilot& attacker, PlanetaryShield& shield, Planet& planet);
  void fireAtPlanetDefense(Pilot& attacker, PlanetaryDefense& defense, Planet& planet);
  void bombPlanet(Pilot& attacker, Planet& planet);
  // A planetary defense's one shot at a ship.
  void fireDefenseShot(PlanetaryDefense& defense, Pilot& target);
  // fireMode = "allout", "spread", "wsystem" or "single" for the first flag
  // set, in that order; no flag set leaves it unchanged.
  void setFireMode(bool allout, bool spread, bool wsystem, bool single);

  // The planetary battle fires these directly, after setting targetPlanet.
  void resolveShieldVolley(const FireSource& source, const FireTarget& target);
  void resolveBombVolley(const FireSource& source, const FireTarget& target);

  // --- Damage application ---
  // The damage type of the entry being resolved (damageType, roll in
  // weaponDamage) acts on the target ship.
  void applyDamageType(const FireSource& source, const FireTarget& target);
  // damageToApply goes into the target's layers, each layer spilling what it
  // cannot take onto the next, with a message for each. The ship's
  // destruction is told once, by the shot that brings its hull to 0 or below.
  void reportShipDamage(const FireSource& source, const FireTarget& target, bool defenseShot);
  // damageToApply at the shield (which collapses for 2 turns when the damage
  // reaches its strength), the defense (destroyed when it reaches its
  // integrity; its maximum stays) or the population (wiped out when it
  // reaches it).
  void reportShieldDamage(const FireSource& source, const FireTarget& target);
  void reportDefenseDamage(const FireSource& source, const FireTarget& target);
  void reportPopulationDamage(const FireSource& source, const FireTarget& target);
  // Every effect burning the target ship with turns left acts once and loses
  // a turn; the spent ones are then removed.
  void applyShipEffects(const FireTarget& target);
  void applyStatusEffect(const FireTarget& target, int index);
  // A defense's effects are only purged: nothing burns a defense.
  void purgeDefenseEffects(const FireTarget& target);

public:
  std::vector<HardpointEntry> volley;  // the entries being fired now
  float volleyDamage = 0;              // running total of the volley's rolls
  float bonus = 0;                     // the last damage-type bonus
  float damageToApply = 0;             // what the report step applies
  float weaponDamage = 0;              // the roll of the entry being resolved
  float effectValue = 0;               // the status effect being run
  int entryIndex = 0;
  int minDamage = 0;
  int maxDamage = 0;
  int spreadSlot = 0;                  // the attacker's spreadInUse when the volley was built
  std::string damageType;              // of the entry being resolved
  std::string effectName;              // "Napalm" or "Nanite"
  std::string fireMode;                // "allout", "spread", "wsystem" or "single"; empty at start
  bool bStop = false;                  // the target ship is destroyed: the rest of the volley is not resolved
  float distance = 0;                  // attacker to target ship, rounded to two decimals
  float populationBonus = 0;           // extra population damage of the bomb entry being resolved
  Planet* targetPlanet = nullptr;      // the planet under fire; null outside a planetary shot
  // Work values of the battle placement.
  int placementIndex = 0;
  int placementBase[3] = {0, 0, 0};
  int placementSpread[3] = {0, 0, 0};

private:
  // What a volley at a planet hits.
  enum class PlanetTarget { Shield, Defense, Population, DefenseShot };

  // The volley: the entries of the attacker's spread the fire mode names,
  // or the one entry of a defense's shot.
  void buildVolley(const Ship& attacker);
  void buildDefenseVolley();
  void resetVolleyDamage();
  // The volley at a ship, a pilot's or a defense's: rolled, the ship's
  // effects run, the total spent, and bStop cleared.
  void fireShipVolley(const FireSource& source, const FireTarget& target, bool defenseShot);
  // The attacker's volley at a planet: built, rolled, spent on what `at`
  // names, and the planetary shot ended (targetPlanet and bStop cleared).
  void firePlanetVolley(const FireSource& source, const FireTarget& target, PlanetTarget at);
  // The rolls of the volley's entries, against a ship (with the distance
  // rules) and at a planet.
  void rollVolleyDamage(const FireSource& source, const FireTarget& target);
  void rollVolleyDamageAtPlanet(const FireSource& source, PlanetTarget at);
  // Sets damageType and the damage range of an entry fired at a ship; false
  // when the entry has no weapon to fire there.
  bool takeRangeAtShip(const Ship& attacker, const HardpointEntry& entry);
  // The kinds of damage type, and the effects they leave.
  void pierce(const DamageType& type, const FireSource& source, const FireTarget& target);
  void inflictEffect(const DamageType& type, const FireSource& source, const FireTarget& target);
  void pulse(const DamageType& type, const FireTarget& target);
  void burnNapalm(const FireTarget& target, StatusEffect& effect);
  void eatWithNanites(const FireTarget& target);
  // The planet the shield or defense under fire belongs to.
  Planet* planetUnderFire(const FireTarget& target) const;
};

extern FireControl gFireControl;  // every shot of a battle
