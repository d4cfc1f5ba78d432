// Saved-game benchmark: how long "6) Save Game" and "2) Continue Game" take
// on a generated universe, on the built databases. Run on demand:
//
//   build/bench/kd_save_bench [runs] [seed]
//
// The universe is made once from the seed in a scratch folder holding
// copies of build/kdDatabase.sqlite and build/kdSave.sqlite; then each run
// gathers and writes the whole save, and reads it back into fresh records,
// reading the reference file in batches (the game's way), through the kept
// connection read by read, then opening it for every read. What the game
// prints goes nowhere.

#include "BenchFolder.h"
#include "ReadModes.h"
#include "platform/Random.h"
#include "saves/SaveGather.h"
#include "saves/SaveLoader.h"
#include "saves/SaveTables.h"
#include "saves/SaveWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
  int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  if(runs < 1)
    runs = 1;
  fs::path folder = enterScratchFolder("kd-save-bench", {"kdDatabase.sqlite", "kdSave.sqlite"});

  NullBuffer nowhere;
  std::streambuf* console = std::cout.rdbuf(&nowhere);
  LoadedGame game;
  kdSrand(seed);
  game.world.loadPlanetNames();
  game.world.generatePlanets();
  game.player.name = "Bench";
  game.player.loadFromShipData(1);
  game.player.buildHardpoints();

  bool ok = true;
  std::size_t rowCount = 0;
  ModeFigures savingMs = {}, loadingMs = {};
  for(ReadModeColumn m : TIMING_ORDER) {
    savingMs[m] = timePerRun(READ_MODES[m], runs, [&] {
      SaveRows rows = gatherSaveRows(game.player, game.world);
      ok = writeSaveRows(rows) && ok;
      // The sixteen flags are made by the writer.
      rowCount = 16;
      forEachTable(rows, [&rowCount](const auto&, const auto& list) { rowCount += list.size(); });
    });
    loadingMs[m] = timePerRun(READ_MODES[m], runs, [&ok] {
      LoadedGame loaded;
      ok = loadSaveInto(loaded) && ok;
    });
  }
  std::cout.rdbuf(console);

  std::printf("saved game, seed %u, fastest of %d runs: %zu planets, %zu rows%s\n", seed, runs,
    game.world.planets.size(), rowCount, ok ? "" : ", FAILED");
  printHeading();
  printLine("save", savingMs);
  printLine("load", loadingMs);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return ok ? 0 : 1;
}
