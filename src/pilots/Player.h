#pragma once

// Player: the captain (gPlayer) and each of his wingmen. Besides the pilot it
// keeps the missions, the standing with each faction, the wingmen, the kill
// counters and the experience. Every member of the wingmen is a whole Player,
// so a copy of the captain copies every wingman with his own ship and cargo.

#include "data/DataStore.h"
#include "pilots/Mission.h"
#include "pilots/Pilot.h"
#include "pilots/Relationship.h"
#include "ui/Menu.h"

#include <cstdint>
#include <string>
#include <vector>

struct Player : Pilot {
  Player();

  int getCexpLvl() const { return CEXPLvl; }
  // Changes this record's level by the operation word (loading sets the
  // level of the captain and of each wingman this way); no level step.
  void changeCexpLvl(int amount, const std::string& op);
  // Appends a copy; callers look the faction up by name first.
  void addRelationship(const Relationship& relationship);

public:
  std::vector<Mission> activeMissions;      // accepted, not yet completed
  std::vector<Mission> completedMissions;   // in the order completed or loaded
  std::vector<Relationship> relationships;  // at most one per faction
  std::vector<Player> wingmen;              // only loading fills it
  std::int32_t Planets_Destroyed = 0;
  // Ships destroyed, by class: Frigate, Destroyer, Cruiser, Battle Cruiser,
  // Battleship, Mothership, Titan.
  std::int32_t FKills = 0;
  std::int32_t DKills = 0;
  std::int32_t CKills = 0;
  std::int32_t BCKills = 0;
  std::int32_t BKills = 0;
  std::int32_t MKills = 0;
  std::int32_t TKills = 0;
  std::int32_t CEXPLvl = 0;       // 0 until the first level step; a new captain starts at 1
  std::int32_t CEXP = 0;          // running total, never reset by a level step
  std::int32_t CEXPTNL = 0;       // the CEXP total at which the next level begins
  std::int32_t bountyCount = 0;
  std::string cloneStationName;
};

extern Player gPlayer;                                  // the captain; a new game or a load fills it
namespace player { extern DataStore gDataStore; }       // missions accepted, opponents, loot
namespace player { extern Menu gMenu; }                 // the new captain's picks, clone search
