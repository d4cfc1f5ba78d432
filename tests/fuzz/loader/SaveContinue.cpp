#include "fuzz/loader/SaveContinue.h"

#include "game/GameLoop.h"
#include "pilots/Player.h"
#include "platform/Console.h"
#include "world/World.h"

#include "support/FileBytes.h"
#include "support/GameNumberFormat.h"
#include "support/ShippedMessage.h"
#include "support/StandardStreams.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <streambuf>

namespace fs = std::filesystem;

namespace {
const char LOADED[] = "Player data loaded successfully!";
const char SAVED[] = "Player data saved successfully!";
const char NOT_LOADED[] = "Loading did not complete successfully.";

// Every page of the records and a save; a trip to the first station
// listed, there the retrieval list, a parked ship's move into the hold, the
// ship market and departure (twice, as the screens before it may take fewer
// answers than given); another save, a search for ships, and quit.
const char DEFAULT_ANSWERS[] = "4\n1\n2\n3\n4\n5\n6\n7\n8\n9\n6\n"
  "2\n1\ny\n9\n1\n0\n8\n1\n1\n1\n2\n1\n1\n0\n9\nn\n10\n10\n"
  "6\n3\n6\n8\n";

// Gives "2) Continue Game" and then, only when the output shows the game
// was loaded, the answers for the loaded game; then the end of input. A
// refused file so ends the run at the main menu.
class AnswersAfterLoad : public std::streambuf {
public:
  AnswersAfterLoad(std::string answers, const std::ostringstream& output)
    : pending(std::move(answers)), output(output)
  {
    give(text = "2\n");
  }

protected:
  int_type underflow() override
  {
    if(gptr() < egptr())
      return traits_type::to_int_type(*gptr());
    if(pending.empty() || output.str().find(LOADED) == std::string::npos)
      return traits_type::eof();
    text = std::move(pending);
    pending.clear();
    give(text);
    return traits_type::to_int_type(*gptr());
  }

private:
  void give(std::string& chunk) { setg(chunk.data(), chunk.data(), chunk.data() + chunk.size()); }

  std::string text;
  std::string pending;
  const std::ostringstream& output;
};

// For the length of a run: the working directory, standard input and
// output, the number format the game sets on standard output, and the fixed
// seed and skipped waits the environment asks for.
struct RunScope {
  RunScope(const fs::path& folder, std::streambuf* input, std::streambuf* output)
    : previousFolder(fs::current_path()), streams(input, output)
  {
    fs::current_path(folder);
    setenv("KD_SEED", "1", 1);
    setenv("KD_NO_WAIT", "1", 1);
  }
  ~RunScope()
  {
    unsetenv("KD_SEED");
    unsetenv("KD_NO_WAIT");
    std::error_code ignored;
    fs::current_path(previousFolder, ignored);
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  fs::path previousFolder;
  StandardStreams streams;
  GameNumberFormat numberFormat;
};
}



bool prepareContinueFolder(const fs::path& folder)
{
  std::error_code failed;
  return !folder.empty()
    && fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", folder / "kdDatabase.sqlite",
      fs::copy_options::overwrite_existing, failed);
}



ContinueRun continueFromSave(const fs::path& folder, const std::string& saveBytes, const std::string& answersOnLoad)
{
  for(const char* stale : {"kdSave.sqlite-journal", "kdSave.sqlite-wal", "kdSave.sqlite-shm", "KD_Log.txt"})
    fs::remove(folder / stale);
  std::ofstream(folder / "kdSave.sqlite", std::ios::binary | std::ios::trunc) << saveBytes;
  // Each run starts with an empty captain and world; the game's other
  // globals keep what the runs before it left.
  gPlayer = Player{};
  gWorld = World{};

  ContinueRun run;
  std::ostringstream output;
  AnswersAfterLoad answers(answersOnLoad.empty() ? DEFAULT_ANSWERS : answersOnLoad, output);
  {
    RunScope scope(folder, &answers, output.rdbuf());
    try {
      run.status = runGame();
    }
    catch(const console::InputClosed&) {
      run.status = 0;
    }
  }
  run.output = output.str();
  run.loaded = run.output.find(LOADED) != std::string::npos;
  run.saved = run.output.find(SAVED) != std::string::npos;
  static const std::string unreadable = shippedMessage(2018);
  run.refused = run.output.find(NOT_LOADED) != std::string::npos || run.output.find(unreadable) != std::string::npos;
  run.log = fileBytes(folder / "KD_Log.txt");
  run.saveAfter = fileBytes(folder / "kdSave.sqlite");
  return run;
}



std::string continueFaults(const fs::path& folder, const std::string& saveBytes)
{
  return continueFaults(folder, saveBytes, continueFromSave(folder, saveBytes));
}



std::string continueFaults(const fs::path& folder, const std::string& saveBytes, const ContinueRun& run)
{
  std::string faults;
  if(run.status != 0)
    faults += "the game ended with status " + std::to_string(run.status) + "\n";
  if(!run.loaded && run.saveAfter != saveBytes)
    faults += "a file not loaded was changed\n";
  if(run.refused && run.log.empty())
    faults += "a refused file left no report in the problem log\n";
  if(run.saved) {
    ContinueRun again = continueFromSave(folder, run.saveAfter, "8\n");
    if(!again.loaded)
      faults += "a save reported as done does not load: " + again.log + "\n";
  }
  return faults;
}
