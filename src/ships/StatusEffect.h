#pragma once

// A timed effect burning a ship (or a planetary defense) after a napalm or
// nanite hit. The damage application sets what it does each turn and counts
// it down; an effect with no turns left is purged.

#include <string>

struct StatusEffect {
  StatusEffect() = default;
  StatusEffect(int turns, const std::string& name, float value)
    : value(value), turnsLeft(turns), name(name) {}

  const std::string& getName() const { return name; }
  const std::string& getTargetLayer() const { return targetLayer; }

  float value = 0;             // "Napalm": damage per turn; "Nanite": fraction of each layer removed
  int turnsLeft = 0;           // 0 = expired
  std::string name;            // "Napalm" or "Nanite"
  std::string targetLayer;     // "Armor", then "Hull"; empty until the damage application sets it
};
