/*
 * Checks what the captain is paid at the end of ship and planetary battles: loot, plunder, CEXP,
 * kills and the bounty count. The tests set up the globals gPlayer, gOpponent and gBattleState (or
 * a local Planet), script the random draws, call the award function and then compare the captain's
 * counters, the battle totals or the captured console text. The console capture and the dice have
 * to exist before the award call, because that call prints and draws. Since the state is global,
 * tests that loop over cases reset it themselves; the fixture does so only around a whole test.
 */
#include "combat/Rewards.h"

#include "world/Planet.h"

#include "autoplay/RewardTable.h"
#include "combat/RewardFixture.h"
#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using Rewards = RewardFixture;

// Draws of 0 for a destroyed or surrendered ship: the loot roll (1: no loot
// base carried), the class's loot bases at their lowest and ten share rolls
// of 1 (the whole of each value).
void addZeroDraws(ScriptedRandom& dice, int count)
{
  // Callers already start their script with one 0 for the first ship's loot roll, so count covers
  // only the draws after it: class bases, ten share rolls, and a further loot roll for every
  // additional ship that pays.
  for(int k = 0; k < count; ++k)
    dice.add({0});
}

// The class decides the base draws and the CEXP, while lootShipId picks the database row with the
// costs. The two are independent, so a class may be paired with a row of another class.
Opponent shipOf(const std::string& shipClass, int lootShipId, float hull, const std::string& status)
{
  Opponent ship;
  ship.Class = shipClass;
  ship.lootShipId = lootShipId;
  ship.HPoints = hull;
  ship.battleStatus = status;
  return ship;
}

// Expected arrays are positional and follow this order. Lithium, Platinum and Nuclear Waste are
// not costs of a ship row, so they stay 0 in slots 5, 6 and 9 when the loot roll is 1.
std::array<std::int32_t, 9> playerResources()
{
  return {gPlayer.Xarn, gPlayer.Rubies, gPlayer.Diamonds, gPlayer.Draconic, gPlayer.Lithium,
    gPlayer.Platinum, gPlayer.Uranium, gPlayer.Plutonium, gPlayer.Nuclear_Waste};
}

std::array<std::int32_t, 7> playerKills()
{
  return {gPlayer.FKills, gPlayer.DKills, gPlayer.CKills, gPlayer.BCKills, gPlayer.BKills,
    gPlayer.MKills, gPlayer.TKills};
}

// Ten reward totals followed by seven kill counts; comparing with a value-initialized array checks
// in one step that all of them are 0.
std::array<std::int32_t, 17> battleTotals()
{
  const BattleState& s = gBattleState;
  return {s.rewardXarn, s.rewardRubies, s.rewardDiamonds, s.rewardDraconic, s.rewardLithium,
    s.rewardPlatinum, s.rewardUranium, s.rewardPlutonium, s.rewardNuclearWaste, s.rewardCexp,
    s.killsFrigate, s.killsDestroyer, s.killsCruiser, s.killsBattleCruiser, s.killsBattleship,
    s.killsMothership, s.killsTitan};
}



TEST_F(Rewards, ADestroyedShipCountsAKillOfItsClass)
{
  struct Case {
    const char* shipClass;
    // Draws for the loot bases: a Frigate draws Lithium and CEXP, a Destroyer or Cruiser also
    // Nuclear Waste, and the four larger classes Platinum as well.
    int classDraws;
    std::array<std::int32_t, 7> kills;
  };
  const Case cases[] = {
    {"Frigate", 2, {1, 0, 0, 0, 0, 0, 0}},
    {"Destroyer", 3, {0, 1, 0, 0, 0, 0, 0}},
    {"Cruiser", 3, {0, 0, 1, 0, 0, 0, 0}},
    {"Battle Cruiser", 4, {0, 0, 0, 1, 0, 0, 0}},
    {"Battleship", 4, {0, 0, 0, 0, 1, 0, 0}},
    {"Mothership", 4, {0, 0, 0, 0, 0, 1, 0}},
    {"Titan", 4, {0, 0, 0, 0, 0, 0, 1}},
    {"Corvette", 0, {0, 0, 0, 0, 0, 0, 0}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.shipClass);
    // Without this the kills of earlier cases would add up in gPlayer and break the one-kill
    // expectation.
    resetCaptainAndBattle();
    gOpponent = shipOf(c.shipClass, 1, 0, "Destroyed");
    ConsoleCapture console;
    ScriptedRandom dice{0};
    addZeroDraws(dice, c.classDraws + 10);
    awardShipBattleRewards();
    EXPECT_EQ(playerKills(), c.kills);
    EXPECT_EQ(gPlayer.Xarn, 100) << "the loot is paid whatever the class";
  }
}



