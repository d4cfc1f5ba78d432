#pragma once

// Asteroid mining: from the orbit the player flies into one of the planet's
// belts and mines it with his ship's mining lasers. The stay runs through
// these states, all kept in the mining globals (declared below):
//   no target    the belt menu: scan (orders gScanOrder by distance), target
//                (needs a scan; sets gMiningTarget), move, or leave
//                (bMiningDone);
//   target       the mining menu: mine one cycle, or stop (gMiningTarget -1);
//                an asteroid mined out is removed, which ends the target and
//                empties the scan order, so no stale index is ever read.
// Everything works on the world's own planet and belt, so mined asteroids
// stay mined; the ore goes into gPlayer's cargo hold.

#include "ui/Menu.h"
#include <vector>

class AsteroidBelt;
class Planet;
class World;

// "2) Search for astroid belts" of the orbit: the belt list on world::gMenu
// (the pick kept in world.lastChoice), then the stay in the belt picked.
void visitAsteroidBelt(World& world, Planet& planet);

// The stay in a belt, until the player leaves it. Without a mining laser it
// prints message 2049 and ends at once.
void runAsteroidMining(AsteroidBelt& belt);

// Orders gScanOrder by the rounded distance from the ship, nearest first;
// asteroids at the same distance keep the belt's order.
void scanAsteroids(AsteroidBelt& belt);
// With no scan yet, scans instead (message 2028); otherwise the target list,
// which leads to the move screen when nothing is in reach.
void targetAsteroid(AsteroidBelt& belt);
// One mining cycle: a countdown of gMiningCycle seconds, a second at a
// time, sleeping through the clock, then the ore of the cycle. A cycle of 0
// seconds or less counts nothing down and mines nothing.
void mineTargetedAsteroid(AsteroidBelt& belt);
// Cuts one cycle's ore from the target into the cargo hold: the whole units
// of gOrePerCycle, never more than the asteroid holds; the fraction stays in
// the asteroid. Units that do not fit in the hold are destroyed, and the
// asteroid loses them all the same. A cycle of no whole unit stores nothing.
// An asteroid left with less than a unit is mined out: it is removed
// (message 2033), the target ends and the scan order is emptied.
void transferMinedOre(AsteroidBelt& belt);
// The list of scanned asteroids, and the ship's move towards the one picked.
void moveShipInBelt(AsteroidBelt& belt);

namespace mining { extern Menu gMenu; }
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
