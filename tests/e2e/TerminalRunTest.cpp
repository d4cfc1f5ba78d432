// The game on a real terminal: there "Pause" waits for Enter and "CLS"
// clears the screen, unlike the scripted runs.

#include "support/FixtureDb.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads what the game writes to the terminal until text shows up, or for
// at most the given time; returns everything read.
std::string readUntil(int terminal, const std::string& text, int milliseconds)
{
  std::string seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while(std::chrono::steady_clock::now() < deadline && (text.empty() || seen.find(text) == std::string::npos)) {
    pollfd ready{terminal, POLLIN, 0};
    if(poll(&ready, 1, 50) > 0) {
      char buffer[1024];
      ssize_t got = read(terminal, buffer, sizeof buffer);
      if(got <= 0)
        break;
      seen.append(buffer, static_cast<size_t>(got));
    }
  }
  return seen;
}

// What the game has written so far, after waiting at most the given time
// for the first of it.
std::string readWritten(int terminal, int milliseconds)
{
  std::string seen;
  pollfd ready{terminal, POLLIN, 0};
  while(poll(&ready, 1, seen.empty() ? milliseconds : 0) > 0) {
    char buffer[1024];
    ssize_t got = read(terminal, buffer, sizeof buffer);
    if(got <= 0)
      break;
    seen.append(buffer, static_cast<size_t>(got));
  }
  return seen;
}

// Reads what the game writes until it waits for input on its terminal, or
// for at most the given time; returns everything it wrote before it waited.
std::string readUntilItWaits(int terminal, pid_t game, int milliseconds, bool& waits)
{
  std::string seen;
  waits = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while(!waits && std::chrono::steady_clock::now() < deadline) {
    waits = readsStandardInput(game).value_or(false);
    // What it wrote before the read is in the terminal by now: take it all.
    seen += readWritten(terminal, waits ? 0 : 20);
  }
  return seen;
}

// Keeps the terminal drained (the game's last output could otherwise fill it
// and block it) until the game ends, for at most the given time; false when
// it did not end.
bool endsWithin(int terminal, pid_t game, int milliseconds, int& status)
{
  int ended = static_cast<int>(syscall(SYS_pidfd_open, game, 0));
  if(ended < 0)
    return false;
  bool open = true;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  pollfd watch[2] = {{ended, POLLIN, 0}, {terminal, POLLIN, 0}};
  while(std::chrono::steady_clock::now() < deadline) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now()).count());
    if(poll(watch, open ? 2 : 1, std::max(left, 0)) <= 0)
      continue;
    if(watch[0].revents & POLLIN)
      break;
    char buffer[1024];
    if(watch[1].revents && read(terminal, buffer, sizeof buffer) <= 0)
      open = false;
  }
  close(ended);
  return waitpid(game, &status, WNOHANG) == game;
}

TEST(TerminalRun, PauseWaitsForAFreshEnter)
{
  // The pause used to end on the line end left after the answer it followed,
  // so on a terminal a notice flashed past before anyone could read it.
  if(!readsStandardInput(getpid()))
    GTEST_SKIP() << "no /proc here to see the game wait for a key";
  TempDir folder;
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", "kdDatabase.sqlite");
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdSave.sqlite", "kdSave.sqlite");
  int terminal = -1;
  pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if(child == 0) {
    std::string game = (fs::path(KD_BUILD_DIR) / "kestrevaldine").string();
    execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_NE(readUntil(terminal, "3) Quit", 20000).find("3) Quit"), std::string::npos);

  ASSERT_EQ(write(terminal, "2\n", 2), 2);
  std::string notice = readUntil(terminal, "Press Enter to continue . . .", 20000);
  EXPECT_NE(notice.find("\033[2J"), std::string::npos) << "the screen is cleared";
  std::size_t prompt = notice.find("Press Enter to continue . . .");
  ASSERT_NE(prompt, std::string::npos);
  bool waits = false;
  notice += readUntilItWaits(terminal, child, 20000, waits);
  ASSERT_TRUE(waits) << "the game waits for a key";
  EXPECT_EQ(notice.find("1) New Game", prompt), std::string::npos) << "the pause, not the next menu, waits";

  ASSERT_EQ(write(terminal, "\n", 1), 1);
  EXPECT_NE(readUntil(terminal, "3) Quit", 20000).find("1) New Game"), std::string::npos);
  ASSERT_EQ(write(terminal, "3\n", 2), 2);

  int status = 0;
  if(!endsWithin(terminal, child, 10000, status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the game did not end";
  }
  else
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(terminal);
}

}
