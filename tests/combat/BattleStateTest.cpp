/*
 * Checks the order in which ships and planetary defenses take their turns, and what a reset of the
 * battle state clears or leaves. Each ordering test fills a fresh BattleState and its ships by
 * hand, lets buildTurnOrder or buildPlanetTurnOrder fill state.turnOrder, and compares that list
 * as short texts made by order(). The ship counts in the state are set before the build, next to
 * the lists the ships are kept in.
 */
#include "combat/BattleState.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "world/Planet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the turn order holds, entry by entry: side and index.
std::vector<std::string> order(const BattleState& state)
{
  // Indexed by the numeric value of Combatant, so the words must stand in the order of its values;
  // an added side needs a word here as well.
  static const char* const sides[] = {"player", "wingman", "opponent", "escort", "defense"};
  std::vector<std::string> entries;
  for(const TurnEntry& entry : state.turnOrder)
    entries.push_back(std::string(sides[static_cast<int>(entry.who)]) + " " + std::to_string(entry.index));
  return entries;
}



// The ships are appended as player, wingmen, opponent, escorts, and equal initiatives stay in that
// order. With player 1, wingman 9, opponent 4 and escorts 2 and 8, the turns run 9, 8, 4, 2, 1.
TEST(TurnOrder, SortsByInitiativeHighestFirstAndKeepsTiesInTheOrderAppended)
{
  struct Case {
    const char* why;
    int player;
    std::vector<int> wingmen;
    int opponent;
    std::vector<int> escorts;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
    {"an escort faster than both", 5, {}, 5, {7}, {"escort 0", "player 0", "opponent 0"}},
    {"two escorts of equal speed: the lower index first", 3, {}, 4, {6, 6}, {"escort 0", "escort 1", "opponent 0", "player 0"}},
    {"all equal: player, wingmen, opponent, escorts", 5, {5, 5}, 5, {5},
      {"player 0", "wingman 0", "wingman 1", "opponent 0", "escort 0"}},
    {"the slowest first in the list goes last", 1, {9}, 4, {2, 8},
      {"wingman 0", "escort 1", "opponent 0", "escort 0", "player 0"}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleState state;
    Player player;
    player.MInit = c.player;
    for(int init : c.wingmen) {
      player.wingmen.emplace_back();
      player.wingmen.back().MInit = init;
    }
    Opponent opponent;
    opponent.MInit = c.opponent;
    for(int init : c.escorts) {
      opponent.escorts.emplace_back();
      opponent.escorts.back().MInit = init;
    }
    // Kept equal to the sizes of the lists just filled, so that the state and the lists agree on
    // who takes part.
    state.wingCount = static_cast<int>(c.wingmen.size());
    state.escortCount = static_cast<int>(c.escorts.size());
    buildTurnOrder(state, player, opponent);
    EXPECT_EQ(order(state), c.expected);
  }
}



// Names are for display only: two pilots of one name keep a turn each.
TEST(TurnOrder, GivesPilotsOfTheSameNameATurnEachAndPutsThemInBattle)
{
  BattleState state;
  Player player;
  player.name = "Wren";
  player.setBattleStatus("Captured");
  Opponent opponent;
  opponent.name = "Wren";
  opponent.escorts.resize(2);
  for(Opponent& escort : opponent.escorts)
    escort.name = "Wren";
  state.escortCount = 2;
  buildTurnOrder(state, player, opponent);
  EXPECT_EQ(order(state), (std::vector<std::string>{"player 0", "opponent 0", "escort 0", "escort 1"}));
  EXPECT_EQ(player.getBattleStatus(), "In Battle") << "a status left by the last battle is cleared";
  EXPECT_EQ(opponent.getBattleStatus(), "In Battle");
  EXPECT_EQ(opponent.escorts[1].getBattleStatus(), "In Battle");
}



// A defense stands while its integrity is above 0, so both 0 and -3 leave it out. Its entry keeps
// the position in planet.defenses, not a number among the survivors: integrities {0, 50} give
// "defense 1", which still finds the right defense.
TEST(TurnOrder, PlanetBattleHoldsOnlyTheStandingDefensesAfterTheShips)
{
  struct Case {
    const char* why;
    std::vector<float> integrity;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
    {"the first destroyed, the second standing", {0, 50}, {"player 0", "wingman 0", "defense 1"}},
    {"no standing defense", {0, -3}, {"player 0", "wingman 0"}},
    {"no defense at all", {}, {"player 0", "wingman 0"}},
    {"every defense stands, in list order", {10, 20, 30}, {"player 0", "wingman 0", "defense 0", "defense 1", "defense 2"}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleState state;
    Player player;
    player.MInit = 3;
    player.wingmen.emplace_back();
    player.wingmen.back().MInit = 2;
    state.wingCount = 1;
    Planet planet;
    for(float integrity : c.integrity) {
      planet.defenses.emplace_back();
      planet.defenses.back().integrity = integrity;
    }
    buildPlanetTurnOrder(state, player, planet);
    EXPECT_EQ(order(state), c.expected);
    // Only a standing defense is put in battle; a destroyed one keeps the empty state it was
    // created with.
    for(const PlanetaryDefense& defense : planet.defenses)
      EXPECT_EQ(defense.state, defense.integrity > 0 ? "In Battle" : "");
  }
}



TEST(BattleState, ResetLeavesTheNextBattleACleanStart)
{
  BattleState state;
  state.turnOrder.push_back({"Wren", 4, Combatant::Opponent, 0});
  // Each value that must be cleared starts away from its cleared value, so a reset that skips one
  // of them is caught.
  state.bBattleOver = state.bRetreated = state.bPlayerAttacked = state.bOpponentAttacked = true;
  state.escortsOut = 2;
  state.escortCount = 3;
  state.rewardXarn = 40;
  state.result = "Used Clone";
  state.reset();
  EXPECT_TRUE(state.turnOrder.empty());
  EXPECT_FALSE(state.bBattleOver || state.bRetreated || state.bPlayerAttacked || state.bOpponentAttacked);
  EXPECT_EQ(state.escortsOut, 0);
  EXPECT_EQ(state.escortCount, 0);
  EXPECT_EQ(state.rewardXarn, 40) << "the rewards are cleared once paid, not here";
  EXPECT_EQ(state.result, "Used Clone") << "the caller reads the result after the reset";
}

}
