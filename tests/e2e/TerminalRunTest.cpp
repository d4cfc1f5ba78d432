// The game on a real terminal: there "Pause" waits for Enter and "CLS"
// clears the screen, unlike the scripted runs.

#include "saves/SaveFixture.h"
#include "support/FixtureDb.h"
#include "support/GameRun.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char PAUSE_PROMPT[] = "Press Enter to continue . . .";
const char CLS[] = "\033[2J";

// The built game on a pseudo-terminal, played from a fresh folder holding
// copies of the built databases. The terminal's line ends come back as "\n".
class TerminalGame {
public:
  // seed: KD_SEED for the game, or nullptr for none; save: the save file the
  // folder starts with.
  explicit TerminalGame(const char* seed, const fs::path& save = fs::path(KD_BUILD_DIR) / "kdSave.sqlite")
  {
    fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", "kdDatabase.sqlite");
    fs::copy_file(save, "kdSave.sqlite");
    child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if(child == 0) {
      if(seed) {
        setenv("KD_SEED", seed, 1);
        setenv("KD_NO_WAIT", "1", 1);
      }
      std::string game = (fs::path(KD_BUILD_DIR) / "kestrevaldine").string();
      execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  ~TerminalGame()
  {
    if(child > 0 && !ended) {
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
    }
    if(terminal >= 0)
      close(terminal);
  }

  TerminalGame(const TerminalGame&) = delete;
  TerminalGame& operator=(const TerminalGame&) = delete;

  bool started() const { return child > 0; }

  // What the game writes until text shows up (included), or for at most the
  // given time; what came after text is kept for the next read.
  std::string readUntil(const std::string& text, int milliseconds)
  {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while(std::chrono::steady_clock::now() < deadline && (text.empty() || unread.find(text) == std::string::npos))
      takeWritten(50);
    std::size_t at = text.empty() ? std::string::npos : unread.find(text);
    std::size_t end = at == std::string::npos ? unread.size() : at + text.size();
    std::string seen = unread.substr(0, end);
    unread.erase(0, end);
    return seen;
  }

  // Types a line and Enter.
  void type(const std::string& line)
  {
    std::string keys = line + "\n";
    ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Waits until the game shows text, then types the answer; true when the
  // text came.
  bool answer(const std::string& text, const std::string& line, int milliseconds = 20000)
  {
    if(readUntil(text, milliseconds).find(text) == std::string::npos)
      return false;
    type(line);
    return true;
  }

  // What the game writes until it waits for input on its terminal, or for at
  // most the given time; waits tells whether it came to wait.
  std::string readUntilItWaits(int milliseconds, bool& waits)
  {
    waits = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while(!waits && std::chrono::steady_clock::now() < deadline) {
      waits = readsStandardInput(child).value_or(false);
      // What it wrote before the read is in the terminal by now: take it all.
      takeWritten(waits ? 0 : 20);
    }
    std::string seen;
    seen.swap(unread);
    return seen;
  }

  // Waits for the game to end, for at most ten seconds, keeping the terminal
  // drained meanwhile (its last output could otherwise fill the terminal and
  // block it); true when it ended on its own with status 0.
  bool endsWell()
  {
    int exited = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if(exited < 0)
      return false;
    bool open = true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    pollfd watch[2] = {{exited, POLLIN, 0}, {terminal, POLLIN, 0}};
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
    close(exited);
    int status = 0;
    ended = waitpid(child, &status, WNOHANG) == child;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

private:
  // Takes what the game has written so far, after waiting at most the given
  // time for the first of it.
  void takeWritten(int milliseconds)
  {
    pollfd ready{terminal, POLLIN, 0};
    for(int wait = milliseconds; poll(&ready, 1, wait) > 0; wait = 0) {
      char buffer[1024];
      ssize_t got = read(terminal, buffer, sizeof buffer);
      if(got <= 0)
        break;
      for(ssize_t i = 0; i < got; ++i)
        if(buffer[i] != '\r')
          unread += buffer[i];
    }
  }

  int terminal = -1;
  pid_t child = -1;
  bool ended = false;
  std::string unread;
};

TEST(TerminalRun, PauseWaitsForAFreshEnter)
{
  // The pause used to end on the line end left after the answer it followed,
  // so on a terminal a notice flashed past before anyone could read it.
  if(!readsStandardInput(getpid()))
    GTEST_SKIP() << "no /proc here to see the game wait for a key";
  TempDir folder;
  TerminalGame game(nullptr);
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.answer("3) Quit", "2"));
  std::string notice = game.readUntil(PAUSE_PROMPT, 20000);
  EXPECT_NE(notice.find(CLS), std::string::npos) << "the screen is cleared";
  ASSERT_NE(notice.find(PAUSE_PROMPT), std::string::npos);
  bool waits = false;
  std::string meanwhile = game.readUntilItWaits(20000, waits);
  ASSERT_TRUE(waits) << "the game waits for a key";
  EXPECT_EQ(meanwhile.find("1) New Game"), std::string::npos) << "the pause, not the next menu, waits";

  game.type("");
  EXPECT_NE(game.readUntil("3) Quit", 20000).find("1) New Game"), std::string::npos);
  game.type("3");
  EXPECT_TRUE(game.endsWell());
}

// After the wrong answer just typed, the notice stays on the screen until
// Enter: nothing is cleared or shown before it, then the next screen comes.
void expectHeld(TerminalGame& game, const std::string& notice, const std::string& next)
{
  std::string shown = game.readUntil(PAUSE_PROMPT, 20000);
  ASSERT_NE(shown.find(PAUSE_PROMPT), std::string::npos) << "no pause after:\n" << shown;
  std::size_t at = shown.find(notice);
  ASSERT_NE(at, std::string::npos) << shown;
  EXPECT_EQ(shown.find(CLS, at), std::string::npos) << "cleared before the pause";
  bool waits = false;
  std::string meanwhile = game.readUntilItWaits(20000, waits);
  ASSERT_TRUE(waits) << "the game waits for a key";
  EXPECT_EQ(meanwhile.find(CLS), std::string::npos) << "cleared without Enter";
  EXPECT_EQ(meanwhile.find(next), std::string::npos) << "went on without Enter";
  game.type("");
  EXPECT_NE(game.readUntil(next, 120000).find(next), std::string::npos) << next;
}

TEST(TerminalRun, NoticesWaitForEnterBeforeTheScreenMovesOn)
{
  // A wrong answer's notice was cleared at once by the next screen, and a
  // refused purchase scrolled away under the whole catalogue shown again.
  if(!readsStandardInput(getpid()))
    GTEST_SKIP() << "no /proc here to see the game wait for a key";
  TempDir folder;
  TerminalGame game("1");
  ASSERT_TRUE(game.started());
  const std::string invalid = "That is not a valid choice.";

  ASSERT_TRUE(game.answer("3) Quit", "x"));
  expectHeld(game, invalid, "Please enter your name");
  game.type("Zed");
  ASSERT_TRUE(game.answer("5) Morgul", "9"));                  // the ship pick
  expectHeld(game, invalid, "6) Lightron Blaster");
  ASSERT_TRUE(game.answer(">", "1"));
  ASSERT_TRUE(game.answer("36) Serpent Lite", "31"));
  ASSERT_TRUE(game.answer("105) Nako Advanced", "102"));
  ASSERT_TRUE(game.answer("8) Quit", "5", 120000));            // the game menu, after the universe is made
  expectHeld(game, invalid, "planets to travel to:");
  ASSERT_TRUE(game.answer(">", "99"));                          // the planet list
  expectHeld(game, invalid, "8) Quit");
  game.type("4");
  ASSERT_TRUE(game.answer("9) Leave Information Database", "x"));  // the information database
  expectHeld(game, invalid, "Player Status Information:");
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("9) Leave Information Database", "9"));

  // The Arcon docks at the first station and asks for another it cannot pay.
  ASSERT_TRUE(game.answer("8) Quit", "2"));
  ASSERT_TRUE(game.answer("stations to travel to:", "1"));
  ASSERT_TRUE(game.answer("(Y/y)es|(N/n)o", "y"));
  ASSERT_TRUE(game.answer("10) Depart", "2"));
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("2) Sell", "1"));
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("9) Back to station menu", "1"));
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("4) Back to station menu", "2"));
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("5) Morgul", "1"));
  expectHeld(game, "You do not have enough resources to purchase this item.", "Frigates:");
}

