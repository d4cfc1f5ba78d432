// The automatic player's session on the built game. The seed and the turns
// come from KD_AUTOPLAY_SEED and KD_AUTOPLAY_TURNS (CTest sets them, one
// case per seed), KD_AUTOPLAY_SECONDS bounds its time and
// KD_AUTOPLAY_TRANSCRIPT names a file for every screen and answer. A failing
// session leaves its replay, a fuzz case file, under build/autoplay-failures/
// (`kd_fuzz --replay FILE` plays it; moved to tests/fuzz/cases/ it replays on
// every test run).

#include "autoplay/Session.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

unsigned fromEnvironment(const char* name, unsigned fallback)
{
  const char* value = std::getenv(name);
  return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

void printSummary(const SessionConfig& config, const SessionResult& result)
{
  std::cout << "seed " << config.seed << ": " << result.turns << " game-menu turns, " << result.answers
            << " answers, " << result.runs.size() << " starts of the game, " << result.seconds << " s\n"
            << "goals:\n" << result.goals;
  for(const std::string& note : result.notes)
    std::cout << "note: " << note << "\n";
  for(const std::string& screen : result.unknownScreens)
    std::cout << "a screen no strategy knows, played at random: " << screen << "\n";
}

TEST(Autoplay, PlaysASessionWithoutAFault)
{
  SessionConfig config;
  config.seed = fromEnvironment("KD_AUTOPLAY_SEED", 1);
  config.turns = static_cast<int>(fromEnvironment("KD_AUTOPLAY_TURNS", 150));
  config.seconds = fromEnvironment("KD_AUTOPLAY_SECONDS", 240);
  if(const char* transcript = std::getenv("KD_AUTOPLAY_TRANSCRIPT"))
    config.transcript = transcript;
  SessionResult result = playSession(config);
  printSummary(config, result);
  if(result.faults.empty())
    return;

  fs::path folder = fs::path(KD_BUILD_DIR) / "autoplay-failures";
  fs::create_directories(folder);
  fs::path file = folder / ("seed-" + std::to_string(config.seed) + ".txt");
  FuzzCase replay;
  replay.name = file.stem().string();
  replay.notes = {"autoplay seed " + std::to_string(config.seed)};
  for(const std::string& fault : result.faults) {
    std::istringstream lines(fault);
    for(std::string line; std::getline(lines, line);)
      replay.notes.push_back(line);
  }
  replay.runs = result.runs;
  std::ofstream(file, std::ios::binary) << formatCaseFile(replay);
  std::string faults;
  for(const std::string& line : result.faults)
    faults += line + "\n";
  ADD_FAILURE() << faults << "replay: " << file.string() << "\nthe last screens:\n" << result.lastScreens;
}

// The session's own check: a save changed between the quit and the
// continue must show as a difference, or a real one would pass unseen.
TEST(Autoplay, NoticesASaveChangedBetweenQuitAndContinue)
{
  SessionConfig config;
  config.seed = 3;
  config.turns = 12;
  config.saveTurns = {4};
  config.beforeContinue = [](const fs::path& folder) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "kdSave.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE Player_Data SET Rank = 'Tampered'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  SessionResult result = playSession(config);
  ASSERT_FALSE(result.faults.empty()) << result.goals;
  EXPECT_NE(result.faults.front().find("information screens differ"), std::string::npos) << result.faults.front();
  EXPECT_NE(result.faults.front().find("Tampered"), std::string::npos) << result.faults.front();
}

}
