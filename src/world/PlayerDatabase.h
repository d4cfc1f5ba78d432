#pragma once

// The information database: the read-only view of the captain, his ship and
// its weapons, his kills and resources, his standing with the factions, his
// missions and what he keeps on the stations. Reached from "4) Ship Status"
// of the game menu; it changes nothing in the game.

class Menu;
class World;

// The database menu and its eight sections, repeated until the player picks
// "9) Leave Information Database". The answer is kept in menu.choice; one
// outside 0 to 9 (a token that is no number included) prints message 5 and
// shows section 1, and 0 shows the menu again. Reads gPlayer and the
// world's stations; the names of stored goods come through
// screens::gDataStore.
void browsePlayerDatabase(Menu& menu, World& world);
