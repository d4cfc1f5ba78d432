#pragma once

// The orbit of a planet at the end of a trip without an encounter: the
// player may hail the planet, mine its asteroid belts, look at it, attack it
// or leave. The orbit works on the world's own planet, so whatever happens
// there stays.

#include <string>

class Menu;
class World;

// The orbit menu, "1) Hail the planet" to "5) Leave"; any other answer prints
// message 5 and gives 1.
int choosePlanetOption(Menu& menu);

// Orbits world.planets[planetIndex]. A ship met in orbit (rolled at
// encounterLevel, the level of the trip's planet slot, since the world's
// planets keep none of their own) is fought at once with no orbit menu.
// Returns the battle's result ("Won", "Destroyed", "Used Clone"), or
// "No Battle" when the player leaves.
std::string orbitPlanet(World& world, int planetIndex, int encounterLevel);
