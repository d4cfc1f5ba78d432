#pragma once

// The two travel screens of the game menu: the planets within 50LY and the
// stations within 200LY. Each lists its slots under "0) Cancel", shows what is
// known of the pick and asks whether to travel there.

#include <vector>

class Menu;
class Planet;
struct Player;
class Station;
class World;

// Returns the index of the planet slot to travel to, or -1 (cancelled,
// refused, an answer out of range, or no planet in range).
int pickPlanetToVisit(Menu& menu, std::vector<Planet> slots, const Player& player);

// Returns the index in world.stations of the station to travel to, or -1.
// A picked slot that names no station yet creates that station, even when the
// trip is then refused.
int pickStationToVisit(Menu& menu, std::vector<Station> slots, Player& player, World& world);
