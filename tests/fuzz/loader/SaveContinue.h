#pragma once

// Continues the game, in this process, from a save file made of any bytes:
// the bytes become kdSave.sqlite in a folder beside the reference file, the
// game runs from its main menu with "2) Continue Game" and, when the game was
// loaded, plays a few answers on it (every page of the captain's records, a
// station visit with its storage and ship screens, a save and a search for
// ships) until its answers run out. The loader's fuzz target and the test
// that replays its findings share it.

#include <filesystem>
#include <string>

struct ContinueRun {
  int status = -1;           // what the game's main routine returned
  bool loaded = false;       // "Player data loaded successfully!"
  bool refused = false;      // the load failed, or the file could not be read
  bool saved = false;        // "Player data saved successfully!"
  std::string output;        // everything the game printed
  std::string log;           // what the run wrote to KD_Log.txt
  std::string saveAfter;     // the bytes of kdSave.sqlite after the run
};

// Puts a copy of the built reference database in folder; false when folder
// is empty (no temporary folder could be made) or the copy failed.
bool prepareContinueFolder(const std::filesystem::path& folder);

// folder holds kdDatabase.sqlite (prepareContinueFolder); the run replaces kdSave.sqlite and
// KD_Log.txt there. answersOnLoad are played once the game is loaded
// (the default when empty).
ContinueRun continueFromSave(const std::filesystem::path& folder, const std::string& saveBytes,
  const std::string& answersOnLoad = "");

// The faults of a run, one line each, none when it was sound: a file not
// loaded that was changed, a refused one that left no report in the problem
// log, a game loaded and saved whose save does not load again (checked with
// a second run in the same folder), and a status other than 0.
std::string continueFaults(const std::filesystem::path& folder, const std::string& saveBytes);
// The same for a run continueFromSave already made of saveBytes in folder.
std::string continueFaults(const std::filesystem::path& folder, const std::string& saveBytes, const ContinueRun& run);
