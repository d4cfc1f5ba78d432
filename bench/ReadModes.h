#pragma once

// The three ways the benchmarks read the reference database, side by side:
// the game's batched reads (the long runs share one read transaction on the
// kept connection), the kept connection with every read on its own, and
// opening the file for every read.

#include "data/Database.h"
#include "platform/Clock.h"

#include <cstdint>
#include <cstdio>
#include <functional>

struct ReadMode {
  Database::ReferenceReads reads;
  const char* name;
};

// In the order of the columns; READ_MODE_COUNT of them.
enum ReadModeColumn { OPEN_PER_READ, KEPT_CONNECTION, BATCHED, READ_MODE_COUNT };

inline constexpr ReadMode READ_MODES[READ_MODE_COUNT] = {
  {Database::ReferenceReads::OpenPerRead, "open per read"},
  {Database::ReferenceReads::KeptConnection, "kept connection"},
  {Database::ReferenceReads::Batched, "batched"},
};
static_assert(READ_MODES[OPEN_PER_READ].reads == Database::ReferenceReads::OpenPerRead
    && READ_MODES[KEPT_CONNECTION].reads == Database::ReferenceReads::KeptConnection
    && READ_MODES[BATCHED].reads == Database::ReferenceReads::Batched,
  "each column reads in the way it is named for");

// The order the modes are timed in: the batched reads and the kept
// connection first, since the heap that tens of thousands of connections
// leave behind slows whatever runs after them.
inline const ReadModeColumn TIMING_ORDER[READ_MODE_COUNT] = {BATCHED, KEPT_CONNECTION, OPEN_PER_READ};

using ModeFigures = double[READ_MODE_COUNT];

// Milliseconds of the fastest of the runs of work, read in the given way
// (the fastest run is the one the rest of the machine disturbed least).
// Afterwards gDatabase reads in batches again, the game's way, whatever
// way it read in before.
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
  gDatabase.setReferenceReads(Database::ReferenceReads::Batched);
  return static_cast<double>(fastest);
}

inline double ratio(double part, double whole)
{
  return whole > 0 ? part / whole : 0.0;
}

inline void printHeading()
{
  std::printf("%-28s %15s %15s %15s %14s %14s\n", "", READ_MODES[OPEN_PER_READ].name,
    READ_MODES[KEPT_CONNECTION].name, READ_MODES[BATCHED].name, "batched/kept", "kept/open");
}

// One line: the figure of each way, the batched reads as a share of the
// kept connection's, and the kept connection's as a share of opening per
// read.
inline void printLine(const char* what, const ModeFigures& ms, const char* unit = "ms", int decimals = 1)
{
  std::printf("%-28s", what);
  for(double figure : ms)
    std::printf(" %12.*f %s", decimals, figure, unit);
  std::printf(" %13.3fx %13.3fx\n", ratio(ms[BATCHED], ms[KEPT_CONNECTION]),
    ratio(ms[KEPT_CONNECTION], ms[OPEN_PER_READ]));
}