TEST(TerminalRun, ARefusedAsteroidPickWaitsBeforeTheDetails)
{
  // The asteroid details cleared the screen the moment a wrong pick was typed.
  if(!readsStandardInput(getpid()))
    GTEST_SKIP() << "no /proc here to see the game wait for a key";
  TempDir folder;
  // A saved captain whose second laser bank holds the first mining laser.
  GameSetup saving;
  saving.inspect = [&folder](const fs::path& played) {
    fs::copy_file(played / "kdSave.sqlite", folder.path() / "miner.sqlite");
  };
  ASSERT_EQ(playGame("1\nZed\n3\n4\n33\n104\n6\n8\n", saving).exitCode, 0);
  addMiningLaserBank(folder.path() / "miner.sqlite");

  TerminalGame game("1", folder.path() / "miner.sqlite");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.answer("3) Quit", "2"));
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, "", 120000));           // the load
  ASSERT_TRUE(game.answer("8) Quit", "1"));
  ASSERT_TRUE(game.answer("planets to travel to:", "1"));
  ASSERT_TRUE(game.answer("(Y/y)es|(N/n)o", "y"));
  ASSERT_TRUE(game.answer("5) Leave", "2"));
  ASSERT_TRUE(game.answer("Cancel", "1"));                       // the first belt
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));                   // the laser's figures
  ASSERT_TRUE(game.answer("4) Leave asteroid belt", "2"));      // no scan yet: it scans
  ASSERT_TRUE(game.answer(PAUSE_PROMPT, ""));
  ASSERT_TRUE(game.answer("4) Leave asteroid belt", "2"));
  ASSERT_TRUE(game.answer("1) ", "x"));
  expectHeld(game, "That is not a valid choice.", "Details for");
  ASSERT_TRUE(game.answer("(Y/y)es|(N/n)o", "y"));
  ASSERT_TRUE(game.answer("2) Stop mining targeted asteroid", "2"));
  ASSERT_TRUE(game.answer("4) Leave asteroid belt", "4"));
  ASSERT_TRUE(game.answer("5) Leave", "5"));
  ASSERT_TRUE(game.answer("8) Quit", "8"));
  EXPECT_TRUE(game.endsWell());
}

}
