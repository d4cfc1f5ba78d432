// The game state: the global objects that live for the whole run. Each is
// declared in the header of the module that owns it; all are defined here, in
// one translation unit, so they are built in the order below and destroyed in
// the reverse order after main returns. Nothing rebuilds them: a new game or a
// load writes into the existing ones.
//
// Each module that reads reference rows has its own DataStore, and each that
// shows screens its own Menu, named gDataStore and gMenu inside the module's
// namespace, so no module sees another's cursors, answers or flags.

#include "combat/BattleMenus.h"
#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "data/Database.h"
#include "data/Messages.h"
#include "data/ProblemLog.h"
#include "game/MainMenu.h"
#include "pilots/Mission.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "pilots/Relationship.h"
#include "ships/InstalledWeapon.h"
#include "ships/Ship.h"
#include "stations/MissionOffices.h"
#include "stations/StorageDesk.h"
#include "world/AsteroidBelt.h"
#include "world/AsteroidMining.h"
#include "world/NameGenerator.h"
#include "world/Planet.h"
#include "world/PlanetaryDefense.h"
#include "world/World.h"

#include <array>
#include <string>
#include <vector>

// In order of construction; destruction runs the other way. The mining
// values after gScanOrder are plain numbers, set before any constructor runs.
namespace belts { DataStore gDataStore; }
FireControl gFireControl;
namespace battle { Menu gMenu; }
BugReport gBugReport;
Database gDatabase;
namespace defenses { DataStore gDataStore; }
namespace player { DataStore gDataStore; }
namespace player { Menu gMenu; }
Mission gBlankMission;
Relationship gBlankRelationship;
NameParts gNameParts;
namespace world { DataStore gDataStore; }
namespace world { Menu gMenu; }
std::vector<int> gScanOrder;
int gMiningTarget = -1;
int gMiningCycle = 0;
int gMaxTargetingDistance = 0;
float gOrePerCycle = 0;
bool bMiningDone = false;
World gWorld;
Player gPlayer;
Opponent gOpponent;
namespace mainmenu { Menu gMenu; }
Database gSaveProbeDatabase;
BattleState gBattleState;
namespace mining { Menu gMenu; }
namespace missions { DataStore gDataStore; }
namespace screens { DataStore gDataStore; }
Database gMissionBoardDatabase;
namespace names { DataStore gDataStore; }
const std::array<std::string, 10> gRomanNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
namespace ships { DataStore gDataStore; }
namespace ships { Menu gMenu; }
namespace storage { DataStore gDataStore; }
namespace storage { Menu gMenu; }
namespace weapons { DataStore gDataStore; }
