// Universe benchmark: how long a new game takes to make its universe (the
// planet names read, then every planet with its defenses, shields, belts and
// asteroids), on the built reference database. Run on demand:
//
//   build/bench/kd_universe_bench [runs] [seed]
//
// Each run generates a fresh world from the same seed in a scratch folder
// holding a copy of build/kdDatabase.sqlite; the belts' messages go nowhere.

#include "BenchFolder.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "world/World.h"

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
  fs::path folder = enterScratchFolder("kd-universe-bench", {"kdDatabase.sqlite"});

  NullBuffer nowhere;
  std::streambuf* console = std::cout.rdbuf(&nowhere);
  std::size_t planets = 0, belts = 0, asteroids = 0, installations = 0;
  std::int64_t start = tickMs();
  for(int run = 0; run < runs; ++run) {
    World world;
    kdSrand(seed);
    world.loadPlanetNames();
    world.generatePlanets();
    planets = world.planets.size();
    belts = asteroids = installations = 0;
    for(const Planet& planet : world.planets) {
      installations += planet.defenses.size() + planet.shields.size();
      belts += planet.belts.size();
      for(const AsteroidBelt& belt : planet.belts)
        asteroids += belt.asteroids.size();
    }
  }
  std::int64_t elapsed = tickMs() - start;
  std::cout.rdbuf(console);

  std::printf("universe generation: %.1f ms per new game (%d runs, seed %u)\n",
    static_cast<double>(elapsed) / runs, runs, seed);
  std::printf("  %zu planets, %zu defenses and shields, %zu belts, %zu asteroids\n",
    planets, installations, belts, asteroids);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return planets > 0 ? 0 : 1;
}
