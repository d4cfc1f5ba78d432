#pragma once

// Plays a fuzz case on the built game and says what went wrong. Each case
// gets a fresh temporary folder holding copies of the built databases; its
// runs play there one after the other with KD_NO_WAIT set.
//
// A run is faulty when it crashes, hangs past the time limit, prints without
// end, writes anything to standard error (the sanitizers report there),
// appends a report to the problem log KD_Log.txt, or exits with a status
// other than 0.

#include "fuzz/FuzzCase.h"
#include "support/ProcessRun.h"

#include <filesystem>
#include <string>
#include <vector>

struct RunnerSettings {
  std::filesystem::path buildFolder;   // holds kestrevaldine and the two databases
  int timeoutSeconds = 180;            // per run
  std::size_t outputLimit = 64u << 20; // bytes of standard output per run
};

// The faults of one finished run, one line each (none when it was sound).
// logAdded is what the run appended to KD_Log.txt.
std::vector<std::string> findFaults(const ProcessResult& result, const std::string& logAdded,
  const RunnerSettings& settings);

struct CaseOutcome {
  // One line per fault, prefixed with the run's number ("run 2: ..."); none
  // when every run was sound.
  std::vector<std::string> faults;
  std::string lastOutput;   // the end of the faulty run's output, to see where it was
};

// Plays every run of the case, stopping after the first faulty one.
CaseOutcome playCase(const FuzzCase& fuzzCase, const RunnerSettings& settings);
