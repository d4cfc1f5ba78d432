/*
 * Keeps the damage types in one constant table, read whole as a span or searched by name, and maps
 * a kind to its lasting effect's label.
 */
#include "combat/DamageTypes.h"

#include <algorithm>
#include <iterator>

namespace {
// Row 0 must stay the null type, because findDamageType falls back to it by position; omitted
// fields take the struct's defaults.
const DamageType TYPES[] = {
  {.name = "null", .kind = DamageKind::None},
  {.name = "piercing1", .kind = DamageKind::Piercing, .shieldBonus = 0.25},
  {.name = "piercing2", .kind = DamageKind::Piercing, .armorBonus = 0.40},
  {.name = "piercing3", .kind = DamageKind::Piercing, .shieldBonus = 0.58, .armorBonus = 0.45},
  {.name = "napalm1", .kind = DamageKind::Napalm, .effectFactor = 0.15, .turns = 2},
  {.name = "napalm2", .kind = DamageKind::Napalm, .effectFactor = 0.28, .turns = 4},
  {.name = "napalm3", .kind = DamageKind::Napalm, .effectFactor = 0.46, .turns = 6},
  {.name = "nanite1", .kind = DamageKind::Nanite, .effectFactor = 0.95, .turns = 2},
  {.name = "nanite2", .kind = DamageKind::Nanite, .effectFactor = 0.92, .turns = 4},
  {.name = "nanite3", .kind = DamageKind::Nanite, .effectFactor = 0.85, .turns = 8},
  {.name = "emp1", .kind = DamageKind::Emp, .turns = 1},
  {.name = "emp2", .kind = DamageKind::Emp, .turns = 3},
  {.name = "emp3", .kind = DamageKind::Emp, .turns = 7},
};
}



std::span<const DamageType> allDamageTypes()
{
  // The span views the static table without copying it, so it stays valid after the return.
  return TYPES;
}



const DamageType& findDamageType(const std::string& name)
{
  // This compares characters, not pointers, and case counts: "Emp1" does not find "emp1".
  auto found = std::find_if(std::begin(TYPES), std::end(TYPES),
    [&name](const DamageType& type) { return name == type.name; });
  return found == std::end(TYPES) ? TYPES[0] : *found;
}



const char* effectNameOf(DamageKind kind)
{
  if(kind == DamageKind::Napalm)
    return "Napalm";
  if(kind == DamageKind::Nanite)
    return "Nanite";
  // Empty rather than null, so the result can still be read as text.
  return "";
}
