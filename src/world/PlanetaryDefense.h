#pragma once

// A planetary defense: a gun emplacement of a planet that fires back at the
// player in a planetary battle. Made from an Equipment_Data row (ids 101 and
// up); the battle code reads and writes its integrity and state directly.

#include "data/DataStore.h"
#include "ships/StatusEffect.h"

#include <string>
#include <vector>

class PlanetaryDefense {
public:
  PlanetaryDefense() = default;

  // Takes name, damage type, levels, integrity, damage range and reward from
  // Equipment_Data row id. The effect list and the state are left as they are.
  void initFromEquipment(int id);

  // "add" / "sub" change the integrity; "set" sets both integrity and its
  // maximum; any other word changes nothing.
  void modifyIntegrity(float value, const std::string& op);
  // Drops every effect that has run out; returns how many are left.
  int purgeExpiredEffects();

  std::string getName() const { return name; }
  std::string getState() const { return state; }
  std::string getDamageType() const { return damageType; }
  int getEquipmentId() const { return equipmentId; }

public:
  std::vector<StatusEffect> statusEffects;  // no step of the game adds one yet
  int equipmentId = 0;                      // Equipment_Data ID (saved as PDID)
  float integrity = 0;                      // standing while above 0
  float maxIntegrity = 0;
  int minDamage = 0;
  int maxDamage = 0;
  std::string damageType;
  std::string name;                         // also its name in the turn order
  int technologyLevel = 0;
  int cexpReward = 0;                       // CEXP for destroying it
  std::string state;                        // "", "In Battle" or "Destroyed"
};

namespace defenses { extern DataStore gDataStore; }  // planetary defenses and shields
