#pragma once

// A planetary shield: the barrier a planet raises in a planetary battle, which
// must be broken before its defenses and population can be hit. Made from an
// Equipment_Data row (ids 1 to 18); the battle code changes its fields.

#include <string>

class PlanetaryShield {
public:
  // Takes name, level, strength, maximum and regeneration from Equipment_Data
  // row id; the shield starts up (not disabled).
  void initFromEquipment(int id);

  // "add" / "sub" / "set" on the strength; any other word changes nothing.
  void modifyStrength(float value, const std::string& op);

  std::string getName() const { return name; }
  int getId() const { return equipmentId; }

public:
  int equipmentId = 0;          // Equipment_Data ID (saved as MID)
  std::string name;
  float strength = 0;
  float maxStrength = 0;
  float regenerationRate = 0;   // regained at each shield upkeep of a battle
  int technologyLevel = 0;
  int disabledTurns = 0;        // upkeeps a collapsed shield stays down
  bool bDisabled = false;       // collapsed and down
  bool bJustCollapsed = false;  // collapsed this turn; cleared by the next upkeep
};
