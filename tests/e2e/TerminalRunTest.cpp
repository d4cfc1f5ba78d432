// The game on a real terminal: there "Pause" waits for Enter and "CLS"
// clears the screen, unlike the scripted runs.

#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <string>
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

TEST(TerminalRun, PauseWaitsForAFreshEnter)
{
  // The pause used to end on the line end left after the answer it followed,
  // so on a terminal a notice flashed past before anyone could read it.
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
  ASSERT_NE(notice.find("Press Enter to continue . . ."), std::string::npos);
  EXPECT_EQ(readUntil(terminal, "", 1000).find("1) New Game"), std::string::npos) << "still waiting";

  ASSERT_EQ(write(terminal, "\n", 1), 1);
  EXPECT_NE(readUntil(terminal, "3) Quit", 20000).find("1) New Game"), std::string::npos);
  ASSERT_EQ(write(terminal, "3\n", 2), 2);

  // Keep the terminal drained while the game ends (its last output could
  // otherwise fill the terminal and block it).
  int status = 0;
  pid_t ended = 0;
  for(int i = 0; i < 200 && (ended = waitpid(child, &status, WNOHANG)) == 0; ++i) {
    readUntil(terminal, "", 10);
    usleep(50000);
  }
  if(ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the game did not end";
  }
  else
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(terminal);
}

}
