#pragma once

// The sentences a battle prints for each hit, spill-over, destruction, effect
// and bonus. Each prints its line and then an empty line; none reads or
// pauses: the caller pauses and clears the screen. Damage figures print with
// two decimals, turn counts as whole numbers, type names as they are.
//
// The attacker is the firing pilot, or the firing defense when defenseShot is
// set (for the messages that take it, and whenever the source has no pilot);
// the target is the target pilot, or the shield, defense or planet the
// message names.

#include "combat/FireTargets.h"

#include <string>

// A ship hit by a volley's total.
void showShieldDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d);
void showShieldDamageSpill(const FireSource& source, const FireTarget& target, bool defenseShot, float d, float s);
void showArmorDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d);
void showArmorDamageSpill(const FireSource& source, const FireTarget& target, bool defenseShot, float d, float s);
void showHullDamage(const FireSource& source, const FireTarget& target, bool defenseShot, float d);
void showShipDestroyed(const FireSource& source, const FireTarget& target, bool defenseShot);

// A planet under fire.
void showPlanetShieldDamage(const FireSource& source, const FireTarget& target, const Planet& planet, float d);
void showPlanetDefenseDamage(const FireSource& source, const FireTarget& target, const Planet& planet, float d);
void showPlanetDefenseDestroyed(const FireSource& source, const FireTarget& target, const Planet& planet);
// The planet is the target's.
void showPopulationKilled(const FireSource& source, const FireTarget& target, float d);
void showPopulationWiped(const FireSource& source, const FireTarget& target);
void showPlanetShieldCollapsed(const Planet& planet, const FireTarget& target, int turns);

// Damage types and the effects they leave: type is the damage type or the
// effect's name.
void showDamageOverTimeInflicted(const FireSource& source, const FireTarget& target, int turns, const std::string& type);
void showShieldDamageOverTime(const FireTarget& target, const std::string& type, float x);
void showShieldDamageOverTimeSpill(const FireTarget& target, const std::string& type, float x, float y);
void showArmorDamageOverTime(const FireTarget& target, const std::string& type, float x);
void showArmorDamageOverTimeSpill(const FireTarget& target, const std::string& type, float x, float y);
void showHullDamageOverTime(const FireTarget& target, const std::string& type, float x);
// x is the damage before the bonus, y the raised damage.
void showDamageBonusAlert(const FireSource& source, const std::string& type, float x, float y);
void showEmpDisabled(const FireTarget& target, int turns);

// The planetary battle's own.
void showShieldReactivated(const Planet& planet, const std::string& shieldName);
void showAttackMissed(const PlanetaryDefense& defense);
