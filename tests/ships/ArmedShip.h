#pragma once

// Ships armed by weapon name alone, for the spread and volley tests: no
// reference rows are read. An empty name leaves that hardpoint empty.

#include "ships/Ship.h"

#include <string>
#include <vector>

struct Arms {
  std::vector<std::string> lasers = {};
  std::vector<std::string> missiles = {};
  std::vector<std::string> bombs = {};
  std::vector<std::string> rails = {};
  std::vector<std::string> heavies = {};
};

namespace armed_ship_detail {
template <class Slot>
int arm(std::vector<Slot>& slots, const std::vector<std::string>& names)
{
  int armed = 0;
  for(std::size_t i = 0; i < names.size() && i < slots.size(); ++i)
    if(!names[i].empty()) {
      slots[i].weapon.name = names[i];
      ++armed;
    }
  return armed;
}
}

// One hardpoint per name, each kind's used count the number of names given.
inline Ship armedShip(const Arms& arms)
{
  Ship ship;
  ship.LB = static_cast<int>(arms.lasers.size());
  ship.MT = static_cast<int>(arms.missiles.size());
  ship.BH = static_cast<int>(arms.bombs.size());
  ship.RM = static_cast<int>(arms.rails.size());
  ship.HWB = static_cast<int>(arms.heavies.size());
  ship.buildHardpoints();
  using armed_ship_detail::arm;
  ship.ULB = arm(ship.laserBanks, arms.lasers);
  ship.UMT = arm(ship.missileTurrets, arms.missiles);
  ship.UBH = arm(ship.bombHolds, arms.bombs);
  ship.URM = arm(ship.railgunMounts, arms.rails);
  ship.UHWB = arm(ship.heavyWeaponsBays, arms.heavies);
  return ship;
}

// A spread written as "laser 0, rail 1" for readable expectations.
inline std::string describe(const std::vector<HardpointEntry>& spread)
{
  std::string text;
  for(const HardpointEntry& entry : spread)
    text += (text.empty() ? "" : ", ") + entry.weaponType + " " + std::to_string(entry.hardpointIndex);
  return text;
}
