#pragma once

// The captain's menus of a planetary battle, one per phase, and the bomb
// fire modes. Each prints its options on lines of their own, then "> ",
// reads one number and ends the line; an answer not offered prints message 5
// and gives 1. None pauses or clears the screen.

class Menu;

// "1) Attack Shield" to "4) Retreat".
int chooseShieldBattleAction(Menu& menu);
// "1) Attack Targeted Defense" to "5) Retreat"; "2) Change Target" only while
// more than one defense stands.
int chooseDefenseBattleAction(Menu& menu, int defenses);
// "1) Planetary Information", "2) Launch bombs", "3) Retreat".
int choosePlanetAssaultAction(Menu& menu);
// "1) Fire all bombs" to "4) Fire specific weapons".
int chooseBombMode(Menu& menu);
