#pragma once

// Pilots for the fire tests: named, with the layers given, armed by hand with
// weapons of a known damage range, so a test shows every number it relies on.

#include "pilots/Pilot.h"

#include <string>
#include <type_traits>
#include <vector>

inline Pilot makePilot(const std::string& name, float shields = 0, float armor = 0, float hull = 100)
{
  Pilot pilot;
  pilot.name = name;
  pilot.SPoints = pilot.MSPoints = shields;
  pilot.APoints = pilot.MAPoints = armor;
  pilot.HPoints = pilot.MHPoints = hull;
  return pilot;
}

// What a test weapon is made of; the rest stays as an empty hardpoint has it.
struct TestWeapon {
  std::string kind = "rail";   // "laser", "missile", "bomb", "rail" or "heavy"
  int damageMin = 0;
  int damageMax = 0;
  std::string damageType = "null";
  std::string name = "Test Gun";
  int optimumMin = 0;
  int optimumMax = 0;
  int maxRange = 0;
  int weight = 0;              // bombs only
};

namespace detail {
template <class Slot>
int appendHardpoint(std::vector<Slot>& slots, int& count, int& used, const TestWeapon& made)
{
  int index = static_cast<int>(slots.size());
  Slot slot(index, made.kind);
  slot.weapon.name = made.name;
  slot.weapon.damageMin = made.damageMin;
  slot.weapon.damageMax = made.damageMax;
  slot.weapon.damageType = made.damageType;
  slot.weapon.optimumMin = made.optimumMin;
  slot.weapon.optimumMax = made.optimumMax;
  slot.weapon.maxRange = made.maxRange;
  if constexpr(std::is_same_v<Slot, BombHold>)
    slot.weight = made.weight;
  slots.push_back(slot);
  ++count;
  if(slot.weapon.isArmed())
    ++used;
  return index;
}
}

// Appends a hardpoint of the weapon's kind holding it (counted as used unless
// it is the empty hardpoint's weapon) and returns its index within the kind.
inline int arm(Ship& ship, const TestWeapon& made)
{
  if(made.kind == "laser")
    return detail::appendHardpoint(ship.laserBanks, ship.LB, ship.ULB, made);
  if(made.kind == "missile")
    return detail::appendHardpoint(ship.missileTurrets, ship.MT, ship.UMT, made);
  if(made.kind == "bomb")
    return detail::appendHardpoint(ship.bombHolds, ship.BH, ship.UBH, made);
  if(made.kind == "heavy")
    return detail::appendHardpoint(ship.heavyWeaponsBays, ship.HWB, ship.UHWB, made);
  return detail::appendHardpoint(ship.railgunMounts, ship.RM, ship.URM, made);
}

// Appends an empty hardpoint of a kind, as a ship's unused ones are.
inline void addEmptyHardpoint(Ship& ship, const std::string& kind)
{
  arm(ship, {.kind = kind, .name = EMPTY_WEAPON_NAME});
}

// Puts the entries into slot 9 and fires from it.
inline void loadTemporarySpread(Ship& ship, const std::vector<HardpointEntry>& entries)
{
  ship.spreads[SPREAD_SLOTS - 1] = entries;
  ship.spreadInUse = SPREAD_SLOTS;
}

// Arms the ship with one weapon and makes it the whole of slot 9.
inline void armAlone(Ship& ship, const TestWeapon& made)
{
  loadTemporarySpread(ship, {{arm(ship, made), made.kind}});
}

// The sentences printed, one per element: the empty lines after each and the
// pauses between the steps left out.
inline std::vector<std::string> sentences(const std::string& output)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while(start < output.size()) {
    std::size_t end = output.find('\n', start);
    if(end == std::string::npos)
      end = output.size();
    std::string line = output.substr(start, end - start);
    if(!line.empty() && line != "Press Enter to continue . . .")
      lines.push_back(line);
    start = end + 1;
  }
  return lines;
}
