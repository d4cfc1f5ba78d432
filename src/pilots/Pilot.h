#pragma once

// Pilot: everyone who flies a ship, the captain, his wingmen, opponents and
// their escorts. The pilot is his ship first, so every ship operation works
// on a pilot directly, followed by the person's texts, his resources and the
// clone found for him at his death.

#include "ships/Ship.h"

#include <cstdint>
#include <string>

struct Pilot : Ship {
  // The pilot's own name and rank; these hide the ship's getName and
  // setName, which stay reachable as Ship::getName and Ship::setName.
  std::string getName() const { return name; }
  void setName(const std::string& text) { name = text; }
  std::string getRank() const { return rank; }
  void setRank(const std::string& text) { rank = text; }
  std::string getBattleStatus() const { return battleStatus; }
  void setBattleStatus(const std::string& text) { battleStatus = text; }

  // The damage path: each takes the amount off the ship's layer through
  // "sub", with no floor at 0.
  void reduceSPoints(float amount) { modifySPoints(amount, "sub"); }
  void reduceAPoints(float amount) { modifyAPoints(amount, "sub"); }
  void reduceHPoints(float amount) { modifyHPoints(amount, "sub"); }

public:
  std::string name;
  std::string rank;               // the player's is "Private"; an opponent's a Rank_Data text
  std::string affiliation;        // the faction the pilot flies for
  std::string battleStatus;       // "In Battle", "Retreated", "Surrendered", "Captured", "Destroyed"
  // Resource counters; they may go below 0 (callers test what is affordable).
  std::int32_t Xarn = 0;
  std::int32_t Rubies = 0;
  std::int32_t Diamonds = 0;
  std::int32_t Draconic = 0;
  std::int32_t Lithium = 0;
  std::int32_t Uranium = 0;
  std::int32_t Plutonium = 0;
  std::int32_t Platinum = 0;
  std::int32_t Nuclear_Waste = 0;
  // The clone found at the captain's death.
  std::int32_t cloneStationIndex = 0;  // index in the world's station list
  std::int32_t cloneItemIndex = 0;     // index in that station's storage
  std::int32_t cloneId = 0;            // the clone's Equipment_Data ID
};
