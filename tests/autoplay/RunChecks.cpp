/*
 * Prepares the folder a game plays in and, after a run, gathers its exit code, signal, error
 * output and log for findFaults() to judge.
 */
#include "autoplay/RunChecks.h"

#include "autoplay/GameProcess.h"
#include "fuzz/CaseRunner.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;



GameFolder::GameFolder()
{
  if(folder.path().empty())
    throw std::runtime_error("no temporary folder for the game");
  for(const char* file : {"kdDatabase.sqlite", "kdSave.sqlite"})
    fs::copy_file(fs::path(KD_BUILD_DIR) / file, folder.path() / file);
}



std::vector<std::string> checkRunEnd(const GameProcess& game, const fs::path& folder)
{
  // The same faults as a fuzz run's.
  ProcessResult result;
  result.exitCode = game.exitCode();
  result.signal = game.endSignal();
  result.errors = game.errors();
  fs::path log = folder / "KD_Log.txt";
  // With no log file the stream fails to open and reports stays empty.
  std::ifstream in(log, std::ios::binary);
  std::ostringstream reports;
  reports << in.rdbuf();
  // Closed before removal because some platforms refuse to delete an open file.
  in.close();
  std::error_code ignored;
  // The error_code overload doesn't throw when there is no log to remove.
  fs::remove(log, ignored);
  return findFaults(result, reports.str(), RunnerSettings{});
}
