#pragma once

// Saved-game fixtures: a temporary working folder holding a small reference
// database (the world fixture's shields, defenses and ores, two weapons and
// one ship) and an empty save file made from db/save_schema.sql; a game
// state that fills every save table; and text dumps of a game state and of
// a save file, so two of them compare field by field and row by row.

#include "saves/SaveLoader.h"
#include "support/FileBytes.h"
#include "support/FixtureDb.h"

#include <filesystem>
#include <string>

// The shipped save schema.
std::string saveSchemaSql();

class SaveFixture {
public:
  SaveFixture();
  std::filesystem::path savePath() const { return dir.path() / "kdSave.sqlite"; }

  TempDir dir;
};

// Weapon IDs of the fixture: a laser and a mining laser; ship 7 is a frigate.
constexpr int FIXTURE_LASER = 201;
constexpr int FIXTURE_MINING_LASER = 202;
constexpr int FIXTURE_SHIP = 7;

// A game that fills every table: a captain with hardpoints, spreads, goods
// and a carried ship, two wingmen, missions in every state, relationships,
// two stations (goods, a clone, a parked ship), three planets with
// defenses, shields, belts and asteroids, names with apostrophes, fractions
// and extreme values.
LoadedGame richGame();

// Every field a save keeps, one line per record. Work fields the save does
// not keep (effects, battle state, encounter levels, ...) are left out.
std::string dumpState(const Player& player, const World& world);

// Gives the captain's ship in a save file a second laser bank holding the
// first mining laser of the built reference database (weapon 7: 10 units a
// 5-second cycle).
void addMiningLaserBank(const std::filesystem::path& save);

// Every row of the nineteen tables, with each value's SQLite type.
std::string dumpTables(const std::filesystem::path& file);
