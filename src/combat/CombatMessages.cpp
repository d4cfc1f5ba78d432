/*
 * Builds each battle sentence from the names of attacker and target plus formatted figures, and
 * sends it to standard output through one helper. The name helpers accept a source or target with
 * null members and give an empty name, so the sentence still prints. Two shared openings serve
 * direct hits and damage from types and effects; the spill variants append a second sentence.
 * Nothing here changes a ship or a planet, so the figures are whatever the caller worked out.
 */
#include "combat/CombatMessages.h"

#include "pilots/Pilot.h"
#include "world/Planet.h"
#include "world/PlanetaryDefense.h"
#include "world/PlanetaryShield.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace {
// Every message is one line followed by an empty one.
void say(const std::string& line)
{
  std::cout << line << "\n\n";
}

// Fixed notation keeps large values out of exponent form: 12.5 gives 12.50 and 1500000 gives
// 1500000.00. Using a separate stream leaves the formatting state of std::cout untouched.
std::string figure(float value)
{
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << value;
  return text.str();
}

// A shot flagged as a defense's falls back to the pilot when the source holds no defense; a source
// with neither gives an empty name.
std::string attackerName(const FireSource& source, bool defenseShot)
{
  if((defenseShot || !source.pilot) && source.defense)
    return source.defense->name;
  return source.pilot ? source.pilot->name : std::string();
}

std::string targetName(const FireTarget& target)
{
  return target.pilot ? target.pilot->name : std::string();
}

std::string shieldName(const FireTarget& target)
{
  return target.shield ? target.shield->name : std::string();
}

std::string defenseName(const FireTarget& target)
{
  return target.defense ? target.defense->name : std::string();
}

std::string planetName(const FireTarget& target)
{
  return target.planet ? target.planet->Name : std::string();
}

// "A has done D damage to T's <layer>."
std::string hasDone(const FireSource& source, const FireTarget& target, bool defenseShot, float d,
  const std::string& layer)
{
  return attackerName(source, defenseShot) + " has done " + figure(d) + " damage to " + targetName(target)
    + "'s " + layer + ".";
}

// "T has suffered X damage to their <layer> caused by type."
std::string hasSuffered(const FireTarget& target, const std::string& type, float x, const std::string& layer)
{
  return targetName(target) + " has suffered " + figure(x) + " damage to their " + layer + " caused by " + type + ".";
}
}



void showShieldDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d)
{
  say(hasDone(source, target, defenseShot, d, "shields"));
}



// d is the whole hit, not the part the shields absorbed, and s is the rest. In reportShipDamage,
// 50 damage against 30 shield points prints 50.00, then 20.00 spilled.
void showShieldDamageSpill(const FireSource& source, const FireTarget& target, bool defenseShot, float d, float s)
{
  say(hasDone(source, target, defenseShot, d, "shields") + "  " + figure(s) + " damage has spilled over onto "
    + targetName(target) + "'s armor.");
}



void showArmorDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d)
{
  say(hasDone(source, target, defenseShot, d, "armor"));
}



// Here d is what reached the armor. If 20 is left after the shields and the armor has 5 points,
// this prints 20.00, then 15.00 spilled onto the hull.
void showArmorDamageSpill(const FireSource& source, const FireTarget& target, bool defenseShot, float d, float s)
{
  say(hasDone(source, target, defenseShot, d, "armor") + "  " + figure(s) + " damage has spilled over onto "
    + targetName(target) + "'s hull.");
}



void showHullDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d)
{
  say(hasDone(source, target, defenseShot, d, "hull"));
}



void showShipDestroyed(const FireSource& source, const FireTarget& target, bool defenseShot)
{
  say(attackerName(source, defenseShot) + " has destroyed " + targetName(target) + "'s ship! ");
}



