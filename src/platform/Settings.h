#pragma once

// The game's settings, all read from the environment so that a player or a
// test can change them without a configuration file. The README lists them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace settings {

// KD_SEED: a fixed seed for the random generator, to replay a run exactly.
// Empty when unset or not a whole number from 0 to 4294967295.
std::optional<std::uint32_t> seed();

// KD_BUG_TRACKER: the address that the problem log asks players to report to.
std::string bugTrackerAddress();

// KD_NO_WAIT: when set to anything but "0" or empty, every timed wait of the
// game (mining countdown, paced tables) is skipped.
bool noWait();

// The play folder of the installed game: KD_PLAY_DIR, otherwise
// $XDG_DATA_HOME/kestrevaldine, otherwise $HOME/.local/share/kestrevaldine
// (unset and empty variables are skipped). Empty when none is set.
std::filesystem::path playFolder();

}
