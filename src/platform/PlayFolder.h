#pragma once

// The play folder of an installed game. Installed, the program lives in
// <prefix>/bin and its two databases in <prefix>/share/kestrevaldine, where
// the player cannot write. The game reads and writes its files in its working
// directory, so when that holds no reference database the game moves into the
// play folder and prepares it from the installed copies first:
//   kdDatabase.sqlite  copied on every start, so new content reaches the player;
//   kdSave.sqlite      copied only when missing: a saved game is never replaced.
// A game run from a folder holding kdDatabase.sqlite (a build folder, a test)
// stays there.

#include <filesystem>
#include <string>

namespace playfolder {

// share/kestrevaldine beside the bin folder of the running program; empty
// when the program's own path cannot be read.
std::filesystem::path installedDataFolder();

// Creates playFolder when missing and copies the databases from dataFolder
// into it as above. Returns "" or the problem, naming the file or folder.
std::string prepare(const std::filesystem::path& dataFolder, const std::filesystem::path& playFolder);

// When the working directory lacks kdDatabase.sqlite and the installed data
// folder has one, prepares the play folder (settings::playFolder) and makes
// it the working directory. Returns "" (also when there was nothing to do)
// or why the game cannot start.
std::string enterPlayFolder();

}
