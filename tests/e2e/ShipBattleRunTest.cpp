// Ship battles met by "3) Seach for ships", played as a player would: won
// after a look at both status screens, a move and a change of target; a
// retreat; a captain who never fires and dies; and input that ends mid-battle.
//
// Answers that keep a script in step whatever the dice do: "8" is off every
// battle menu (the menu then attacks with all weapons, a hail is ignored, a
// move returns at once) and quits at the game menu once the battle is over;
// "3" at the battle menu only shows the ship's status.

#include "autoplay/GameProcess.h"
#include "combat/Decisions.h"
#include "combat/Hails.h"
#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

bool endsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), std::string::npos, end) == 0;
}

// Seeds found by trying: the first search meets a battle each time.
const char WON_SEED[] = "244";      // two escorts; a hail on the way, ignored
const char RETREAT_SEED[] = "28";   // the first retreat roll succeeds
const char DESTROYED_SEED[] = "3";  // one opponent that demands his surrender, ignored
// A Morgul captain who never fires: the first demand's terms are a ransom,
// or his ship.
const unsigned RANSOM_SEED = 17;
const unsigned SURRENDER_SEED = 2;

GameSetup seeded(const char* seed)
{
  GameSetup setup;
  setup.seed = seed;
  return setup;
}



// The nine resources, as the information database and the reward table name
// them.
const char* const RESOURCES[] = {"Xarn", "Rubies", "Diamonds", "Draconic", "Lithium", "Platinum", "Uranium",
  "Plutonium", "Nuclear Waste"};

// The number on each resource's line of the screen that starts at `screen`
// (up to its pause), -1 where the line is missing; `rest` is the line after
// the resource's name, with the number in a group.
std::vector<long long> resourceNumbers(const std::string& out, std::size_t screen, const std::string& rest)
{
  std::vector<long long> numbers;
  const std::string shown = out.substr(screen, out.find("Press Enter", screen) - screen);
  for(const char* name : RESOURCES) {
    std::smatch found;
    const bool listed = std::regex_search(shown, found, std::regex(std::string("\n") + name + rest + "\n"));
    numbers.push_back(listed ? std::stoll(found[1].str()) : -1);
  }
  return numbers;
}

// A "Xarn:\t\t\t\t\t200" line of the information database.
const char HELD[] = ":\\t+(-?[0-9]+)";
// A "Xarn: 50" line of the ransom screen.
const char ASKED[] = ": ([0-9]+)";
// A "Xarn: 200 -> 556(+356)" line of the reward table: what it adds.
const char ADDED[] = ": -?[0-9]+ -> -?[0-9]+\\(\\+(-?[0-9]+)\\)";

// The game played answer by answer: each answer is sent once the game waits
// for one, so a script can follow a battle to its end whatever its length.
class AnsweredGame {
public:
  explicit AnsweredGame(unsigned seed)
  {
    fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", folder.path() / "kdDatabase.sqlite");
    fs::copy_file(fs::path(KD_BUILD_DIR) / "kdSave.sqlite", folder.path() / "kdSave.sqlite");
    game = std::make_unique<GameProcess>(folder.path(), seed);
  }

  // Reads the screen up to the next question; false when the game ended or
  // hung instead, a failure unless the end was expected.
  bool next(bool mayEnd = false)
  {
    screen.clear();
    GameProcess::Wait wait = game->readScreen(screen, 60);
    output += screen;
    if(wait == GameProcess::Wait::Answer)
      return true;
    if(mayEnd && wait == GameProcess::Wait::Exited)
      return false;
    ADD_FAILURE() << (wait == GameProcess::Wait::Exited ? "the game ended" : "no question within 60 s")
      << "; its last screen:\n" << screen;
    return false;
  }

  // Each answer on the next question.
  bool answer(const std::vector<std::string>& answers)
  {
    for(const std::string& each : answers) {
      if(!next())
        return false;
      game->send(each);
    }
    return true;
  }

  // Waits for the game to end; its exit status.
  int end()
  {
    game->finish(60);
    return game->exitCode();
  }

  TempDir folder;
  std::unique_ptr<GameProcess> game;
  std::string screen;  // the last screen read
  std::string output;  // everything the game printed
};



