#include "autoplay/RunChecks.h"

#include "autoplay/GameProcess.h"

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
  std::vector<std::string> faults;
  if(game.exitCode() != 0)
    faults.push_back("the game ended with status " + std::to_string(game.exitCode()) + " (a crash when -1)");
  if(!game.errors().empty())
    faults.push_back("the game wrote to standard error:\n" + game.errors());
  fs::path log = folder / "KD_Log.txt";
  std::ifstream in(log, std::ios::binary);
  std::ostringstream reports;
  reports << in.rdbuf();
  if(!reports.str().empty())
    faults.push_back("KD_Log.txt holds a problem report:\n" + reports.str());
  in.close();
  std::error_code ignored;
  fs::remove(log, ignored);
  return faults;
}
