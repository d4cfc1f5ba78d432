/*
 * Stages a temporary folder, runs the built game there as a child process and gathers its exit
 * state, output and log into a GameRun.
 */
#include "support/GameRun.h"

#include "support/FixtureDb.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;



GameRun playGame(const std::string& answers, const GameSetup& setup)
{
  GameRun run;
  TempDir folder;
  fs::path build(KD_BUILD_DIR);
  if(setup.copyReference)
    fs::copy_file(build / "kdDatabase.sqlite", folder.path() / "kdDatabase.sqlite");
  if(setup.copySave)
    fs::copy_file(build / "kdSave.sqlite", folder.path() / "kdSave.sqlite");
  // Runs after the copies, so it can change or replace the databases the game will open.
  if(setup.prepare)
    setup.prepare(folder.path());

  fs::path script = folder.path() / "answers.txt";
  {
    FILE* file = std::fopen(script.c_str(), "wb");
    std::fwrite(answers.data(), 1, answers.size(), file);
    std::fclose(file);
  }

  ProcessSpec spec;
  spec.program = build / "kestrevaldine";
  spec.folder = folder.path();
  spec.input = script;
  spec.environment = {{"KD_SEED", setup.seed}, {"KD_NO_WAIT", "1"}};
  spec.timeoutSeconds = setup.timeoutSeconds;
  ProcessResult result = runProcess(spec);
  if(!result.startProblem.empty())
    ADD_FAILURE() << result.startProblem;
  run.exitCode = result.exitCode;
  run.timedOut = result.timedOut;
  run.output = std::move(result.output);
  run.errors = std::move(result.errors);

  // The folder is removed on return, so the log, the save check and inspect have to come before
  // it.
  run.log = folder.read("KD_Log.txt");
  run.saveExists = fs::exists(folder.path() / "kdSave.sqlite");
  if(setup.inspect)
    setup.inspect(folder.path());
  return run;
}



int occurrences(const std::string& haystack, const std::string& text)
{
  int count = 0;
  // Matches do not overlap: "aa" occurs twice in "aaaa", at 0 and 2. An empty text counts 0;
  // without that test the search would never advance.
  for(size_t at = haystack.find(text); !text.empty() && at != std::string::npos; at = haystack.find(text, at + text.size()))
    ++count;
  return count;
}
