#pragma once

// The two ways the benchmarks read the reference database, side by side: the
// game's kept connection, measured against opening the file for every read.

#include "data/Database.h"
#include "platform/Clock.h"

#include <cstdio>
#include <functional>

struct ReadMode {
  Database::ReferenceReads reads;
  const char* name;
};

inline const ReadMode READ_MODES[] = {
  {Database::ReferenceReads::OpenPerRead, "open per read"},
  {Database::ReferenceReads::KeptConnection, "kept connection"},
};

// Milliseconds of the fastest of the runs of work, read in the given way
// (the fastest run is the one the rest of the machine disturbed least).
inline double timePerRun(const ReadMode& mode, int runs, const std::function<void()>& work)
{
  gDatabase.setReferenceReads(mode.reads);
  std::int64_t fastest = 0;
  for(int run = 0; run < runs; ++run) {
    std::int64_t start = tickMs();
    work();
    std::int64_t elapsed = tickMs() - start;
    if(run == 0 || elapsed < fastest)
      fastest = elapsed;
  }
  return static_cast<double>(fastest);
}

inline void printHeading()
{
  std::printf("%-28s %15s %15s %8s\n", "", READ_MODES[0].name, READ_MODES[1].name, "ratio");
}

// One line: the figure of each way and the kept connection's as a share of
// opening per read.
inline void printLine(const char* what, const double (&ms)[2], const char* unit = "ms", int decimals = 1)
{
  std::printf("%-28s %12.*f %s %12.*f %s %7.3fx\n", what, decimals, ms[0], unit, decimals, ms[1], unit,
    ms[0] > 0 ? ms[1] / ms[0] : 0.0);
}
