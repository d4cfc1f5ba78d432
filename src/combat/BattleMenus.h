#pragma once

// The player's menus on his turn in a ship battle. Neither pauses nor clears
// the screen; an answer off the menu prints message 5 and gives 1.

#include "ui/Menu.h"

class Menu;

// "1) Attack Targeted Ship" .. "6) Retreat"; "2) Change Target" is offered
// (and accepted) only when there is more than one enemy vessel.
int chooseShipBattleAction(Menu& menu, int vessels);
// "1) Fire all weapons" .. "4) Fire specific weapons".
int chooseFireMode(Menu& menu);

namespace battle { extern Menu gMenu; }  // battle and fire screens
