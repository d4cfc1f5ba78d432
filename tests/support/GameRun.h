#pragma once

// End-to-end runs of the real game: build/kestrevaldine runs in a fresh
// temporary folder holding copies of the built databases, with a script of
// answers on standard input, a fixed KD_SEED and KD_NO_WAIT, under a timeout.
//
//   GameRun run = playGame("3\n");
//   EXPECT_EQ(run.exitCode, 0);
//   EXPECT_NE(run.output.find("1) New Game"), std::string::npos);

// The shipped message texts come with it, to look for in a run's output.
#include "support/ShippedMessage.h"

#include <filesystem>
#include <functional>
#include <string>

struct GameRun {
  int exitCode = -1;          // the game's exit status; -1 when it was killed
  bool timedOut = false;
  std::string output;         // everything written to standard output
  std::string errors;         // everything written to standard error
  std::string log;            // KD_Log.txt as the run left it ("" when none)
  bool saveExists = false;    // kdSave.sqlite is still in the folder
};

struct GameSetup {
  std::string seed = "1";
  int timeoutSeconds = 150;  // a new game makes a whole universe
  bool copyReference = true;  // put kdDatabase.sqlite in the folder
  bool copySave = true;       // put the empty kdSave.sqlite in the folder
  // Runs in the folder before the game starts (to damage or replace a file).
  std::function<void(const std::filesystem::path&)> prepare;
  // Runs in the folder after the game ends, before it is removed.
  std::function<void(const std::filesystem::path&)> inspect;
};

GameRun playGame(const std::string& answers, const GameSetup& setup = {});

// How many times text occurs in haystack.
int occurrences(const std::string& haystack, const std::string& text);
