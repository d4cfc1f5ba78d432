#pragma once

// A whole session of the automatic player on the real game: "1) New Game",
// then game-menu turns chosen from the seed and the screens read, with a
// save, a quit and "2) Continue Game" now and then, until the turns are
// played or the time is up. It stops at the first fault:
//   - the game crashed or ended with a non-zero status;
//   - something was written to standard error (a sanitizer report);
//   - KD_Log.txt holds a problem report;
//   - no question came within the screen timeout, or the player could not
//     get back to the game menu (a dead end);
//   - the information screens or the save file differ across a save and a
//     continue;
//   - "Save Game" answered that the feature is not available;
//   - a reward table counted ships destroyed but added no Combat EXP;
//   - a required goal was possible but never done (no battle won, no
//     resource earned...).

#include "fuzz/FuzzCase.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct SessionConfig {
  unsigned seed = 1;
  int turns = 150;                        // game-menu turns to play
  double seconds = 240;                   // bound of the whole session
  double screenSeconds = 90;              // longest wait for one question
  std::vector<int> saveTurns = {50, 110}; // save, quit and continue there
  std::string transcript;                 // a file to write every screen and answer to ("" = none)
  // Runs on the game's folder after a quit, before the game is continued
  // (a test changes the save there to see the session notice it).
  std::function<void(const std::filesystem::path&)> beforeContinue;
};

struct SessionResult {
  std::vector<std::string> faults;        // empty when the session passed
  int turns = 0;                          // game-menu turns played
  int answers = 0;
  double seconds = 0;
  std::vector<FuzzRun> runs;              // the replay: each start's seed and answers
  std::vector<std::string> unknownScreens; // screens no strategy knew (their options)
  std::vector<std::string> notes;         // restarts
  std::string goals;                      // what was done
  std::string lastScreens;                // the last screens, for a fault's report
};

SessionResult playSession(const SessionConfig& config);
