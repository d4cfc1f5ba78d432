// The game menu between trips, after a scripted new captain.

#include "support/GameRun.h"

#include <gtest/gtest.h>

namespace {

const char NEW_CAPTAIN[] = "1\nAnn\n1\n1\n31\n102\n";
const char GAME_MENU[] = "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n"
  "4) Ship Status\n6) Save Game\n8) Quit\n> ";

TEST(GameMenuRun, ChoicesNotInTheGameYetSaySoAndReturn)
{
  GameRun run = playGame(std::string(NEW_CAPTAIN) + "4\n6\n8\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, GAME_MENU), 3);
  EXPECT_EQ(occurrences(run.output, shippedMessage(2001)), 2);
  EXPECT_EQ(run.log, "");
  EXPECT_TRUE(run.saveExists);
}

TEST(GameMenuRun, ASearchForShipsEitherFindsNoneOrMeetsOne)
{
  int none = 0;
  for(const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    SCOPED_TRACE(seed);
    GameSetup setup;
    setup.seed = seed;
    GameRun run = playGame(std::string(NEW_CAPTAIN) + "3\n8\n", setup);
    EXPECT_EQ(run.exitCode, 0);
    bool found = run.output.find(shippedMessage(2001)) != std::string::npos;
    bool empty = run.output.find("No ships found\n") != std::string::npos;
    EXPECT_NE(found, empty);
    none += empty;
    EXPECT_EQ(occurrences(run.output, GAME_MENU), 2);
  }
  EXPECT_GT(none, 0);
}

TEST(GameMenuRun, TheSameSeedReplaysTheSameGame)
{
  std::string script = std::string(NEW_CAPTAIN) + "3\n3\n3\n3\n8\n";
  GameSetup setup;
  setup.seed = "77";
  EXPECT_EQ(playGame(script, setup).output, playGame(script, setup).output);
}

}
