#pragma once

// The two ways the benchmarks read the reference database, side by side: the
// game's kept connection, measured against opening the file for every read.

#include "data/Database.h"
#include "platform/Clock.h"
#include "world/Globals.h"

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

// Milliseconds per run of work, read in the given way.
inline double timePerRun(const ReadMode& mode, int runs, const std::function<void()>& work)
{
  gDatabase.setReferenceReads(mode.reads);
  std::int64_t start = tickMs();
  for(int run = 0; run < runs; ++run)
    work();
  return static_cast<double>(tickMs() - start) / runs;
}

inline void printHeading()
{
  std::printf("%-28s %15s %15s %8s\n", "", READ_MODES[0].name, READ_MODES[1].name, "ratio");
}

// One line: the figure of each way and the kept connection's as a share of
// opening per read.
inline void printLine(const char* what, const double (&ms)[2], const char* unit = "ms")
{
  std::printf("%-28s %12.1f %s %12.1f %s %7.3fx\n", what, ms[0], unit, ms[1], unit, ms[0] > 0 ? ms[1] / ms[0] : 0.0);
}
