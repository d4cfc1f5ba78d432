#include "autoplay/RunChecks.h"

#include "autoplay/GameProcess.h"
#include "fuzz/CaseRunner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;



GameFolder::GameFolder()
{
  std::string pattern = (fs::temp_directory_path() / "kd_autoplay.XXXXXX").string();
  if(!mkdtemp(pattern.data()))
    throw std::runtime_error("no temporary folder for the game");
  folder = pattern;
  for(const char* file : {"kdDatabase.sqlite", "kdSave.sqlite"})
    fs::copy_file(fs::path(KD_BUILD_DIR) / file, folder / file);
}



GameFolder::~GameFolder()
{
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}



std::vector<std::string> checkRunEnd(const GameProcess& game, const fs::path& folder)
{
  // The same faults as a fuzz run's.
  ProcessResult result;
  result.exitCode = game.exitCode();
  result.signal = game.endSignal();
  result.errors = game.errors();
  fs::path log = folder / "KD_Log.txt";
  std::ifstream in(log, std::ios::binary);
  std::ostringstream reports;
  reports << in.rdbuf();
  in.close();
  std::error_code ignored;
  fs::remove(log, ignored);
  return findFaults(result, reports.str(), RunnerSettings{});
}
