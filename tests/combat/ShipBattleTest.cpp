#include "combat/BattleState.h"
#include "combat/ShipBattle.h"

#include "combat/BattleFixture.h"
#include "combat/BattleMenus.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "support/GameRun.h"
#include "support/ScriptedRandom.h"
#include "ui/Menu.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Vessel {
  float hull;
  const char* status;
};

TEST(EndOfRound, TheBattleIsOverWhenTheOpponentSideIsOut)
{
  struct Case {
    const char* why;
    Vessel opponent;
    std::vector<Vessel> escorts;
    bool bOver;
    int escortsOut;
    const char* opponentStatus;
    std::vector<std::string> escortStatus;
  };
  const Case cases[] = {
    {"alone and fighting", {10, "In Battle"}, {}, false, 0, "In Battle", {}},
    {"alone and destroyed", {0, "In Battle"}, {}, true, 0, "In Battle", {}},
    {"alone and retreated", {10, "Retreated"}, {}, true, 0, "Retreated", {}},
    {"alone and surrendered", {10, "Surrendered"}, {}, true, 0, "Surrendered", {}},
    {"destroyed with an escort left", {-4, "In Battle"}, {{10, "In Battle"}}, false, 0, "Destroyed", {"In Battle"}},
    {"one of two escorts destroyed", {10, "In Battle"}, {{0, "In Battle"}, {5, "In Battle"}}, false, 1,
      "In Battle", {"Destroyed", "In Battle"}},
    {"every escort out, the opponent fighting", {10, "In Battle"}, {{0, "In Battle"}, {5, "Retreated"}}, true, 2,
      "In Battle", {"Destroyed", "Retreated"}},
    {"all destroyed", {0, "Destroyed"}, {{0, "Destroyed"}}, true, 1, "Destroyed", {"Destroyed"}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    gOpponent.HPoints = c.opponent.hull;
    gOpponent.setBattleStatus(c.opponent.status);
    for(const Vessel& v : c.escorts) {
      gOpponent.escorts.emplace_back();
      gOpponent.escorts.back().HPoints = v.hull;
      gOpponent.escorts.back().setBattleStatus(v.status);
    }
    gBattleState.escortCount = static_cast<int>(c.escorts.size());
    endOfRoundCheck();
    EXPECT_EQ(gBattleState.bBattleOver, c.bOver);
    EXPECT_EQ(gBattleState.escortsOut, c.escortsOut);
    EXPECT_EQ(gOpponent.getBattleStatus(), c.opponentStatus);
    for(std::size_t i = 0; i < c.escortStatus.size(); ++i)
      EXPECT_EQ(gOpponent.escorts[i].getBattleStatus(), c.escortStatus[i]) << "escort " << i;
  }
}



TEST(BattleMenus, AnAnswerOffTheMenuAttacksAndChangeTargetNeedsASecondVessel)
{
  struct Case {
    const char* why;
    int vessels;
    const char* answer;
    int choice;
    bool invalid;
  };
  const Case cases[] = {
    {"0 attacks", 1, "0\n", 1, true},
    {"7 attacks", 2, "7\n", 1, true},
    {"a word attacks", 2, "retreat\n", 1, true},
    {"no second vessel to target", 1, "2\n", 1, true},
    {"a second vessel to target", 2, "2\n", 2, false},
    {"retreat", 1, "6\n", 6, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    Menu menu;
    ConsoleCapture console(c.answer);
    EXPECT_EQ(chooseShipBattleAction(menu, c.vessels), c.choice);
    std::string expected = "1) Attack Targeted Ship\n";
    if(c.vessels > 1)
      expected += "2) Change Target\n";
    expected += "3) Check Ship Status\n4) Check Current Target Status\n5) Move the Ship\n6) Retreat\n> \n";
    if(c.invalid)
      expected += "msg 5\n";
    EXPECT_EQ(console.output(), expected);
  }
}



TEST(BattleMenus, FireModeMenuDefaultsToAllWeapons)
{
  const std::pair<const char*, int> cases[] = {{"1\n", 1}, {"4\n", 4}, {"5\n", 1}, {"0\n", 1}, {"x\n", 1}};
  for(const auto& [answer, mode] : cases) {
    SCOPED_TRACE(answer);
    BattleFixture fixture;
    Menu menu;
    ConsoleCapture console(answer);
    EXPECT_EQ(chooseFireMode(menu), mode);
    std::string expected = "1) Fire all weapons\n2) Fire weapon spread\n3) Fire weapon system\n"
      "4) Fire specific weapons\n> \n";
    if(mode == 1 && answer[0] != '1')
      expected += "msg 5\n";
    EXPECT_EQ(console.output(), expected);
  }
}



TEST(ShipBattle, TheTargetVesselIsTheOpponentOrAnEscortOnTheList)
{
  BattleFixture fixture;
  gOpponent.escorts.resize(2);
  gBattleState.escortCount = 2;
  EXPECT_EQ(enemyVessels(), 3);
  const std::pair<int, const Pilot*> cases[] = {
    {0, &gOpponent}, {1, &gOpponent.escorts[0]}, {2, &gOpponent.escorts[1]}, {3, &gOpponent}, {-1, &gOpponent},
  };
  for(const auto& [target, vessel] : cases) {
    SCOPED_TRACE(target);
    gBattleState.playerTarget = target;
    EXPECT_EQ(&targetVessel(), vessel);
  }
}



TEST(ShipBattle, AnAttackModeOffTheMenuFiresNothing)
{
  BattleFixture fixture;
  gOpponent.HPoints = 50;
  ScriptedRandom noDice{};
  ConsoleCapture console("");
  playerAttack(0);
  playerAttack(5);
  EXPECT_EQ(console.output(), "");
  EXPECT_EQ(gOpponent.getHPoints(), 50);
}



// A new "Private" captain, Zed, in fixture ship shipId with initiative init.
void newCaptain(int shipId, int init)
{
  gPlayer.name = "Zed";
  gPlayer.CEXPLvl = 1;
  gPlayer.rank = "Private";
  gPlayer.loadFromShipData(shipId);
  gPlayer.MInit = init;
}



// The whole battle, scripted: one lone opponent, the captain retreats on his
// first turn. The battle counts as won, pays nothing, and leaves nothing of
// itself on the captain or in the battle state.
TEST(ShipBattle, ARetreatOnTheFirstTurnIsWonWithoutRewardsAndLeavesNothingBehind)
{
  BattleFixture fixture;
  World world;
  newCaptain(3, 50);  // he acts first
  gPlayer.addStatusEffect(2, "Napalm", 3);
  gPlayer.bEmp = false;
  gPlayer.Xarn = 70;
  {
    ScriptedRandom dice{
      0,                    // d1000 = 1: no escort
      0, 0, 0, 0, 0, 0,     // race 1, ship 1, "Rook"
      0, 0,                 // one laser: 1
      50, 50, 50, 0, 0, 0,  // the captain at 0, 0, 0; the opponent at -50, -50, -50
      15,                   // the retreat roll: 16
    };
    // The target pick declines the only vessel, which is then taken; the menu retreats.
    ConsoleCapture console("n\n6\n");
    EXPECT_EQ(runShipBattle(nullptr, world), "Won");
    EXPECT_NE(console.output().find("No rewards"), std::string::npos);
    EXPECT_EQ(occurrences(console.output(), "6) Retreat\n"), 1);
  }
  EXPECT_EQ(gPlayer.Xarn, 70);
  EXPECT_TRUE(gPlayer.statusEffects.empty()) << "nothing of the battle burns on";
  EXPECT_FALSE(gBattleState.bRetreated);
  EXPECT_FALSE(gBattleState.bBattleOver);
  EXPECT_TRUE(gBattleState.turnOrder.empty());
  EXPECT_EQ(gBattleState.escortCount, 0);
}



// The escorts keep out of the fight until one side has fired: here the
// captain's attack, though he has no weapon to fire. Every die is scripted,
// so a turn played too early or left out shows as a draw off the script.
TEST(ShipBattle, EscortsJoinTheFightOnceTheCaptainHasAttacked)
{
  BattleFixture fixture;
  World world;
  // No weapon installed; he acts after the escort's Lugger (14) and before
  // the opponent's Skiff (10).
  newCaptain(1, 11);
  {
    ScriptedRandom dice{
      600,                                 // d1000 = 601: one escort
      0, 0, 0, 0, 0, 0, 0, 0,              // the opponent: race 1, a Skiff, "Rook", laser 1
      0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,  // the escort: race 1, a Lugger, "Wren", laser, missile, bomb
      50, 50, 50, 0, 0, 0,                 // the captain's and the opponent's points
      0, 0, 0, 1, 1, 1,                    // the escort beside the opponent
      // Round 1: the escort waits; the captain cannot fire; the opponent's
      // d40 = 35 tests a retreat it has no reason for.
      34,
      // Round 2: the escort's d40 = 35, then the captain's retreat roll 16.
      34, 15,
    };
    ConsoleCapture console("y\n1\n1\n6\n");
    EXPECT_EQ(runShipBattle(nullptr, world), "Won");
    EXPECT_EQ(occurrences(console.output(), "Cannot attack...\n"), 1);
  }
  EXPECT_EQ(gOpponent.escorts[0].getBattleStatus(), "In Battle");
  EXPECT_FALSE(gBattleState.bOpponentAttacked) << "the reset clears it for the next battle";
}

}
