/*
 * Keeps the ship classes in one constant table, handed out whole for walks or a row at a time by
 * exact name. The table lives for the whole run, so returned spans and pointers stay valid.
 */
#include "ships/ShipClass.h"

#include <algorithm>
#include <array>

namespace {
// Loot pairs are modulus, then base: the Frigate's lithium {76, 45} gives 45 to 120.
const std::array<ShipClass, SHIP_CLASS_COUNT> CLASSES{{
  {"Frigate", "Frigate Kills: ", {0, 0}, {76, 45}, {0, 0}, {381, 80}, 1},
  {"Destroyer", "Destroyer Kills: ", {0, 0}, {221, 260}, {18, 8}, {406, 120}, 2},
  {"Cruiser", "Cruiser Kills: ", {0, 0}, {246, 345}, {18, 19}, {536, 245}, 3},
  {"Battle Cruiser", "Battlecruiser Kills: ", {3, 1}, {191, 490}, {42, 34}, {520, 470}, 4},
  {"Battleship", "Battleship Kills: ", {5, 1}, {111, 690}, {63, 58}, {496, 525}, 5},
  {"Mothership", "Mothership Kills: ", {6, 1}, {188, 745}, {76, 70}, {711, 635}, 6},
  {"Titan", "Titan Kills: ", {12, 1}, {371, 980}, {894, 95}, {3536, 1025}, HIGHEST_MARKET_TIER},
}};
}



std::span<const ShipClass, SHIP_CLASS_COUNT> allShipClasses()
{
  return CLASSES;
}



const ShipClass* findShipClass(const std::string& name)
{
  auto found = std::find_if(CLASSES.begin(), CLASSES.end(),
    [&name](const ShipClass& shipClass) { return name == shipClass.name; });
  return found == CLASSES.end() ? nullptr : &*found;
}
