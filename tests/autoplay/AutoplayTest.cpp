// The automatic player's session on the built game. The seed and the turns
// come from KD_AUTOPLAY_SEED and KD_AUTOPLAY_TURNS (CTest sets them, one
// case per seed), KD_AUTOPLAY_SECONDS bounds its time and
// KD_AUTOPLAY_TRANSCRIPT names a file for every screen and answer. A failing
// session leaves its replay under build/autoplay-failures/; a kept one is
// played again by KD_AUTOPLAY_REPLAY.

#include "autoplay/Replay.h"
#include "autoplay/Session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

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
  std::vector<std::string> notes = {"autoplay seed " + std::to_string(config.seed)};
  notes.insert(notes.end(), result.faults.begin(), result.faults.end());
  std::ofstream(file, std::ios::binary) << formatReplay(result.runs, notes);
  std::string faults;
  for(const std::string& line : result.faults)
    faults += line + "\n";
  ADD_FAILURE() << faults << "replay: " << file.string() << "\nthe last screens:\n" << result.lastScreens;
}

// A kept session (KD_AUTOPLAY_REPLAY names its file) plays again without a
// fault: the fault it was kept for stays mended.
TEST(Autoplay, ReplaysAKeptSessionWithoutAFault)
{
  const char* file = std::getenv("KD_AUTOPLAY_REPLAY");
  if(!file || !*file)
    GTEST_SKIP() << "KD_AUTOPLAY_REPLAY names no file";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<RecordedRun> runs;
  std::string problem = parseReplay(text, runs);
  ASSERT_EQ(problem, "") << file;
  for(const std::string& fault : replayRuns(runs, 90))
    ADD_FAILURE() << fault;
}

}
