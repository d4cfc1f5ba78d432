// The game from its first screen: the main menu, its answers, the saved-game
// test and the end of input, run as a player would run it.

#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Ends with the prompt, so each match of this text means the menu was shown in full and waited for
// an answer.
const char BANNER[] =
  "||===========================||\n"
  "||KESTREVALDINE V0.5A Build 4||\n"
  "||===========================||\n"
  "1) New Game\n2) Continue Game\n3) Quit\n> ";

// Compares the whole output, not a part of it: one more line printed at startup or on quitting
// fails the test.
TEST(MainMenuRun, QuitsFromTheMainMenuTouchingNothing)
{
  GameRun run = playGame("3\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, std::string("\n") + BANNER + "\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.log, "") << "nothing went wrong, so nothing is logged";
}

// 9 is off the menu and is not asked again, so the next answers serve as the name and the four
// picks, and 8 quits from the game menu.
TEST(MainMenuRun, AnInvalidAnswerStartsANewGame)
{
  GameRun run = playGame("9\nAnn\n1\n1\n31\n102\n8\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(occurrences(run.output, BANNER), 1);
  // The name prompt must follow the notice directly; a "Press Enter" line between them would break
  // the match.
  EXPECT_NE(run.output.find(shippedMessage(5) + "\nPlease enter your name"), std::string::npos)
    << "off a terminal the notice waits for nothing";
  EXPECT_NE(run.output.find("1) Show planets within 50LY"), std::string::npos);
}

// Each answer uses up one menu: 2, 2 and 3 give three banners and two notices.
TEST(MainMenuRun, ContinueWithAnEmptySaveShowsTheMenuAgain)
{
  GameRun run = playGame("2\n2\n3\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, BANNER), 3);
  EXPECT_EQ(occurrences(run.output, shippedMessage(2017) + "\nPress Enter to continue . . .\n"), 2);
  EXPECT_EQ(run.log, "");
  EXPECT_TRUE(run.saveExists);
}

TEST(MainMenuRun, ContinueWithAnUnreadableSaveSaysSo)
{
  // The damage is done in the run's own folder before the game starts. Both cases must give
  // message 2018 and a log entry, unlike the empty save, which gives 2017 and logs nothing.
  struct Case { const char* why; std::function<void(const fs::path&)> damage; } cases[] = {
    {"not a database", [](const fs::path& dir) { std::ofstream(dir / "kdSave.sqlite") << "not a database file"; }},
    {"missing", [](const fs::path& dir) { fs::remove(dir / "kdSave.sqlite"); }},
  };
  for(const auto& c : cases) {
    SCOPED_TRACE(c.why);
    GameSetup setup;
    setup.prepare = c.damage;
    GameRun run = playGame("2\n3\n", setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(occurrences(run.output, BANNER), 2);
    EXPECT_EQ(occurrences(run.output, shippedMessage(2018) + "\nPress Enter to continue . . .\n"), 1);
    EXPECT_EQ(occurrences(run.output, shippedMessage(2017)), 0) << "an unreadable save is not an empty one";
    EXPECT_NE(run.log.find("Bug Name: SQL Code"), std::string::npos);
  }
  // Here the save is never put in the folder at all. SQLite's default open would create the file,
  // so its absence afterwards shows that the test for a save does not.
  GameSetup missing;
  missing.copySave = false;
  GameRun run = playGame("2\n3\n", missing);
  EXPECT_FALSE(run.saveExists) << "the test for a save never creates one";
}

// Each script runs dry at a different prompt. A prompt that kept asking after a failed read would
// hang until the timeout, hence the check of timedOut.
TEST(MainMenuRun, EndOfInputEndsTheGameAtEveryPrompt)
{
  struct Case { const char* script; const char* why; } cases[] = {
    {"", "at the main menu"},
    {"2\n", "after the saved-game test"},
    {"1\n", "at the name"},
    {"1\nAnn\n1\n", "among the picks"},
    {"1\nAnn\n1\n1\n31\n102\n", "at the game menu"},
    {"1\nAnn\n1\n1\n31\n102\n4\n", "after a game menu choice"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameRun run = playGame(c.script);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0);
  }
}

// A number read that left the word in the input would meet it again on every try, so the test asks
// only that the game ends.
TEST(MainMenuRun, WordsAtANumberPromptAreInvalidAnswers)
{
  GameRun run = playGame("two\nthree 3\n");
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(MainMenuRun, AMissingReferenceDatabaseStopsTheGameWithAClearLine)
{
  GameSetup setup;
  setup.copyReference = false;
  std::string folder;
  // The run's folder is known only while inspect is called, so its path is kept for the check of
  // the error text below.
  setup.inspect = [&folder](const fs::path& dir) {
    folder = dir.string();
    EXPECT_FALSE(fs::exists(dir / "kdDatabase.sqlite")) << "the game never creates it";
  };
  GameRun run = playGame("3\n", setup);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output.find("1) New Game"), std::string::npos);
  EXPECT_NE(run.errors.find("kdDatabase.sqlite"), std::string::npos);
  EXPECT_NE(run.errors.find(folder), std::string::npos) << run.errors;
  EXPECT_EQ(occurrences(run.errors, "\n"), 1);
}

// The file exists but is no database, so a check for its presence alone would let the game start.
TEST(MainMenuRun, AReferenceDatabaseWithoutContentStopsTheGame)
{
  GameSetup setup;
  setup.prepare = [](const fs::path& dir) { std::ofstream(dir / "kdDatabase.sqlite") << "garbage"; };
  GameRun run = playGame("3\n", setup);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("kdDatabase.sqlite"), std::string::npos);
}

}
