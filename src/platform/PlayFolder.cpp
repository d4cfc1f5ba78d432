/*
 * Settles which directory the game works in and fills it when needed. enterPlayFolder finds the
 * installed copies through installedDataFolder, has prepare copy them and changes directory last,
 * so a failed preparation leaves the process where it was. Problems travel back as text, and an
 * empty string means the start can go on.
 */
#include "platform/PlayFolder.h"

#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace {
const char REFERENCE_DATABASE[] = "kdDatabase.sqlite";
const char SAVE_FILE[] = "kdSave.sqlite";
}



fs::path playfolder::installedDataFolder()
{
  // On Linux this link names the running executable, so the data is found whatever directory the
  // game was started from.
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if(error || program.empty())
    return {};
  // The build gives the path from the program's folder to the data folder.
  return (program.parent_path() / KD_DATA_FROM_BIN).lexically_normal();
}



std::string playfolder::prepare(const fs::path& dataFolder, const fs::path& playFolder)
{
  std::error_code error;
  fs::create_directories(playFolder, error);
  if(error || !fs::is_directory(playFolder, error))
    return "the play folder " + playFolder.string() + " cannot be made (" + (error ? error.message() : "a file is in the way") + ")";

  fs::copy_file(dataFolder / REFERENCE_DATABASE, playFolder / REFERENCE_DATABASE, fs::copy_options::overwrite_existing, error);
  if(error)
    return "the reference database cannot be copied from " + (dataFolder / REFERENCE_DATABASE).string() + " to "
      + playFolder.string() + " (" + error.message() + ")";

  // symlink_status looks at the link itself, so a save that is a dangling link still counts as
  // present and is left alone.
  if(!fs::exists(fs::symlink_status(playFolder / SAVE_FILE, error))) {
    fs::copy_file(dataFolder / SAVE_FILE, playFolder / SAVE_FILE, error);
    if(error)
      return "the save file cannot be copied from " + (dataFolder / SAVE_FILE).string() + " to "
        + playFolder.string() + " (" + error.message() + ")";
  }
  return "";
}



std::string playfolder::enterPlayFolder()
{
  std::error_code error;
  if(fs::exists(REFERENCE_DATABASE, error))
    return "";
  fs::path dataFolder = installedDataFolder();
  // With no installed copy either, nothing is moved and the game stays in its current directory.
  if(dataFolder.empty() || !fs::exists(dataFolder / REFERENCE_DATABASE, error))
    return "";

  fs::path playFolder = settings::playFolder();
  if(playFolder.empty())
    return "there is no play folder: set KD_PLAY_DIR, XDG_DATA_HOME or HOME";
  std::string problem = prepare(dataFolder, playFolder);
  if(!problem.empty())
    return problem;
  fs::current_path(playFolder, error);
  if(error)
    return "the play folder " + playFolder.string() + " cannot be entered (" + error.message() + ")";
  return "";
}
