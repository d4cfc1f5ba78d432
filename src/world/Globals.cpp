/*
 * Defines the program's shared objects, one after another in a single translation unit. The
 * constructor of one may use only those above it, and its destructor too, because those below are
 * already gone by then.
 */
#include "world/Globals.h"

#include "data/ProblemLog.h"

// In order of construction; destruction runs the other way.
namespace belts { DataStore gDataStore; }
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
World gWorld;
Player gPlayer;
Opponent gOpponent;
BattleState gBattleState;
FireControl gFireControl;
namespace mainmenu { Menu gMenu; }
Database gSaveProbeDatabase;
namespace mining { Menu gMenu; }
std::vector<int> gScanOrder;
// Index 0 is a real asteroid, so no target needs a negative value.
int gMiningTarget = -1;
int gMiningCycle = 0;
int gMaxTargetingDistance = 0;
float gOrePerCycle = 0;
bool bMiningDone = false;
namespace missions { DataStore gDataStore; }
namespace screens { DataStore gDataStore; }
Database gMissionBoardDatabase;
namespace names { DataStore gDataStore; }
// Belt names index this with the belt's number less one, so ten entries cover the ten belts a
// planet can be given.
const std::array<std::string, 10> gRomanNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
namespace ships { DataStore gDataStore; }
namespace ships { Menu gMenu; }
namespace storage { DataStore gDataStore; }
namespace storage { Menu gMenu; }
namespace weapons { DataStore gDataStore; }
