#pragma once

// The game state: global objects that live for the whole run. They are all
// defined in Globals.cpp, in one translation unit, so they are built in the
// order listed there and destroyed in the reverse order after main returns.
// Nothing rebuilds them: a new game or a load writes into the existing ones.
//
// Each module that reads reference rows has its own DataStore, and each that
// shows screens its own Menu, named gDataStore and gMenu inside the module's
// namespace, so no module sees another's cursors, answers or flags.

#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "data/Database.h"
#include "data/DataStore.h"
#include "pilots/Mission.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "pilots/Relationship.h"
#include "ui/Menu.h"
#include "world/NameParts.h"
#include "world/World.h"

#include <array>
#include <string>
#include <vector>

namespace belts { extern DataStore gDataStore; }        // asteroid generation
namespace battle { extern Menu gMenu; }                 // battle and fire screens
extern Database gDatabase;                              // reference reads, load and save
namespace defenses { extern DataStore gDataStore; }     // planetary defenses and shields
namespace player { extern DataStore gDataStore; }       // missions accepted, opponents, loot
namespace player { extern Menu gMenu; }                 // the new captain's picks, clone search
extern Mission gBlankMission;                           // copied for each mission taken
extern Relationship gBlankRelationship;                 // copied for each faction met
extern NameParts gNameParts;                            // the name generator's working store
namespace world { extern DataStore gDataStore; }        // planet names, market, offices
namespace world { extern Menu gMenu; }                  // travel lists, orbit, station screens
extern World gWorld;                                    // planets, stations, travel slots
extern Player gPlayer;                                  // the captain; a new game or a load fills it
extern Opponent gOpponent;                              // the opponent of the current battle
extern BattleState gBattleState;                        // the battle being fought
extern FireControl gFireControl;                        // every shot of a battle
namespace mainmenu { extern Menu gMenu; }               // main and game menus
extern Database gSaveProbeDatabase;                     // "Continue Game"'s test for a save
namespace mining { extern Menu gMenu; }                 // asteroid mining
// The stay in an asteroid belt; the mining screens write and read these, and
// nothing saves them.
extern std::vector<int> gScanOrder;     // indexes into the belt's asteroids, nearest first; every entry
                                        // names an asteroid, so it is emptied on entering a belt and
                                        // whenever an asteroid is mined out
extern int gMiningTarget;               // index in the belt's asteroids of the target; -1 for none
extern int gMiningCycle;                // the mining lasers' cycle, in seconds
extern int gMaxTargetingDistance;       // the mining lasers' reach, km
extern float gOrePerCycle;              // ore units one cycle cuts
extern bool bMiningDone;                // the player has left the belt
namespace missions { extern DataStore gDataStore; }     // mission loading
namespace screens { extern DataStore gDataStore; }      // message texts, information screens
extern Database gMissionBoardDatabase;                  // the mission offices' row counts
namespace names { extern DataStore gDataStore; }        // the name generator
extern const std::array<std::string, 10> gRomanNumerals;  // "I" to "X", for belt names
namespace ships { extern DataStore gDataStore; }        // ships and cargo
namespace ships { extern Menu gMenu; }                  // spreads, movement, cargo screens
namespace storage { extern DataStore gDataStore; }      // ship storage
namespace storage { extern Menu gMenu; }
namespace weapons { extern DataStore gDataStore; }      // installed weapons
