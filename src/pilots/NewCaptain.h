#pragma once

// The new captain of "1) New Game": his name, the four starting picks (a
// ship, one laser, one missile, one bomb) and what every captain starts with.

class Menu;
struct Player;

// Asks for the name and runs the four pick screens, then gives the player
// the starting resources, level 1, the first mission (Mission_Data 3) and his
// standing with the Earth Alliance, the Juslorth Empire and the Sluikan
// Imperium. Meant for a freshly constructed player (gPlayer).
void createNewPlayer(Player& player);

// The pick screens. Each returns the reference ID picked (the option's
// number); an answer off the list prints message 5 and gives the first option.
int pickStartingShipClass(Menu& menu);   // Ship_Data 1 to 5
int pickStartingLaser(Menu& menu);       // Weapon_Data 1 to 6
int pickStartingMissile(Menu& menu);     // Weapon_Data 31 to 36
int pickStartingBomb(Menu& menu);        // Weapon_Data 102 to 105
