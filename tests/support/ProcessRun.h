#pragma once

// Runs a program as a child process the way a player runs the game: in a
// given folder, a file as its standard input, a few environment settings on
// top of ours, and a time limit. It needs nothing from GoogleTest, so the
// end-to-end tests and the fuzz runner share it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ProcessSpec {
  std::filesystem::path program;
  std::filesystem::path folder;   // the working directory
  std::filesystem::path input;    // read as standard input
  // Set (or replaced) in the child's environment; the rest is inherited.
  std::vector<std::pair<std::string, std::string>> environment;
  int timeoutSeconds = 150;
  // The child is killed once its standard output passes this many bytes
  // (0: no limit), so a loop that prints forever cannot eat the memory.
  std::size_t outputLimit = 0;
};

struct ProcessResult {
  std::string startProblem;   // why the child could not be started ("" when it ran)
  int exitCode = -1;          // its exit status; -1 when a signal ended it
  int signal = 0;             // the signal that ended it, 0 when it exited
  bool timedOut = false;      // killed at the time limit
  bool outputCapped = false;  // killed at the output limit
  std::string output;         // everything written to standard output
  std::string errors;         // everything written to standard error
};

ProcessResult runProcess(const ProcessSpec& spec);
