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
int appendArmed(std::vector<Slot>& slots, const TestWeapon& spec)
{
  int index = static_cast<int>(slots.size());
  Slot slot(index, spec.kind);
  slot.weapon.name = spec.name;
  slot.weapon.damageMin = spec.damageMin;
  slot.weapon.damageMax = spec.damageMax;
  slot.weapon.damageType = spec.damageType;
  slot.weapon.optimumMin = spec.optimumMin;
  slot.weapon.optimumMax = spec.optimumMax;
  slot.weapon.maxRange = spec.maxRange;
  if constexpr(std::is_same_v<Slot, BombHold>)
    slot.weight = spec.weight;
  slots.push_back(slot);
  return index;
}
}

// Appends a hardpoint of the weapon's kind holding it, counts it as used and
// returns its index within the kind.
inline int arm(Ship& ship, const TestWeapon& spec)
{
  if(spec.kind == "laser") {
    ++ship.LB, ++ship.ULB;
    return detail::appendArmed(ship.laserBanks, spec);
  }
  if(spec.kind == "missile") {
    ++ship.MT, ++ship.UMT;
    return detail::appendArmed(ship.missileTurrets, spec);
  }
  if(spec.kind == "bomb") {
    ++ship.BH, ++ship.UBH;
    return detail::appendArmed(ship.bombHolds, spec);
  }
  if(spec.kind == "heavy") {
    ++ship.HWB, ++ship.UHWB;
    return detail::appendArmed(ship.heavyWeaponsBays, spec);
  }
  ++ship.RM, ++ship.URM;
  return detail::appendArmed(ship.railgunMounts, spec);
}

// Appends an empty hardpoint of a kind, as a ship's unused ones are.
inline void addEmptyHardpoint(Ship& ship, const std::string& kind)
{
  TestWeapon empty{.kind = kind, .name = EMPTY_WEAPON_NAME};
  arm(ship, empty);
  if(kind == "laser") --ship.ULB;
  else if(kind == "missile") --ship.UMT;
  else if(kind == "bomb") --ship.UBH;
  else if(kind == "heavy") --ship.UHWB;
  else --ship.URM;
}

// Puts the entries into slot 9 and fires from it.
inline void loadTemporarySpread(Ship& ship, const std::vector<HardpointEntry>& entries)
{
  ship.spreads[SPREAD_SLOTS - 1] = entries;
  ship.spreadInUse = SPREAD_SLOTS;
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
