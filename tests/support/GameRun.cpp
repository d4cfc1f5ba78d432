#include "support/GameRun.h"

#include "support/FixtureDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Reads a pipe to its end into text (non-blocking pipes, called in a loop).
bool drain(int fd, std::string& text)
{
  char buffer[4096];
  for(;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if(got > 0)
      text.append(buffer, static_cast<size_t>(got));
    else
      return got == 0;
  }
}
}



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

  int outPipe[2];
  int errPipe[2];
  if(pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  pid_t child = fork();
  if(child == 0) {
    int in = open(script.c_str(), O_RDONLY);
    dup2(in, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    setenv("KD_SEED", setup.seed.c_str(), 1);
    setenv("KD_NO_WAIT", "1", 1);
    std::string binary = (build / "kestrevaldine").string();
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
  fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setup.timeoutSeconds);
  bool outDone = false;
  bool errDone = false;
  while(!outDone || !errDone) {
    if(std::chrono::steady_clock::now() > deadline) {
      run.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    poll(fds, 2, 100);
    if(!outDone)
      outDone = drain(outPipe[0], run.output);
    if(!errDone)
      errDone = drain(errPipe[0], run.errors);
  }
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if(!run.timedOut && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);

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
