#pragma once

// The two saved-game commands: "6) Save Game" writes the whole game into
// "kdSave.sqlite", "2) Continue Game" reads it back. A save either replaces
// the previous one completely or leaves it exactly as it was; a load either
// restores the whole game or changes nothing.

#include <string>

class World;

// Saves gPlayer and the world, with the progress lines, and prints whether
// it succeeded; then "Pause" and "CLS".
void saveGame(World& world);

// Loads the saved game into gPlayer and the world's planets and stations.
// Only a load that read every table changes them; a failed one prints its
// notices and leaves the game as it was. Prints the outcome, then "Pause"
// and "CLS". True when the game was loaded.
bool loadGame(World& world);

// The notice of a failed step: "A problem occured while <what>.  The
// operation was not carried out ...".
void reportFailure(const std::string& what);
