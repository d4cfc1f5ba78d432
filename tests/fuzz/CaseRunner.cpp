/*
 * Replays a fuzz case in one temporary folder and turns what each run leaves behind into fault
 * texts. The runs share that folder, so the save and the problem log carry over, and the log is
 * read before and after each run to tell whose reports are whose. A failed setup also comes back
 * as a fault, with no output.
 */
#include "fuzz/CaseRunner.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// At most this much of a long text goes into a fault line.
std::string excerpt(const std::string& text, size_t limit = 4000)
{
  if(text.size() <= limit)
    return text;
  // A text of 4100 bytes keeps its first 4000 and ends with "[... 100 more bytes]".
  return text.substr(0, limit) + "\n[... " + std::to_string(text.size() - limit) + " more bytes]";
}

}



std::vector<std::string> findFaults(const ProcessResult& result, const std::string& logAdded,
  const RunnerSettings& settings)
{
  // The checks are independent, so one run can add several faults, such as a hang and its standard
  // error.
  std::vector<std::string> faults;
  if(!result.startProblem.empty())
    faults.push_back("the game did not start: " + result.startProblem);
  if(result.timedOut)
    faults.push_back("hang: still running after " + std::to_string(settings.timeoutSeconds) + " s");
  if(result.outputCapped)
    faults.push_back("runaway output: more than " + std::to_string(settings.outputLimit) + " bytes");
  if(result.signal != 0)
    faults.push_back("crash: ended by signal " + std::to_string(result.signal) + " (" + strsignal(result.signal) + ")");
  if(result.exitCode > 0)
    faults.push_back("exit status " + std::to_string(result.exitCode));
  if(!result.errors.empty())
    faults.push_back("standard error:\n" + excerpt(result.errors));
  if(!logAdded.empty())
    faults.push_back("problem log:\n" + excerpt(logAdded));
  return faults;
}



CaseOutcome playCase(const FuzzCase& fuzzCase, const RunnerSettings& settings)
{
  TempFolder folder("kd-fuzz-");
  if(folder.path().empty())
    return {{"no temporary folder under " + fs::temp_directory_path().string()}, ""};
  std::error_code error;
  for(const char* database : {"kdDatabase.sqlite", "kdSave.sqlite"}) {
    fs::copy_file(settings.buildFolder / database, folder.path() / database, error);
    if(error)
      return {{"cannot copy " + (settings.buildFolder / database).string() + ": " + error.message()}, ""};
  }

  fs::path log = folder.path() / "KD_Log.txt";
  for(size_t i = 0; i < fuzzCase.runs.size(); ++i) {
    const FuzzRun& run = fuzzCase.runs[i];
    fs::path input = folder.path() / ("answers-" + std::to_string(i + 1) + ".txt");
    // The unnamed stream closes at the end of this statement, so the answers are on disk before
    // the game starts; binary mode keeps their bytes unchanged.
    std::ofstream(input, std::ios::binary) << run.answers;

    ProcessSpec spec;
    spec.program = settings.buildFolder / "kestrevaldine";
    spec.folder = folder.path();
    spec.input = input;
    spec.environment = {{"KD_SEED", std::to_string(run.seed)}, {"KD_NO_WAIT", "1"}};
    spec.timeoutSeconds = settings.timeoutSeconds;
    spec.outputLimit = settings.outputLimit;
    std::string logBefore = fileBytes(log);
    ProcessResult result = runProcess(spec);
    std::string logAfter = fileBytes(log);
    // With 500 bytes before and 620 after, the last 120 belong to this run.
    std::string logAdded = logAfter.size() > logBefore.size() ? logAfter.substr(logBefore.size()) : "";
    // The old length marks nothing in a shorter log, so all of it is reported; the marker makes
    // this a fault even when the log is now empty.
    if(logAfter.size() < logBefore.size())
      logAdded = "[the log was cut short]\n" + logAfter;

    std::vector<std::string> faults = findFaults(result, logAdded, settings);
    if(!faults.empty()) {
      for(std::string& fault : faults)
        fault = "run " + std::to_string(i + 1) + ": " + fault;
      // The minimum keeps the unsigned subtraction below from wrapping on short output.
      size_t tail = std::min<size_t>(result.output.size(), 3000);
      return {faults, result.output.substr(result.output.size() - tail)};
    }
  }
  return {};
}
