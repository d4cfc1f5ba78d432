#pragma once

// What a weapon's damage type does beyond its roll. The types are data: one
// row per type names its kind and the numbers the kind works with, so the
// damage application has one path per kind and a new type is a new row.

#include <span>
#include <string>

enum class DamageKind {
  None,      // the roll stays in the volley total and does nothing more
  Piercing,  // the roll leaves the volley and is driven through the layers at once
  Napalm,    // the roll stays; the target burns for a number of turns
  Nanite,    // the roll stays; each turn a share of every layer is eaten away
  Emp        // the roll stays; a ship without shields is disabled for a number of turns
};

struct DamageType {
  const char* name;           // the Weapon_Data text, matched exactly
  DamageKind kind;
  // Piercing: the share of the roll added once the shields are breached (and
  // taken off again once the armor is), and the share added after the armor.
  double shieldBonus = 0;
  double armorBonus = 0;
  // Napalm: the share of the roll burnt per turn. Nanite: the share of every
  // layer eaten per turn.
  double effectFactor = 0;
  // Napalm and nanite: the turns the effect lasts. EMP: the turns the ship is disabled.
  int turns = 0;
};

// Every type, "null" first.
std::span<const DamageType> allDamageTypes();

// The row of the type named `name`; any text that names no type (including
// "null" and the empty text) gives the row of "null", which does nothing more.
const DamageType& findDamageType(const std::string& name);

// The name of the status effect a kind leaves on its target: "Napalm" or
// "Nanite"; empty for the other kinds.
const char* effectNameOf(DamageKind kind);
