// The game menu between trips, after a scripted new captain.

#include "support/GameRun.h"

#include <gtest/gtest.h>

namespace {

const char NEW_CAPTAIN[] = "1\nAnn\n1\n1\n31\n102\n";
const char GAME_MENU[] = "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n"
  "4) Ship Status\n6) Save Game\n8) Quit\n> ";

// Every choice of the game menu leads somewhere and back: "4) Ship Status"
// opens the information database (left at once with 9) and "6) Save Game"
// saves; nothing answers that it is not in the game.
TEST(GameMenuRun, EveryChoiceIsInTheGameAndReturnsToTheMenu)
{
  GameRun run = playGame(std::string(NEW_CAPTAIN) + "4\n9\n6\n8\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, GAME_MENU), 3);
  EXPECT_EQ(occurrences(run.output, shippedMessage(2001)), 0);
  EXPECT_EQ(occurrences(run.output, "Player data saved successfully!"), 1);
  EXPECT_EQ(run.log, "");
  EXPECT_TRUE(run.saveExists);
}

// Searches until one meets a ship: the battle then takes the remaining
// answers ("3" checks the ship's status, which does not end a turn) until the
// input runs out, and that ends the game at once.
TEST(GameMenuRun, ASearchForShipsEitherFindsNoneOrStartsABattle)
{
  std::string script = NEW_CAPTAIN;
  for(int i = 0; i < 12; ++i)
    script += "3\n";
  GameRun run = playGame(script + "8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  int battles = occurrences(run.output, "1) Attack Targeted Ship\n");
  int empty = occurrences(run.output, "No ships found\n");
  EXPECT_GT(battles, 0) << "twelve searches meet a ship";
  EXPECT_GT(empty, 0);
  EXPECT_EQ(occurrences(run.output, GAME_MENU), empty + 1) << "the game menu never shows again after the battle";
}



TEST(GameMenuRun, TheSameSeedReplaysTheSameGame)
{
  std::string script = std::string(NEW_CAPTAIN) + "3\n3\n3\n3\n8\n";
  GameSetup setup;
  setup.seed = "77";
  EXPECT_EQ(playGame(script, setup).output, playGame(script, setup).output);
}

}
