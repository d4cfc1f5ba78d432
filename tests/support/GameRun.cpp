#include "support/GameRun.h"

#include "support/FixtureDb.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

  run.log = folder.read("KD_Log.txt");
  run.saveExists = fs::exists(folder.path() / "kdSave.sqlite");
  if(setup.inspect)
    setup.inspect(folder.path());
  return run;
}



int occurrences(const std::string& haystack, const std::string& text)
{
  int count = 0;
  for(size_t at = haystack.find(text); !text.empty() && at != std::string::npos; at = haystack.find(text, at + text.size()))
    ++count;
  return count;
}



std::string shippedMessage(int number)
{
  sqlite3* db = nullptr;
  std::string text;
  sqlite3_stmt* query = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, "SELECT Text FROM Msg_Data WHERE ID = ?", -1, &query, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(query, 1, number);
    if(sqlite3_step(query) == SQLITE_ROW)
      text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return text;
}



std::vector<std::string> shippedOreNames()
{
  sqlite3* db = nullptr;
  std::vector<std::string> names;
  sqlite3_stmt* query = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, "SELECT Name FROM Resource_Data WHERE OName <> '' ORDER BY ID", -1, &query, nullptr)
        == SQLITE_OK)
    while(sqlite3_step(query) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  sqlite3_finalize(query);
  sqlite3_close(db);
  return names;
}
