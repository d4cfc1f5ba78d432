#pragma once

// Loading a save: every table read back in order and applied to a fresh
// captain and world, with a progress line per table and a notice for each
// table that fails. Nothing the game holds changes here; the caller takes
// the fresh records only when the whole load succeeded.

#include "pilots/Player.h"
#include "world/World.h"

#include <string>

struct LoadedGame {
  Player player;
  World world;     // its planets and stations; the rest stays default
};

// Reads the save at path into game (fresh records). True when no table
// failed: a table that cannot be read, a number outside its column's range,
// a row naming a parent row that does not exist (skipped), a planet or
// station whose ID is not its position + 1, a table holding rows that the
// flags leave out, and a save without planets are each a failure, with the
// notice of reportFailure.
bool loadSaveInto(LoadedGame& game, const std::string& path = "kdSave.sqlite");