TEST_F(Rewards, TwoDestroyedShipsAddUpInOneTableAndTheTotalsAreClearedAfter)
{
  gPlayer.Xarn = 5;
  gOpponent = shipOf("Frigate", 1, 0, "Destroyed");
  gOpponent.escorts = {shipOf("Destroyer", 2, -20, "Destroyed")};
  gBattleState.escortCount = 1;
  ConsoleCapture console;
  ScriptedRandom dice{0};
  // Frigate: 2 bases and 10 shares, its loot roll being in the script already. Destroyer: 1 loot
  // roll, 3 bases and 10 shares.
  addZeroDraws(dice, 2 + 10 + 1 + 3 + 10);
  awardShipBattleRewards();

  // Xarn is 5 + 100 (row 1) + 10 (row 2) = 115. Lithium is drawn for both ships but stays 0,
  // because a loot roll of 1 carries no base.
  EXPECT_EQ(playerResources(), (std::array<std::int32_t, 9>{115, 220, 330, 440, 0, 0, 550, 660, 0}));
  EXPECT_EQ(gPlayer.CEXP, 80 + 120);
  EXPECT_EQ(playerKills(), (std::array<std::int32_t, 7>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(battleTotals(), (std::array<std::int32_t, 17>{})) << "the next battle starts from 0";
  EXPECT_NE(console.output().find("Xarn: 5 -> 115(+110)\n"), std::string::npos);
}



// A Battle Cruiser at the top loot roll hands over all three loot bases
// besides the costs of its row: every one of the nine counters is paid what
// its line of the table adds.
TEST_F(Rewards, EveryResourceTheTableAddsIsPaidIntoItsCounter)
{
  gOpponent = shipOf("Battle Cruiser", 1, 0, "Destroyed");
  // A start other than 0 tells adding to a counter apart from overwriting it.
  const std::int32_t before = 7;
  for(std::int32_t* counter : {&gPlayer.Xarn, &gPlayer.Rubies, &gPlayer.Diamonds, &gPlayer.Draconic,
        &gPlayer.Lithium, &gPlayer.Platinum, &gPlayer.Uranium, &gPlayer.Plutonium, &gPlayer.Nuclear_Waste})
    *counter = before;
  ConsoleCapture console;
  // Loot roll 150; Platinum 2 % 3 + 1, Lithium 190 % 191 + 490, Nuclear Waste
  // 41 % 42 + 34, CEXP 0 + 470; then ten share rolls of the whole.
  ScriptedRandom dice{149, 2, 190, 41, 0};
  addZeroDraws(dice, 10);
  awardShipBattleRewards();

  struct Line {
    const char* label;
    std::int32_t Player::*counter;
    long long added;
  };
  const Line lines[] = {
    {"Xarn", &Player::Xarn, 100}, {"Rubies", &Player::Rubies, 200}, {"Diamonds", &Player::Diamonds, 300},
    {"Draconic", &Player::Draconic, 400}, {"Lithium", &Player::Lithium, 680},
    {"Platinum", &Player::Platinum, 3}, {"Uranium", &Player::Uranium, 500},
    {"Plutonium", &Player::Plutonium, 600}, {"Nuclear Waste", &Player::Nuclear_Waste, 75},
  };
  RewardTable table = readRewardTable(console.output());
  for(const Line& line : lines) {
    SCOPED_TRACE(line.label);
    EXPECT_EQ(table.added[line.label], line.added);
    EXPECT_EQ(gPlayer.*line.counter, before + line.added);
  }
  // Checked outside the loop because CEXP starts at 0 here, not at 7 like the nine resources.
  EXPECT_EQ(table.added["Combat EXP"], 470);
  EXPECT_EQ(gPlayer.CEXP, 470);
  EXPECT_EQ(gPlayer.BCKills, 1);
}



// Bounty missions could never be completed: nothing counted the ships the
// captain destroyed. Each destroyed ship now counts while he hunts bounties;
// a surrendered one is not a kill.
TEST_F(Rewards, EveryShipDestroyedWhileHuntingABountyCountsOne)
{
  struct Case { const char* mission; int expected; } cases[] = {
    {"Bounty", 2},
    {"Mining", 0},
    {"", 0},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    resetCaptainAndBattle();
    // Tests the first character, so an empty string leaves the captain with no active mission at
    // all.
    if(*c.mission) {
      Mission hunt;
      hunt.Type = c.mission;
      gPlayer.activeMissions = {hunt};
    }
    gOpponent = shipOf("Frigate", 1, 0, "Destroyed");
    gOpponent.escorts = {shipOf("Frigate", 1, -5, "Destroyed"), shipOf("Frigate", 1, 30, "Surrendered")};
    gBattleState.escortCount = 2;
    ConsoleCapture console;
    ScriptedRandom dice{0};
    // The surrendered ship draws like the destroyed ones: 3 x 13 = 39 draws, less the one already
    // in the script.
    addZeroDraws(dice, 3 * (1 + 2 + 10) - 1);
    awardShipBattleRewards();
    EXPECT_EQ(gPlayer.bountyCount, c.expected);
  }
}



TEST_F(Rewards, ASurrenderedShipPaysDoubleResourcesAndSingleCexpAndARetreatedOneNothing)
{
  gOpponent = shipOf("Frigate", 1, 50, "Surrendered");
  gOpponent.escorts = {shipOf("Destroyer", 2, 50, "Retreated"), shipOf("Cruiser", 2, 50, "In Battle")};
  gBattleState.escortCount = 2;
  ConsoleCapture console;
  ScriptedRandom dice{0};  // the surrendered ship only
  addZeroDraws(dice, 2 + 10);
  awardShipBattleRewards();

  // Twice the costs of row 1, for example Xarn 2 x 100. Nothing from row 2 appears, so neither
  // escort paid.
  EXPECT_EQ(playerResources(), (std::array<std::int32_t, 9>{200, 400, 600, 800, 0, 0, 1000, 1200, 0}));
  EXPECT_EQ(gPlayer.CEXP, 80);
  EXPECT_EQ(playerKills(), (std::array<std::int32_t, 7>{})) << "a surrender is no kill";
}



TEST_F(Rewards, AnEscortCountAboveTheEscortsBuiltLootsOnlyTheBuiltOnes)
{
  gOpponent = shipOf("Frigate", 1, 0, "Destroyed");
  gBattleState.escortCount = 3;  // but no escort was built
  ConsoleCapture console;
  ScriptedRandom dice{0};
  // Enough draws for the Frigate alone; looting an escort that does not exist would need more than
  // the script holds.
  addZeroDraws(dice, 2 + 10);
  awardShipBattleRewards();
  EXPECT_EQ(gPlayer.FKills, 1);
}



TEST_F(Rewards, TheCaptainsRetreatSurrenderOrCaptureGivesNoRewards)
{
  struct Case {
    bool bRetreated;
    const char* status;
  };
  // Either condition is enough: the retreat flag whatever the status, or the status with the flag
  // unset.
  const Case cases[] = {
    {true, "In Battle"},
    {true, "Retreated"},
    {false, "Surrendered"},
    {false, "Captured"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + (c.bRetreated ? " after his retreat" : ""));
    resetCaptainAndBattle();
    gBattleState.bRetreated = c.bRetreated;
    gPlayer.battleStatus = c.status;
    // A destroyed opponent would normally pay, so the zeros below come from the captain's own
    // outcome.
    gOpponent = shipOf("Frigate", 1, 0, "Destroyed");
    ConsoleCapture console;
    ScriptedRandom dice{};  // no loot is drawn
    awardShipBattleRewards();
    EXPECT_EQ(console.output(), "No rewards\nPress Enter to continue . . .\n");
    EXPECT_EQ(playerResources(), (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(playerKills(), (std::array<std::int32_t, 7>{}));
    EXPECT_EQ(gPlayer.CEXP, 0);
    // The reward table's pauses would be recorded here; none means the table was not played.
    EXPECT_TRUE(waits.empty());
  }
}



TEST_F(Rewards, APlanetPaysEveryDestroyedDefenseAndItsPlunder)
{
  Planet planet;
  // Falls in the band 4 <= EKS < 5, which sets the modulus, base and factor used below.
  planet.EKS = 4.5f;
  planet.defenses.resize(3);
  const int cexp[] = {300, 500, 700};
  const float integrity[] = {-4, 0, 50};  // destroyed in this battle, in an earlier one, standing
  for(std::size_t i = 0; i < 3; ++i) {
    planet.defenses[i].integrity = integrity[i];
    planet.defenses[i].cexpReward = cexp[i];
  }
  gBattleState.killsFrigate = 2;  // a planetary battle pays no kills
  ConsoleCapture console;
  // One draw per resource in the order of playerResources(); the last is the highest the modulus
  // 9650 allows, so Nuclear Waste gets the top amount.
  ScriptedRandom dice{0, 0, 0, 0, 0, 0, 0, 0, 9649};
  awardPlanetBattleRewards(planet);
  EXPECT_EQ(console.output().find("Kills"), std::string::npos);
  // EKS 4.5: (rand() % 9650 + 136) x 0.74, so (0 + 136) x 0.74 = 100.64 and
  // (9649 + 136) x 0.74 = 7240.9.
  EXPECT_EQ(playerResources(), (std::array<std::int32_t, 9>{100, 100, 100, 100, 100, 100, 100, 100, 7240}));
  // 300 + 500: integrity at or below 0 pays, and the standing defense's 700 is left out.
  EXPECT_EQ(gPlayer.CEXP, 800);
  EXPECT_EQ(gPlayer.FKills, 0);
  // Includes the two Frigate kills set above, which are cleared without having been paid.
  EXPECT_EQ(battleTotals(), (std::array<std::int32_t, 17>{}));
}



TEST_F(Rewards, APlanetaryBattleLeftByRetreatShowsEveryValueUnchanged)
{
  Planet planet;
  planet.defenses.resize(1);
  // This defense would pay 300 if the planet had fallen; the retreat flag alone holds it back.
  planet.defenses[0].integrity = 0;
  planet.defenses[0].cexpReward = 300;
  gPlayer.Xarn = 5;
  gPlayer.CEXP = 40;
  gBattleState.bRetreated = true;
  ConsoleCapture console;
  // An empty script: after a retreat no plunder is drawn either.
  ScriptedRandom dice{};
  awardPlanetBattleRewards(planet);
  // Unlike a ship battle left by retreat, which prints "No rewards", the table is still shown,
  // with +0 on its lines.
  EXPECT_NE(console.output().find("Xarn: 5 -> 5(+0)\n"), std::string::npos);
  EXPECT_NE(console.output().find("Combat EXP: 40 -> 40(+0)\n"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 5);
  EXPECT_EQ(gPlayer.CEXP, 40);
}

}
