#pragma once

// What every run of the game is checked for when it ends, and the folder it
// plays in.

#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

class GameProcess;

// A temporary folder holding copies of the built databases; removed with
// everything in it on destruction. The working directory is left alone, so
// several sessions can play side by side in one process.
class GameFolder {
public:
  GameFolder();
  const std::filesystem::path& path() const { return folder.path(); }

private:
  TempFolder folder{"kd_autoplay."};
};

// The faults of a run that ended, as a fuzz run finds them: a crash, a
// status other than 0, anything on standard error (a sanitizer's report)
// and the problem reports of KD_Log.txt, which is then removed so the next
// run starts clean.
std::vector<std::string> checkRunEnd(const GameProcess& game, const std::filesystem::path& folder);
