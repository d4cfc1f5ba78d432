#pragma once

// A session kept as a file that replays it exactly: the runs of the game in
// one folder, each with its seed and the answers it was given. The format
// is the one the fuzz cases use:
//
//   # comment lines (what failed, which seed)
//   seed 17
//   answers 9
//   <exactly 9 bytes of answers>
//   seed ...            (the next run: a continued game, if any)

#include "autoplay/Session.h"

#include <string>
#include <vector>

std::string formatReplay(const std::vector<RecordedRun>& runs, const std::vector<std::string>& notes);

// Reads a replay file's text into runs. Returns "" or what is wrong with it.
std::string parseReplay(const std::string& text, std::vector<RecordedRun>& runs);

// Plays the runs again, answer by answer, and returns the faults met: a
// crash or non-zero status, standard error, a problem report, no question
// within screenSeconds, or answers left over when a run ended.
std::vector<std::string> replayRuns(const std::vector<RecordedRun>& runs, double screenSeconds);
