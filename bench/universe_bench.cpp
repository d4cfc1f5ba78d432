// Universe benchmark: how long a new game takes to make its universe (the
// planet names read, then every planet with its defenses, shields, belts and
// asteroids) and to open the planet list, on the built reference database,
// read in batches (the game's way), through the kept connection read by read
// and by opening the file for every read.
// Run on demand:
//
//   build/bench/kd_universe_bench [runs] [seed]
//
// Each run generates a fresh world from the same seed in a scratch folder
// holding a copy of build/kdDatabase.sqlite; the belts' messages go nowhere.
// Then the same on a copy whose Planet_Names holds every name ten times
// (numbered copies), to show how the time grows with the planets.

#include "BenchFolder.h"
#include "ReadModes.h"
#include "data/SqliteOpen.h"
#include "platform/Random.h"
#include "world/World.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {
struct Universe {
  std::size_t planets = 0, installations = 0, belts = 0, asteroids = 0;
};

Universe newGame(World& world, std::uint32_t seed)
{
  kdSrand(seed);
  world.loadPlanetNames();
  world.generatePlanets();
  Universe made;
  made.planets = world.planets.size();
  for(const Planet& planet : world.planets) {
    made.installations += planet.defenses.size() + planet.shields.size();
    made.belts += planet.belts.size();
    for(const AsteroidBelt& belt : planet.belts)
      made.asteroids += belt.asteroids.size();
  }
  return made;
}

// Gives the reference file every planet name `times` times: the copies are
// numbered " 2", " 3"... so every name stays distinct.
bool multiplyPlanetNames(const char* file, int times)
{
  // Opened as the game opens its files, so SQLite starts as in the game.
  sqlite3* db = nullptr;
  bool ok = openSqliteFile(file, db, SQLITE_OPEN_READWRITE) == SQLITE_OK;
  sqlite3_stmt* last = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "SELECT Max(ID) FROM Planet_Names", -1, &last, nullptr) == SQLITE_OK
    && sqlite3_step(last) == SQLITE_ROW;
  int names = ok ? sqlite3_column_int(last, 0) : 0;
  sqlite3_finalize(last);
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO Planet_Names SELECT ID + ?1 * ?2, Name || ' ' || (?1 + 1)"
    " FROM Planet_Names WHERE ID <= ?2", -1, &insert, nullptr) == SQLITE_OK;
  for(int copy = 1; ok && copy < times; ++copy) {
    ok = sqlite3_bind_int(insert, 1, copy) == SQLITE_OK && sqlite3_bind_int(insert, 2, names) == SQLITE_OK
      && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return ok;
}
}



int main(int argc, char** argv)
{
  int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  if(runs < 1)
    runs = 1;
  fs::path folder = enterScratchFolder("kd-universe-bench", {"kdDatabase.sqlite"});

  fs::path tenfold = folder / "tenfold";
  fs::create_directory(tenfold);
  fs::copy_file("kdDatabase.sqlite", tenfold / "kdDatabase.sqlite");
  bool multiplied = multiplyPlanetNames((tenfold / "kdDatabase.sqlite").c_str(), 10);

  NullBuffer nowhere;
  std::streambuf* console = std::cout.rdbuf(&nowhere);
  Universe made, madeTenfold;
  ModeFigures newGameMs = {}, planetListMs = {}, tenfoldMs = {};
  // The planet list opens in well under a millisecond: each run opens it
  // fifty times.
  const int planetListOpenings = 50;
  for(ReadModeColumn m : TIMING_ORDER) {
    fs::current_path(folder);
    newGameMs[m] = timePerRun(READ_MODES[m], runs, [&] {
      World world;
      made = newGame(world, seed);
    });
    World world;
    newGame(world, seed);
    planetListMs[m] = timePerRun(READ_MODES[m], 5, [&world] {
      for(int opening = 0; opening < planetListOpenings; ++opening) {
        world.createPlanetSlots();
        world.fillPlanetSlots();
        world.nearbyPlanets.clear();
      }
    }) / planetListOpenings;
    // Opening per read takes close to a minute here, so it runs once.
    fs::current_path(tenfold);
    if(multiplied)
      tenfoldMs[m] = timePerRun(READ_MODES[m], m == OPEN_PER_READ ? 1 : runs, [&] {
        World tenfoldWorld;
        madeTenfold = newGame(tenfoldWorld, seed);
      });
  }
  std::cout.rdbuf(console);

  std::printf("universe generation, seed %u, fastest of %d runs: %zu planets, %zu defenses and shields,"
    " %zu belts, %zu asteroids\n", seed, runs, made.planets, made.installations, made.belts, made.asteroids);
  printHeading();
  printLine("new game universe", newGameMs);
  printLine("opening the planet list", planetListMs, "ms", 2);
  if(multiplied) {
    std::printf("with ten times the planet names: %zu planets, %zu asteroids\n", madeTenfold.planets,
      madeTenfold.asteroids);
    printLine("new game universe, 10x", tenfoldMs);
    std::printf("%-28s", "growth with 10x the planets");
    for(int m = 0; m < READ_MODE_COUNT; ++m)
      std::printf(" %14.1fx", ratio(tenfoldMs[m], newGameMs[m]));
    std::printf("\n");
  }
  else
    std::printf("the planet names could not be multiplied\n");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return made.planets > 0 && multiplied ? 0 : 1;
}