// The search meets an opponent with escorts. The captain targets the first
// vessel, looks at his ship and the target, moves (and comes straight back
// to the battle), changes target to the second vessel, then attacks until
// the opponent side is out: the reward table follows and the game menu
// shows again. His resources, read in the information database before the
// search and after the battle, went up by what the table added.
TEST(ShipBattleRun, SearchMeetsABattleThatIsWonAndPaid)
{
  AnsweredGame play(static_cast<unsigned>(std::stoul(WON_SEED)));
  const std::vector<std::string> resources = {"4", "3", "9"};
  ASSERT_TRUE(play.answer({"1", "Zed", "3", "4", "33", "104"}));
  ASSERT_TRUE(play.answer(resources));
  ASSERT_TRUE(play.answer({"3", "y", "3", "4", "5", "7", "2", "n", "y", "1", "1", "1", "1", "1", "1", "1", "1"}));
  for(int answers = 0; answers < 3000; ++answers) {
    ASSERT_TRUE(play.next());
    if(endsWith(play.screen, GAME_MENU))
      break;
    play.game->send("8");
  }
  play.game->send(resources[0]);
  ASSERT_TRUE(play.answer({resources[1], resources[2], "8"}));
  EXPECT_EQ(play.end(), 0);

  const std::string& out = play.output;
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
  EXPECT_NE(out.find("Combat EXP: ", rewards), std::string::npos);
  EXPECT_EQ(out.find("No rewards"), std::string::npos);
  EXPECT_EQ(out.find(GAME_OVER), std::string::npos);
  EXPECT_NE(out.find(shippedMessage(2002), start), std::string::npos) << "the hail on the way";
  EXPECT_EQ(occurrences(out, GAME_MENU), 4) << "before and after each look at the database, and after the battle";

  std::size_t before = out.rfind("Player Resources:", start);
  std::size_t after = out.find("Player Resources:", rewards);
  ASSERT_NE(before, std::string::npos);
  ASSERT_NE(after, std::string::npos);
  const std::vector<long long> held = resourceNumbers(out, before, HELD);
  const std::vector<long long> added = resourceNumbers(out, rewards, ADDED);
  const std::vector<long long> now = resourceNumbers(out, after, HELD);
  long long gained = 0;
  for(std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(RESOURCES[i]);
    ASSERT_GE(held[i], 0) << "listed before the battle";
    ASSERT_GE(added[i], 0) << "listed in the reward table";
    EXPECT_EQ(now[i], held[i] + added[i]) << "paid what the table shows";
    gained += added[i];
  }
  EXPECT_GT(gained, 0) << "the ships brought down leave loot";
  EXPECT_EQ(play.folder.read("KD_Log.txt"), "");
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




// The answer of a captain who never fires to each screen of a battle: he
// targets the first vessel, moves (and comes straight back) while the enemy
// fires, answers every hail, accepts the enemy's terms and pays a ransom.
std::string evasiveAnswer(const std::string& screen)
{
  if(screen.find("Pay the ransom?") != std::string::npos)
    return "y";
  if(screen.find("2) Accept their terms...") != std::string::npos || screen.find("2) Answer the hail") != std::string::npos)
    return "2";
  if(screen.find("Do you wish to target this vessle?") != std::string::npos)
    return "y";
  if(endsWith(screen, BATTLE_MENU_END))
    return "5";
  return "7";  // "7) Return to Battle" on the move's screen
}

// A new captain in a Morgul searches for ships until he meets a battle and
// plays it with evasiveAnswer, until the game menu shows again or the game
// ends; false when neither came.
bool evadeTheFirstBattle(AnsweredGame& play, const std::vector<std::string>& before)
{
  if(!play.answer({"1", "Zed", "5", "4", "33", "104"}) || !play.answer(before))
    return false;
  bool met = false;
  for(int answers = 0; answers < 3000; ++answers) {
    if(!play.next(true))
      return true;
    if(endsWith(play.screen, GAME_MENU)) {
      if(met)
        return true;
      play.game->send("3");
      continue;
    }
    met = true;
    play.game->send(evasiveAnswer(play.screen));
  }
  return false;
}



// A captain who only moves is worn down until the opponent demands his
// surrender; he answers, accepts the terms and pays the ransom: the enemy
// lets him go, the battle is over at once with no rewards, and he is poorer
// by exactly the ransom.
TEST(ShipBattleRun, APaidRansomEndsTheBattleAndCostsExactlyTheRansom)
{
  AnsweredGame play(RANSOM_SEED);
  const std::vector<std::string> resources = {"4", "3", "9"};
  ASSERT_TRUE(evadeTheFirstBattle(play, resources));
  play.game->send(resources[0]);
  ASSERT_TRUE(play.answer({resources[1], resources[2], "8"}));
  EXPECT_EQ(play.end(), 0);

  const std::string& out = play.output;
  std::size_t paid = out.find(std::string(RANSOM_PAID) + "\n");
  ASSERT_NE(paid, std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_EQ(out.find(BATTLE_MENU_END, paid), std::string::npos) << "the battle is over";
  EXPECT_EQ(out.find("No rewards\n", paid), paid + std::string(RANSOM_PAID).size() + 1);
  EXPECT_EQ(out.find("Reward Name:"), std::string::npos);
  EXPECT_EQ(out.find(GAME_OVER), std::string::npos);
  EXPECT_NE(out.find(GAME_MENU, paid), std::string::npos) << "back at the game menu";

  std::size_t ransom = out.rfind("\nRansom:\n", paid);
  std::size_t before = out.find("Player Resources:");
  std::size_t after = out.find("Player Resources:", paid);
  ASSERT_NE(ransom, std::string::npos);
  ASSERT_NE(before, std::string::npos);
  ASSERT_NE(after, std::string::npos);
  const std::vector<long long> held = resourceNumbers(out, before, HELD);
  const std::vector<long long> asked = resourceNumbers(out, ransom, ASKED);
  const std::vector<long long> now = resourceNumbers(out, after, HELD);
  long long total = 0;
  for(std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(RESOURCES[i]);
    const long long owed = std::max(asked[i], 0LL);  // a resource the ransom leaves out is not listed
    EXPECT_EQ(now[i], held[i] - owed);
    total += owed;
  }
  EXPECT_GT(total, 0) << out.substr(ransom, paid - ransom);
  EXPECT_EQ(play.folder.read("KD_Log.txt"), "");
}



// The captain accepts the terms and the enemy takes his ship: he reads what
// came of his answer before the end of his game.
TEST(ShipBattleRun, ASurrenderedShipIsToldBeforeTheGameEnds)
{
  AnsweredGame play(SURRENDER_SEED);
  ASSERT_TRUE(evadeTheFirstBattle(play, {}));
  EXPECT_EQ(play.end(), 0);
  const std::string& out = play.output;
  std::size_t over = out.find(GAME_OVER);
  ASSERT_NE(over, std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  std::size_t demand = out.rfind(shippedMessage(2005), over);
  ASSERT_NE(demand, std::string::npos);
  const std::string told = std::string(SHIP_SURRENDERED) + "\n"
    + "Your ship has been destroyed and your body lost to the sea of stars.\n" + GAME_OVER;
  EXPECT_NE(out.find(told, demand), std::string::npos) << out.substr(demand);
}

}