// The caller passes the planet it found with planetUnderFire, so the sentence does not depend on
// target.planet being set.
void showPlanetShieldDamage(const FireSource& source, const FireTarget& target, const Planet& planet, float d)
{
  say(attackerName(source, false) + " has done " + figure(d) + " damage to " + planet.Name + "'s "
    + shieldName(target) + " planetary shield system.");
}



void showPlanetDefenseDamage(const FireSource& source, const FireTarget& target, const Planet& planet, float d)
{
  say(attackerName(source, false) + " has done " + figure(d) + " damage to " + planet.Name + "'s "
    + defenseName(target) + " planetary defense system.");
}



void showPlanetDefenseDestroyed(const FireSource& source, const FireTarget& target, const Planet& planet)
{
  say(attackerName(source, false) + " has destroyed " + planet.Name + "'s " + defenseName(target)
    + " planetary defense system!");
}



// The planet's name comes from the target here, so a null planet prints as an empty name. When the
// damage covers the whole population, reportPopulationDamage follows this with
// showPopulationWiped.
void showPopulationKilled(const FireSource& source, const FireTarget& target, float d)
{
  say(attackerName(source, false) + " has killed " + figure(d) + " of " + planetName(target) + "'s population.");
}



void showPopulationWiped(const FireSource& source, const FireTarget& target)
{
  say(attackerName(source, false) + " has wiped " + planetName(target) + " of inhabitants.");
}



void showPlanetShieldCollapsed(const Planet& planet, const FireTarget& target, int turns)
{
  say(planet.Name + "'s " + shieldName(target) + " planetary shield system has collapsed and will not regenerate for "
    + std::to_string(turns) + " turn(s).");
}



void showDamageOverTimeInflicted(const FireSource& source, const FireTarget& target, int turns, const std::string& type)
{
  say(attackerName(source, false) + "  has inflicted " + targetName(target) + " with " + type
    + " damage for the next " + std::to_string(turns) + "turn(s).");
}



void showShieldDamageOverTime(const FireTarget& target, const std::string& type, float x)
{
  say(hasSuffered(target, type, x, "shields"));
}



// pierce calls this before it reduces the hit, so 12 against 10 shield points prints 12.00 and
// 2.00.
void showShieldDamageOverTimeSpill(const FireTarget& target, const std::string& type, float x, float y)
{
  say(hasSuffered(target, type, x, "shields") + "  " + figure(y) + " damage has spilled over onto their armor.");
}



void showArmorDamageOverTime(const FireTarget& target, const std::string& type, float x)
{
  say(hasSuffered(target, type, x, "armor"));
}



// Both pierce and burnNapalm use this: a burn of 8 on 3 armor points prints 8.00 and 5.00.
void showArmorDamageOverTimeSpill(const FireTarget& target, const std::string& type, float x, float y)
{
  say(hasSuffered(target, type, x, "armor") + "  " + figure(y) + " damage has spilled over onto their hull.");
}



void showHullDamageOverTime(const FireTarget& target, const std::string& type, float x)
{
  say(hasSuffered(target, type, x, "hull"));
}



// One piercing hit can print this twice, once past the shields and once past the armor. A hit of
// 20 with a bonus factor of 0.25 gives x 20.00 and y 25.00.
void showDamageBonusAlert(const FireSource& source, const std::string& type, float x, float y)
{
  say("ALERT: Damage from " + attackerName(source, false) + " has increased from " + figure(x) + "to " + figure(y)
    + " due to damage bonuses associated with " + type + " type damage.");
}



void showEmpDisabled(const FireTarget& target, int turns)
{
  say("An EM pulse has disabled " + targetName(target) + "'s ship for " + std::to_string(turns) + " turn(s).");
}



// The parameter hides the helper function of the same name, so in this body shieldName is the text
// passed in.
void showShieldReactivated(const Planet& planet, const std::string& shieldName)
{
  say(planet.Name + "'s planetary shield system, " + shieldName + ", has reactivated.");
}



void showAttackMissed(const PlanetaryDefense& defense)
{
  say(defense.name + "'s attack missed!");
}
