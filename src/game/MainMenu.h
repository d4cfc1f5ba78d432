#pragma once

// The two menus of the main routine: the main menu before a game starts and
// the game menu between trips.

#include "data/Database.h"
#include "ui/Menu.h"

class Menu;

// Prints the banner and "1) New Game" to "3) Quit"; returns 1, 2 or 3. Any
// other answer prints message 5 and returns 1.
int chooseMainMenuOption(Menu& menu);

// Prints the game menu; returns 1, 2, 3, 4, 6 or 8. Any other answer (5 and 7
// included) prints message 5 and returns 1.
int chooseGameMenuOption(Menu& menu);

namespace mainmenu { extern Menu gMenu; }  // main and game menus
extern Database gSaveProbeDatabase;        // "Continue Game"'s test for a save
