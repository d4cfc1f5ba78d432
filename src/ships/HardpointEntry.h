#pragma once

// One entry of a weapon spread: which hardpoint fires. A volley is a list of
// these; the hardpoint is found again by its kind text and its index.

#include <string>

struct HardpointEntry {
  int hardpointIndex = 0;      // position within its kind's list, from 0
  std::string weaponType;      // "laser", "missile", "bomb", "rail" or "heavy"
};
