#pragma once

// The screens of a stay in an asteroid belt: the belt list of the orbit, the
// mining lasers' figures, the belt and mining menus, and the asteroid lists
// to target and to fly to. Every list of asteroids walks a scan order whose
// entries each name an asteroid of the list. Numbers print in the console's
// two-decimal format.

#include <vector>

class Asteroid;
class Menu;
class Planet;
struct Ship;

// Message 2034, the cancel line (message 2036) and, when the planet has
// belts, "n) " and each belt's name, then one number read. The belt's index,
// or -1 for none, for 0 and for an answer off the list (message 5).
int pickAsteroidBelt(Menu& menu, const Planet& planet);

// The mining lasers' cycle, reach and ore per cycle, then a pause and a clear.
void showMiningLaserStats(float orePerCycle, int cycle, int distance);

// The belt menu: 1 scan, 2 target, 3 move, 4 leave; any other answer prints
// message 5 and gives 1.
int chooseBeltOption(Menu& menu);
// The mining menu: 1 mine the target, 2 stop; any other answer prints
// message 5 and gives 1.
int chooseMiningOption(Menu& menu);

// Lists the asteroids of the scan order within maxDistance km of the ship
// (numbered by scan position, so those out of reach leave gaps), then shows
// the details of the one picked and asks whether to target it, until the
// player says yes. The scan position picked (an answer off the positions
// takes the first), or -2 when no asteroid is in reach.
int pickAsteroidToTarget(Menu& menu, const std::vector<Asteroid>& asteroids, const std::vector<int>& scanOrder,
  const Ship& ship, int maxDistance);

// Every asteroid of the scan order with its distance and position. The scan
// position picked, or -1 for 0 and for an answer off the list (message 5).
int pickAsteroidToApproach(Menu& menu, const std::vector<int>& scanOrder, const std::vector<Asteroid>& asteroids,
  const Ship& ship);
