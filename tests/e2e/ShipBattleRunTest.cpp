// Ship battles met by "3) Seach for ships", played as a player would: won
// after a look at both status screens, a move and a change of target; a
// retreat; a captain who never fires and dies; and input that ends mid-battle.
//
// Answers that keep a script in step whatever the dice do: "8" is off every
// battle menu (the menu then attacks with all weapons, a hail is ignored, a
// move returns at once) and quits at the game menu once the battle is over;
// "3" at the battle menu only shows the ship's status.

#include "combat/Decisions.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A new captain in a Rifter with the 50mm Omega Cannon Prototype, the Cruise
// Missile and the Neopryte.
const std::string NEW_CAPTAIN = "1\nZed\n3\n4\n33\n104\n";
const char GAME_MENU[] = "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n"
  "4) Ship Status\n6) Save Game\n8) Quit\n> ";
const char BATTLE_MENU_END[] = "5) Move the Ship\n6) Retreat\n> ";
const char GAME_OVER[] = "Gameover...\n";

std::string repeat(const std::string& text, int times)
{
  std::string all;
  for(int i = 0; i < times; ++i)
    all += text;
  return all;
}

// Seeds found by trying: the first search meets a battle each time.
const char WON_SEED[] = "215";      // two escorts; a hail on the way, ignored
const char RETREAT_SEED[] = "28";   // the first retreat roll succeeds
const char DESTROYED_SEED[] = "3";  // one opponent that demands his surrender, ignored

GameSetup seeded(const char* seed)
{
  GameSetup setup;
  setup.seed = seed;
  return setup;
}



// The search meets an opponent with escorts. The captain targets the first
// vessel, looks at his ship and the target, moves (and comes straight back
// to the battle), changes target to the second vessel, then attacks until
// the opponent side is out: the reward table follows and the game menu
// shows again.
TEST(ShipBattleRun, SearchMeetsABattleThatIsWonAndPaid)
{
  const std::string battle = "y\n" "3\n" "4\n" "5\n7\n" "2\nn\ny\n" + repeat("1\n1\n", 4);
  GameRun run = playGame(NEW_CAPTAIN + "3\n" + battle + repeat("8\n", 3000), seeded(WON_SEED));
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  std::size_t start = out.find(shippedMessage(26) + "\nTarget 1 of ");
  ASSERT_NE(start, std::string::npos) << "the search met a battle";
  EXPECT_NE(out.find("Target 1 of 3\n", start), std::string::npos) << "an opponent with two escorts";
  EXPECT_NE(out.find("Zed's Status\n", start), std::string::npos) << "his own status";
  EXPECT_NE(out.find("Which direction do you want to go?", start), std::string::npos) << "the move";
  EXPECT_NE(out.find(shippedMessage(39), start), std::string::npos) << "back to the battle";
  EXPECT_NE(out.find("Target 2 of 3\n", start), std::string::npos) << "the change of target";
  EXPECT_NE(out.find("1) Fire all weapons\n"), std::string::npos);
  std::size_t rewards = out.find("Reward Name:\t", start);
  ASSERT_NE(rewards, std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_NE(out.find("Xarn: ", rewards), std::string::npos);
  EXPECT_NE(out.find("Combat EXP: ", rewards), std::string::npos);
  EXPECT_EQ(out.find("No rewards"), std::string::npos);
  EXPECT_EQ(out.find(GAME_OVER), std::string::npos);
  EXPECT_NE(out.find(shippedMessage(2002), start), std::string::npos) << "the hail on the way";
  EXPECT_EQ(occurrences(out, GAME_MENU), 2) << "before the search and after the battle";
  EXPECT_EQ(run.log, "");
}



// A retreat that succeeds at the first try ends the battle: no rewards.
TEST(ShipBattleRun, ARetreatEndsTheBattleWithNoRewards)
{
  GameRun run = playGame(NEW_CAPTAIN + "3\n" "y\n" "6\n" "8\n", seeded(RETREAT_SEED));
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, BATTLE_MENU_END), 1) << "one turn: the retreat";
  EXPECT_NE(run.output.find("No rewards"), std::string::npos);
  EXPECT_EQ(run.output.find("Reward Name:"), std::string::npos);
  EXPECT_EQ(occurrences(run.output, GAME_MENU), 2);
}



// Every turn of the battle leaves a line on the screen: a captain who only
// moves and tries to retreat reads what each enemy ship did, and whether each
// of his retreats failed or got him away.
TEST(ShipBattleRun, EveryTurnOfTheBattleIsToldToTheCaptain)
{
  GameRun run = playGame(NEW_CAPTAIN + "3\n" "y\n" "5\n7\n" + repeat("6\n", 60) + repeat("8\n", 3000), seeded(WON_SEED));
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  std::size_t moved = out.find(shippedMessage(39) + "\n");
  ASSERT_NE(moved, std::string::npos);
  std::size_t told = std::min(out.find(HOLDS_FIRE, moved), out.find(MANEUVERS, moved));
  EXPECT_LT(told, out.find(BATTLE_MENU_END, moved)) << "the enemy turns after the move, before the next menu";
  const int turns = occurrences(out, BATTLE_MENU_END);
  EXPECT_EQ(occurrences(out, RETREAT_SUCCEEDED), 1);
  EXPECT_EQ(occurrences(out, RETREAT_FAILED), turns - 2) << "every menu but the move's and the last retreat";
  EXPECT_NE(out.find("No rewards"), std::string::npos);
}



// A captain who only ever moves is worn down and dies: the game is over,
// and the game menu never shows again.
TEST(ShipBattleRun, ACaptainWhoNeverFiresIsDestroyedAndTheGameEnds)
{
  GameRun run = playGame(NEW_CAPTAIN + "3\n" "y\n" + repeat("3\n3\n5\n7\n", 1500), seeded(DESTROYED_SEED));
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  std::size_t over = out.find(GAME_OVER);
  ASSERT_NE(over, std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_EQ(out.find("1) Fire all weapons\n"), std::string::npos) << "he never attacked";
  EXPECT_NE(out.find(shippedMessage(2002) + "\n1) Ignore it\n"), std::string::npos) << "the demand to surrender";
  EXPECT_EQ(out.find(shippedMessage(2005)), std::string::npos) << "an answer off the hail screen ignores it";
  EXPECT_EQ(out.find("Reward Name:"), std::string::npos);
  EXPECT_EQ(occurrences(out, GAME_MENU), 1);
  EXPECT_EQ(out.find(BATTLE_MENU_END, over), std::string::npos) << "nothing more after the end";
}



// The input ends at the battle menu: the game ends at once, cleanly.
TEST(ShipBattleRun, EndOfInputInTheMiddleOfABattleEndsTheGame)
{
  GameSetup setup = seeded(WON_SEED);
  setup.timeoutSeconds = 60;
  GameRun run = playGame(NEW_CAPTAIN + "3\n" "y\n" "3\n", setup);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, BATTLE_MENU_END), 2) << "the status, then the menu that gets no answer";
  EXPECT_EQ(run.output.find("Reward Name:"), std::string::npos);
  EXPECT_EQ(run.output.find("No rewards"), std::string::npos);
  EXPECT_EQ(occurrences(run.output, GAME_MENU), 1);
}

}
