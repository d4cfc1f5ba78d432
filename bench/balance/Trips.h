#pragma once

// The steps between battles that the trials share: answering notices,
// trips to a planet or a station (fleeing any ship met on the way), the
// repair docks and the captain's resources as the information screens show
// them.

#include "balance/Driver.h"

#include <string>

// Answers pauses and notices until the game menu, a battle or a screen
// showing mark ("" for none) shows.
void settle(Driver& game, const std::string& mark = "");

// Retreats from a ship met on the way until a retreat roll succeeds (or the
// captain is destroyed).
void flee(Driver& game);

// Opens the planet list until it offers the planet and travels there: true
// in orbit, false when a ship met on the way was fled from instead.
bool travelTo(Driver& game, const std::string& planet);

// Travels to the planet listed at position (from 1) of the planet list:
// true in orbit, false when a ship met on the way was fled from instead or
// the list is shorter.
bool travelToListed(Driver& game, int position);

// Travels to the first station of the list whose owner is no worse than
// cool to the captain (else the first): true when docked (its menu on the
// screen), false when a ship met on the way was fled from instead.
bool dockAtStation(Driver& game);

// The game menu's "Seach for ships" until a battle is on the screen (true)
// or 60 searches met nothing; each search adds a turn.
bool searchForShips(Driver& game, int& turns);

// Docks at a station as dockAtStation does and repairs what the captain can
// pay for: armor and hull together, else the hull, else the armor.
void repairAtStation(Driver& game);

// Reads "Detailed Player Information" and "Basic Player Ship Information"
// from the game menu and returns there: the resources are then the driver's
// holdings(), the hull its hullShare().
void readStatus(Driver& game);
