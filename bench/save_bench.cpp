// Saved-game benchmark: how long "6) Save Game" and "2) Continue Game" take
// on a generated universe, on the built databases. Run on demand:
//
//   build/bench/kd_save_bench [runs] [seed]
//
// The universe is made once from the seed in a scratch folder holding
// copies of build/kdDatabase.sqlite and build/kdSave.sqlite; then each run
// gathers and writes the whole save, and reads it back into fresh records.
// What the game prints goes nowhere.

#include "BenchFolder.h"
#include "platform/Clock.h"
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
  std::int64_t saving = 0;
  std::int64_t loading = 0;
  for(int run = 0; run < runs && ok; ++run) {
    std::int64_t start = tickMs();
    SaveRows rows = gatherSaveRows(game.player, game.world);
    ok = writeSaveRows(rows);
    saving += tickMs() - start;
    // The sixteen flags are made by the writer.
    rowCount = 16;
    forEachTable(rows, [&rowCount](const auto&, const auto& list) { rowCount += list.size(); });

    start = tickMs();
    LoadedGame loaded;
    ok = ok && loadSaveInto(loaded);
    loading += tickMs() - start;
  }
  std::cout.rdbuf(console);

  std::printf("save: %.1f ms, load: %.1f ms per run (%d runs, seed %u)\n", static_cast<double>(saving) / runs,
    static_cast<double>(loading) / runs, runs, seed);
  std::printf("  %zu planets, %zu rows%s\n", game.world.planets.size(), rowCount, ok ? "" : ", FAILED");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return ok ? 0 : 1;
}
