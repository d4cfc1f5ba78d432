#pragma once

// Gathering a save: the rows of every table for the captain and the world,
// in the order the file keeps them. Nothing in the game changes.

#include "saves/SaveRows.h"

struct Player;
class World;

// Every table's rows but Save_Flags (the writer makes those). PShip_Data row
// 0 is the captain's ship (SSID -1, STID -1, Location "none"); each parked
// ship in the hold, then in each station's storage, adds a PShip_Data row
// that its "Ship" stack row names by index. A goods stack of type "Ship"
// (bought ship units without a record of their own) is kept as that many
// parked ships built from their Ship_Data row, so the file's "Ship" rows
// always name a ship row.
SaveRows gatherSaveRows(const Player& player, const World& world);
