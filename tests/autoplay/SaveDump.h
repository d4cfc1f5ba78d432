#pragma once

// The saved game as text: every table of the save file, its rows in order,
// so two saves of the same game state compare equal line for line.

#include <filesystem>
#include <string>

struct SaveDump {
  std::string text;     // "Table|value|value..." lines, tables by name
  int playerRows = 0;   // rows of Player_Data: 0 means no game is saved
  std::string error;    // what went wrong reading the file, "" when nothing
};

SaveDump dumpSave(const std::filesystem::path& file);
