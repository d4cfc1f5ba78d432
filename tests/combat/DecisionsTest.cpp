/*
 * Checks how pilots, escorts and planetary defenses decide and play out a turn, from the first die
 * to the text the player reads. Lookups from a roll to an action, weapon mode or retreat result
 * are tested at the edges of their bands, then whole turns are run on top of them. ScriptedRandom
 * supplies the raw draws, where a draw of n shows as n + 1 on the die, and ConsoleCapture supplies
 * typed answers and collects the output. The results are read from the pilots and from the globals
 * gBattleState and gPlayer, so tests that depend on those create a BattleFixture first.
 */
#include "combat/BattleState.h"
#include "combat/Decisions.h"

#include "combat/BattleFixture.h"
#include "combat/FireControl.h"
#include "pilots/Player.h"
#include "world/Planet.h"
#include "support/GameRun.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bands are ten wide and are checked where one ends and the next begins: for the opponent 10 still
// attacks and 11 already hails. A wingman has Nothing where the opponent hails; at a planet there
// is no maneuver band, so retreat moves down to 21..30. A roll of 0 or one past the die gives
// Nothing, not the nearest band.
TEST(DecisionDice, EachDecisionsBandsNameItsAction)
{
  struct Case {
    Decider decider;
    int roll;
    AiAction action;
  };
  const Case cases[] = {
    {Decider::Opponent, 1, AiAction::Attack}, {Decider::Opponent, 10, AiAction::Attack},
    {Decider::Opponent, 11, AiAction::Hail}, {Decider::Opponent, 20, AiAction::Hail},
    {Decider::Opponent, 21, AiAction::Maneuver}, {Decider::Opponent, 30, AiAction::Maneuver},
    {Decider::Opponent, 31, AiAction::Retreat}, {Decider::Opponent, 40, AiAction::Retreat},
    {Decider::Wingman, 10, AiAction::Attack}, {Decider::Wingman, 11, AiAction::Nothing},
    {Decider::Wingman, 20, AiAction::Nothing}, {Decider::Wingman, 21, AiAction::Maneuver},
    {Decider::Wingman, 31, AiAction::Retreat}, {Decider::Wingman, 40, AiAction::Retreat},
    {Decider::WingmanAtPlanet, 1, AiAction::Attack}, {Decider::WingmanAtPlanet, 11, AiAction::Nothing},
    {Decider::WingmanAtPlanet, 21, AiAction::Retreat}, {Decider::WingmanAtPlanet, 30, AiAction::Retreat},
    {Decider::Opponent, 0, AiAction::Nothing}, {Decider::Opponent, 41, AiAction::Nothing},
    {Decider::WingmanAtPlanet, 31, AiAction::Nothing},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("decider " + std::to_string(static_cast<int>(c.decider)) + ", roll " + std::to_string(c.roll));
    EXPECT_EQ(decisionFor(c.decider, c.roll), c.action);
  }
  EXPECT_EQ(decisionDieSides(Decider::Opponent), 40);
  EXPECT_EQ(decisionDieSides(Decider::Wingman), 40);
  EXPECT_EQ(decisionDieSides(Decider::WingmanAtPlanet), 30);
}



TEST(DecisionDice, WeaponModeAndRetreatBands)
{
  const std::pair<int, const char*> modes[] = {
    {1, "single"}, {45, "single"}, {46, "wsystem"}, {70, "wsystem"}, {71, "spread"}, {88, "spread"},
    {89, "allout"}, {100, "allout"},
  };
  for(const auto& [roll, mode] : modes) {
    SCOPED_TRACE(roll);
    EXPECT_EQ(weaponModeFor(roll), mode);
  }
  // Success is not one threshold: 16..36 and 76..100 succeed, while 1..15 and 37..75 fail.
  // Reducing the rule to a single comparison would break the 37 row or the 76 row.
  const std::pair<int, bool> retreats[] = {
    {1, false}, {15, false}, {16, true}, {36, true}, {37, false}, {75, false}, {76, true}, {100, true},
  };
  for(const auto& [roll, success] : retreats) {
    SCOPED_TRACE(roll);
    EXPECT_EQ(retreatSucceeds(roll), success);
  }
}



// A failed try leaves the battle running, so the second call can still succeed. retreatRoll keeps
// the die of the latest try: the draw of 15 makes 16.
TEST(Retreat, ThePlayersRetreatEndsTheBattleWithoutRewards)
{
  BattleFixture fixture;
  {
    ScriptedRandom dice{14, 15};  // 15 fails, 16 succeeds
    EXPECT_FALSE(playerRetreats());
    EXPECT_FALSE(gBattleState.bBattleOver);
    EXPECT_TRUE(playerRetreats());
  }
  EXPECT_EQ(gBattleState.retreatRoll, 16);
  EXPECT_TRUE(gBattleState.bRetreated);
  EXPECT_TRUE(gBattleState.bBattleOver);
}



