#pragma once

// A fuzz case: one or more runs of the game in the same folder, each with its
// seed and the exact bytes it reads as its answers. Later runs find the files
// the earlier ones left (a saved game to continue).
//
// A case is kept as a text file that replays it exactly:
//
//   # any comment lines (what failed, where the case came from)
//   seed 1234567
//   answers 17
//   <exactly 17 bytes of answers>
//   seed ...            (the next run, if any)
//
// The byte count lets the answers hold anything, a missing last line end
// and bytes that are not text included; one line end follows them.

#include <cstdint>
#include <string>
#include <vector>

struct FuzzRun {
  std::uint32_t seed = 0;   // KD_SEED of the run
  std::string answers;      // standard input of the run, byte for byte
};

struct FuzzCase {
  std::string name;         // "case-17", or the kept file's name
  std::vector<std::string> notes;  // the comment lines, without "# "
  std::vector<FuzzRun> runs;
};

std::string formatCaseFile(const FuzzCase& fuzzCase);

// Reads a kept file's text into fuzzCase (its name is left as it is).
// Returns "" or what is wrong with the text, naming the line.
std::string parseCaseFile(const std::string& text, FuzzCase& fuzzCase);