// A computer-controlled pilot that slips away takes only himself out of the
// battle: the player keeps the rewards of what he has already destroyed.
TEST(Retreat, AnOpponentsOrAWingmansRetreatTakesOnlyThatPilotOut)
{
  struct Case {
    const char* why;
    float ownHull;     // of 100
    float playerHull;  // of 100
    std::initializer_list<int> draws;
    const char* status;
  };
  // Dice are thrown only with the pilot's hull below 15 percent and the player's at 30 or more, so
  // 15 and 29.9 come with empty scripts. Three dice come first, and a low one does not cut the
  // drawing short: {25, 19, 32} still lists all three. When they pass, the retreat die follows,
  // where a draw of 15 makes 16 and succeeds and 14 makes 15 and fails.
  const Case cases[] = {
    {"three high dice and a good roll", 14.9f, 30, {26, 19, 32, 15}, "Retreated"},
    {"a good roll is still needed", 14.9f, 30, {26, 19, 32, 14}, "In Battle"},
    {"the first die too low: no roll", 14.9f, 30, {25, 19, 32}, "In Battle"},
    {"the last die too low: no roll", 14.9f, 30, {26, 19, 31}, "In Battle"},
    {"the pilot not hurt enough: no dice", 15, 30, {}, "In Battle"},
    {"the player hurt too: no dice", 10, 29.9f, {}, "In Battle"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    gPlayer.HPoints = c.playerHull;
    gPlayer.MHPoints = 100;
    Player member;
    member.HPoints = c.ownHull;
    member.MHPoints = 100;
    member.setBattleStatus("In Battle");
    ScriptedRandom dice(c.draws);
    retreatTest(member);
    EXPECT_EQ(member.getBattleStatus(), c.status);
    EXPECT_FALSE(gBattleState.bRetreated);
    EXPECT_FALSE(gBattleState.bBattleOver);
  }
}



// Every retreat roll of the player is answered on the screen: a failed one
// used to bring the battle menu back with no word of what had happened.
TEST(Retreat, ThePlayerIsToldHowHisRetreatWent)
{
  BattleFixture fixture;
  {
    ScriptedRandom dice{14};  // 15 fails
    ConsoleCapture console("");
    playerRetreats();
    EXPECT_EQ(console.output(), std::string(RETREAT_FAILED) + "\n");
  }
  {
    ScriptedRandom dice{15};  // 16 succeeds
    ConsoleCapture console("");
    playerRetreats();
    EXPECT_EQ(console.output(), std::string(RETREAT_SUCCEEDED) + "\n");
  }
}



// A pilot the player does not steer says what its turn did when it fired no
// shot: it moved, it held its fire, or it left the battle.
TEST(Decisions, ATurnWithoutAShotIsToldToThePlayer)
{
  struct Case {
    const char* why;
    bool wingman;
    float ownHull;  // of 100
    std::initializer_list<int> draws;
    const char* told;
  };
  // The first draw is the d40 of the turn: 20 makes 21, a maneuver, and the three zeros go to the
  // move itself. With 30 the die is 31, the retreat band; an unhurt pilot throws nothing more and
  // holds fire, while one at 14 percent goes on to the retreat dice. A failed retreat is also told
  // as holding fire.
  const Case cases[] = {
    {"the opponent maneuvers", false, 100, {20, 0, 0, 0}, MANEUVERS},
    {"the opponent's retreat band, not hurt", false, 100, {30}, HOLDS_FIRE},
    {"the opponent slips away", false, 14, {30, 26, 19, 32, 15}, RETREATED},
    {"a wingman's idle band", true, 100, {10}, HOLDS_FIRE},
    {"a wingman maneuvers", true, 100, {20, 0, 0, 0}, MANEUVERS},
    {"a wingman's retreat fails", true, 14, {30, 26, 19, 32, 14}, HOLDS_FIRE},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    gPlayer.HPoints = gPlayer.MHPoints = 100;
    Opponent opponent;
    Player member;
    Pilot& pilot = c.wingman ? static_cast<Pilot&>(member) : opponent;
    pilot.name = "Wren";
    pilot.HPoints = c.ownHull;
    pilot.MHPoints = 100;
    pilot.setBattleStatus("In Battle");
    ScriptedRandom dice(c.draws);
    ConsoleCapture console("");
    if(c.wingman)
      wingmenTurn(member);
    else
      opponentTurn(opponent);
    EXPECT_EQ(console.output(), std::string("Wren") + c.told + "\n");
  }
}



TEST(Decisions, HullPercentIsZeroForAShipWithoutMaximum)
{
  Ship ship;
  ship.HPoints = 5;
  EXPECT_EQ(hullPercent(ship), 0);
  ship.MHPoints = 200;
  EXPECT_DOUBLE_EQ(hullPercent(ship), 2.5);
}



// Only the step from 1 to 0 clears bEmp. A count already at 0 or below is neither changed nor
// taken as the end of the EMP, so the flag stays set.
TEST(Decisions, DowntimeCountsDownAndTheLastTurnEndsTheEmp)
{
  struct Case {
    int turns;
    int left;
    bool bEmp;
  };
  const Case cases[] = {{3, 2, true}, {2, 1, true}, {1, 0, false}, {0, 0, true}, {-1, -1, true}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    Ship ship;
    ship.bEmp = true;
    ship.empTurns = c.turns;
    countDowntime(ship);
    EXPECT_EQ(ship.empTurns, c.left);
    EXPECT_EQ(ship.bEmp, c.bEmp);
  }
}



// A hail with nothing to say draws no further die; the player is told that
// the pilot held his fire, so the turn does not pass unseen.
// A disabled ship's turn passes with a word to the player, so a captain whose
// menu does not come back knows why.
TEST(Decisions, ADisabledShipSitsItsTurnOutAndSaysSo)
{
  Player captain;
  captain.name = "Cutter";
  captain.bEmp = true;
  captain.empTurns = 2;
  ConsoleCapture console("");
  sitOutDowntime(captain);
  EXPECT_EQ(console.output(), std::string("Cutter") + SITS_OUT + "\n");
  EXPECT_EQ(captain.empTurns, 1);
  EXPECT_TRUE(captain.bEmp);
}



TEST(OpponentTurn, AHailAtAWingmanAndAManeuverDieDrawNothingMore)
{
  BattleFixture fixture;
  gPlayer.wingmen.resize(1);
  Opponent pilot;
  pilot.name = "Wren";
  {
    gBattleState.opponentTarget = 1;
    ScriptedRandom dice{10};  // d40 = 11: a hail, but not at the player
    ConsoleCapture console("");
    opponentTurn(pilot);
    EXPECT_EQ(console.output(), std::string("Wren") + HOLDS_FIRE + "\n");
  }
  gBattleState.opponentTarget = 0;
  // Two full hulls put neither side behind, so the hail ends without a demand, an offer or another
  // die.
  gPlayer.HPoints = gPlayer.MHPoints = 100;
  pilot.HPoints = pilot.MHPoints = 100;
  {
    ScriptedRandom dice{19};  // d40 = 20: a hail, but nobody is losing
    ConsoleCapture console("");
    opponentTurn(pilot);
    EXPECT_EQ(console.output(), std::string("Wren") + HOLDS_FIRE + "\n");
  }
  EXPECT_FALSE(gBattleState.bOpponentAttacked) << "a hail is no attack";
}



TEST(OpponentTurn, AnAttackBringsTheEscortsIn)
{
  BattleFixture fixture;
  Opponent pilot;
  pilot.name = "Wren";
  gPlayer.HPoints = gPlayer.MHPoints = 100;
  ScriptedRandom dice{0, 0};  // d40 = 1: attack; mode die 1: single
  // What the spread and the shot draw is theirs to say.
  for(int i = 0; i < 200; ++i)
    dice.add({0});
  ConsoleCapture console("");
  opponentTurn(pilot);
  // The 200 zeros are a generous supply and not an expected number of draws, so what the shot left
  // over is dropped before the script ends.
  dice.discard();
  EXPECT_TRUE(gBattleState.bOpponentAttacked);
  EXPECT_EQ(gBattleState.aiModeRoll, 1);
  EXPECT_EQ(gFireControl.fireMode, "single");
}



// The opponent, winning, demands the player's surrender; what the terms cost
// him depends on a d90 (and a d25 for his freedom).
TEST(OpponentTurn, SurrenderDemandOutcomes)
{
  struct Case {
    const char* why;
    std::string answers;
    std::initializer_list<int> draws;  // after the d40 of the hail
    const char* status;
    bool bShipTaken;
  };
  // The first answer ignores the hail with 1 or takes it with 2; the second refuses the terms with
  // 1 or accepts with 2. Only acceptance throws the d90, where a draw of 44 makes 45 and costs
  // nothing, while 45 makes 46 and takes the ship. The d25 then decides freedom, and no single cut
  // explains it: after a 46 a 9 captures, yet after an 83 a 19 still frees.
  const Case cases[] = {
    {"ignored", "1\n", {}, "In Battle", false},
    {"answered, then refused", "2\n1\n", {}, "In Battle", false},
    {"a typo ignores the hail", "7\n", {}, "In Battle", false},
    {"accepted, the d90 asks nothing", "2\n2\n", {44}, "In Battle", false},
    {"accepted: ship taken, free", "2\n2\n", {45, 1}, "Surrendered", true},
    {"accepted: ship taken, captured", "2\n2\n", {45, 8}, "Captured", true},
    {"accepted: ship taken, d25 25 captures", "2\n2\n", {82, 24}, "Captured", true},
    {"accepted: ship taken, d25 19 frees", "2\n2\n", {82, 18}, "Surrendered", true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    gPlayer.HPoints = 35;
    gPlayer.MHPoints = 100;
    gPlayer.Name = "Cutter";
    gPlayer.setBattleStatus("In Battle");
    Opponent pilot;
    pilot.HPoints = 76;
    pilot.MHPoints = 100;
    ScriptedRandom dice{10};
    dice.add(c.draws);
    ConsoleCapture console(c.answers);
    opponentTurn(pilot);
    EXPECT_EQ(gPlayer.getBattleStatus(), c.status);
    // A taken ship is left with a single space as its name and a hull of 0. What became of the
    // player himself is told separately, by the battle status.
    EXPECT_EQ(gPlayer.Ship::getName(), c.bShipTaken ? " " : "Cutter");
    EXPECT_EQ(gPlayer.getHPoints(), c.bShipTaken ? 0 : 35);
    EXPECT_EQ(occurrences(console.output(), "msg 2002\n"), 2) << "the hail, then its screen";
  }
}



// A hull of 36 percent is not weak enough for a demand, and 0 is excluded although it lies below
// 35. With no question to ask, the turn needs no typed answer and falls through to holding fire.
TEST(OpponentTurn, NoDemandOfAPlayerAbove35OrAt0Percent)
{
  for(float hull : {36.0f, 0.0f}) {
    SCOPED_TRACE(hull);
    BattleFixture fixture;
    gPlayer.HPoints = hull;
    gPlayer.MHPoints = 100;
    Opponent pilot;
    pilot.HPoints = 90;
    pilot.MHPoints = 100;
    ScriptedRandom dice{10};
    ConsoleCapture console("");
    opponentTurn(pilot);
    EXPECT_EQ(console.output().find("msg 2002"), std::string::npos);
    EXPECT_NE(console.output().find(HOLDS_FIRE), std::string::npos);
  }
}



TEST(OpponentTurn, ALosingOpponentMayOfferItsSurrender)
{
  struct Case {
    const char* why;
    std::initializer_list<int> draws;
    std::string answers;
    const char* status;
  };
  // Three dice decide whether a ship at 14 percent offers itself. The second is tested at its
  // edge, where a draw of 7 passes and 6 does not, and the third is drawn either way. Once the
  // offer is made, only the answer 2 ends in surrender; 1 or a typo leaves the battle going.
  const Case cases[] = {
    {"high dice, boarding demanded", {6, 7, 4}, "2\n", "Surrendered"},
    {"high dice, asked to retransmit", {6, 7, 4}, "1\n", "In Battle"},
    {"high dice, a typo asks to retransmit", {6, 7, 4}, "x\n", "In Battle"},
    {"the second die too low: no offer", {6, 6, 4}, "", "In Battle"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BattleFixture fixture;
    gPlayer.HPoints = 30;
    gPlayer.MHPoints = 100;
    Opponent pilot;
    pilot.HPoints = 14;
    pilot.MHPoints = 100;
    pilot.setBattleStatus("In Battle");
    ScriptedRandom dice{15};
    dice.add(c.draws);
    ConsoleCapture console(c.answers);
    opponentTurn(pilot);
    EXPECT_EQ(pilot.getBattleStatus(), c.status);
    // After the screen has cleared the player still learns why the battle ends.
    EXPECT_EQ(console.output().find(SURRENDERED) != std::string::npos, c.status == std::string("Surrendered"));
  }
}



// The d20 comes first, and a 16 prints the debug line without a second die. A 15 goes on to the
// d80, whose result is kept in aiModeRoll even when, as with 80, nothing is fired or printed.
TEST(DefenseTurn, FiresMissesOrPrintsTheDebugLine)
{
  BattleFixture fixture;
  PlanetaryDefense defense;
  {
    ScriptedRandom dice{15};  // d20 = 16
    ConsoleCapture console("");
    defenseTurn(defense);
    EXPECT_EQ(console.output(), "Debug: planet battle hail chosen by bAITask1\n");
  }
  {
    ScriptedRandom dice{14, 79};  // d20 = 15, d80 = 80: nothing
    ConsoleCapture console("");
    defenseTurn(defense);
    EXPECT_EQ(console.output(), "");
    EXPECT_EQ(gBattleState.aiModeRoll, 80);
  }
}

}
