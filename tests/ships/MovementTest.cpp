/*
 * Drives ship movement through scripted console input and scripted dice. A player's move shows the
 * distance, asks for a direction and then an amount, and repeats until the kilometres are spent or
 * the player turns back; the tests follow that path through the text it prints and the position it
 * leaves. The battle and asteroid versions share the rules but differ in their screens. The
 * computer's manoeuvre asks nothing: it steps one kilometre or none, decided by distance, two
 * rolls and an axis.
 */
#include "ships/Ship.h"

#include "pilots/Pilot.h"
#include "platform/Console.h"
#include "ships/MovementScreens.h"
#include "ui/Menu.h"
#include "world/Asteroid.h"

#include "support/GameNumberFormat.h"
#include "support/GameRun.h"
#include "support/MessageFixture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test a database of numbered messages, a player at the origin with 10 km to spend and
// a target 20 km away on the x axis. Messages appear in the output as "msg" and their number, so
// the tests need not know the wording.
class Movement : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Fixture members are constructed before SetUp runs, so the temporary directory is already
    // there when the database is made.
    makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({5, 36, 37, 38, 39, 40}));
    player.MInit = 10;
    target.position = {20, 0, 0};
  }


  TempDir dir;
  GameNumberFormat format;
  Pilot player;
  Pilot target;
  Menu menu;
};

// The 10 in this text matches the MInit set in SetUp; a test with another allowance has to spell
// out its own menu.
const std::string BATTLE_MENU_10 =
  "Sir, we have 10 Kilometers left to move before the engines need to be recharged.  "
  "Which direction do you want to go?\n"
  "1) Up \n2) Forward\n3) Backward\n4) Left\n5) Right\n6) Down\n7) Return to Battle\n> ";

TEST_F(Movement, BattleDirectionMenuReturnsTheAnswerOrSevenForAnythingElse)
{
  // A real 7 and an invalid answer return the same number. Message 5 in the output is what tells
  // them apart.
  struct Case { const char* script; int expected; bool invalid; } cases[] = {
    {"1", 1, false}, {"6", 6, false}, {"7", 7, false},
    {"0", 7, true}, {"8", 7, true}, {"-1", 7, true}, {"up", 7, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    EXPECT_EQ(chooseBattleMoveDirection(menu, 10), c.expected);
    EXPECT_EQ(console.output(), BATTLE_MENU_10 + (c.invalid ? "msg 5\n" : ""));
  }
}

TEST_F(Movement, BeltDirectionMenuHasItsOwnSpacingAndWayBack)
{
  ConsoleCapture console("9");
  // An invalid answer is used here as well, so the result 7 and message 5 come with the belt's
  // extra blank lines.
  EXPECT_EQ(chooseBeltMoveDirection(menu, 3), 7);
  EXPECT_EQ(console.output(),
    "Sir, we have 3 Kilometers left to move before the engines need to be recharged.  "
    "Which direction do you want to go?\n\n"
    "1) Up \n2) Forward\n3) Backward\n4) Left\n5) Right\n6) Down\n7) Return to menu\n> \n\nmsg 5\n");
}

TEST_F(Movement, DistanceScreensShowBothPositionsAndTheRoundedDistance)
{
  // To (4, 2, 3) the differences are 3, 4 and 0, giving 5.00. To the asteroid at (2, 3, 4) they
  // are 1, 5 and 1, and the root of 27, about 5.196, is shown as 5.20.
  player.position = {1, -2, 3};
  target.position = {4, 2, 3};
  ConsoleCapture console;
  showDistanceToShip(player, target);
  showDistanceToAsteroid(player, Asteroid("Rock", "Veld", "", 5, 1, 1, 2, 3, 4).getPosition());
  EXPECT_EQ(console.output(),
    "Your position: 1, -2, 3\nTarget's position: 4, 2, 3\nCurrent distance to target: 5.00\n"
    "Your position: 1, -2, 3\nTarget's position: 2, 3, 4\nCurrent distance to target: 5.20\n");
}

TEST_F(Movement, SpendingEveryKilometreEndsTheMoveWithEnginesSpent)
{
  // Up 4, then Right 6.
  ConsoleCapture console("1 4 5 6");
  player.moveInBattle(target);
  EXPECT_EQ(player.position.x, 6);
  EXPECT_EQ(player.position.y, 0);
  EXPECT_EQ(player.position.z, 4);
  // After the first leg 6 km remain and the distance is the root of 400 + 16, shown as 20.40. The
  // second leg spends the rest, so the output goes straight to message 40 with no further distance
  // screen or menu.
  EXPECT_EQ(console.output(),
    "Your position: 0, 0, 0\nTarget's position: 20, 0, 0\nCurrent distance to target: 20.00\n"
    + BATTLE_MENU_10 + "msg 36\n> msg 37\n"
    "Your position: 0, 0, 4\nTarget's position: 20, 0, 0\nCurrent distance to target: 20.40\n"
    "Sir, we have 6 Kilometers left to move before the engines need to be recharged.  "
    "Which direction do you want to go?\n"
    "1) Up \n2) Forward\n3) Backward\n4) Left\n5) Right\n6) Down\n7) Return to Battle\n> "
    "msg 36\n> msg 37\nmsg 40\n\n");
}

TEST_F(Movement, EachDirectionChangesItsAxis)
{
  struct Case { int direction; Position expected; } cases[] = {
    {1, {0, 0, 3}}, {2, {0, 3, 0}}, {3, {0, -3, 0}}, {4, {-3, 0, 0}}, {5, {3, 0, 0}}, {6, {0, 0, -3}},
  };
  // The allowance equals the distance typed in, so one order spends it and the move ends without
  // needing more input.
  player.MInit = 3;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // The player is shared by the cases and has to return to the origin, or the steps would add
    // up.
    player.position = {};
    ConsoleCapture console(std::to_string(c.direction) + " 3");
    player.moveInBattle(target);
    EXPECT_EQ(player.position.x, c.expected.x);
    EXPECT_EQ(player.position.y, c.expected.y);
    EXPECT_EQ(player.position.z, c.expected.z);
    EXPECT_EQ(target.position.x, 20);
  }
}

TEST_F(Movement, AmountsOutsideTheKilometresLeftAreAskedAgain)
{
  // Each script ends with 10, which spends the whole allowance and ends the move. A refused amount
  // is followed by another request for an amount, not for a direction, so message 36 appears once
  // more than there are refusals.
  struct Case { const char* script; int refusals; const char* why; } cases[] = {
    {"1 11 10", 1, "one above the km left"},
    {"1 -1 10", 1, "below 0"},
    {"1 11 -1 10", 2, "both, one after the other"},
    {"1 far 10", 1, "not a number"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    player.position = {};
    ConsoleCapture console(c.script);
    player.moveInBattle(target);
    EXPECT_EQ(player.position.z, 10);
    const std::string out = console.output();
    EXPECT_EQ(occurrences(out, "msg 38\n"), c.refusals);
    EXPECT_EQ(occurrences(out, "msg 36\n> "), c.refusals + 1);
    EXPECT_EQ(occurrences(out, "msg 37\n"), 1);
    EXPECT_EQ(occurrences(out, "msg 40\n"), 1);
  }
}

TEST_F(Movement, AZeroAmountIsAcceptedAndAsksForADirectionAgain)
{
  // Moving 0 km counts as a completed leg and prints message 37, but the allowance stays at 10.
  // The same menu comes round again, and the 7 then turns back with message 39.
  ConsoleCapture console("2 0 7");
  player.moveInBattle(target);
  EXPECT_EQ(player.position.y, 0);
  const std::string out = console.output();
  EXPECT_EQ(occurrences(out, "msg 37\n"), 1);
  EXPECT_EQ(occurrences(out, "Sir, we have 10 Kilometers"), 2);
  EXPECT_EQ(occurrences(out, "msg 39\n"), 1);
}

TEST_F(Movement, AnInvalidDirectionTurnsBackWithoutSpendingTheEngines)
{
  ConsoleCapture console("9");
  player.moveInBattle(target);
  EXPECT_EQ(player.position.x + player.position.y + player.position.z, 0);
  const std::string out = console.output();
  // Turning back ends with message 39, whereas spent engines end with message 40. No amount is
  // asked for, hence no message 36.
  EXPECT_NE(out.find("> msg 5\nmsg 39\n\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "msg 40"), 0);
  EXPECT_EQ(occurrences(out, "msg 36"), 0);
}

// A ship without km to spend (a negative MInit included) used to be asked
// for an amount no answer could satisfy, for ever; it is now asked nothing.
TEST_F(Movement, AShipWithoutKilometresIsAskedNothing)
{
  for(int km : {0, -1, -25}) {
    SCOPED_TRACE(km);
    player.MInit = km;
    ConsoleCapture console("1 1");
    player.moveInBattle(target);
    EXPECT_EQ(console.output(), "msg 40\n\n");
    // The answers are still waiting unread, which proves that the move ended before asking for a
    // direction.
    EXPECT_EQ(console.remainingInput(), "1 1");
  }
}

TEST_F(Movement, TheMoveNearAnAsteroidUsesTheBeltScreens)
{
  player.MInit = 5;
  // The last three numbers are the asteroid's position, 9 km away along y. The move takes only
  // that position, not the asteroid.
  const Asteroid rock("Rock", "Veld", "", 5, 1, 1, 0, 9, 0);
  ConsoleCapture console("2 5");
  player.moveNearAsteroid(rock.getPosition());
  EXPECT_EQ(player.position.y, 5);
  const std::string out = console.output();
  EXPECT_NE(out.find("Target's position: 0, 9, 0\nCurrent distance to target: 9.00\n"), std::string::npos);
  EXPECT_NE(out.find("7) Return to menu\n> \n\nmsg 36\n> msg 37\nmsg 40\n\n"), std::string::npos);
}

TEST_F(Movement, TheMoveEndsWhenTheInputEnds)
{
  // 12 is more than the 10 km left and is refused, so the move asks again and finds no more input.
  // The exception is what gets it out of the asking loop.
  ConsoleCapture console("1 12");
  EXPECT_THROW(player.moveInBattle(target), console::InputClosed);
}

// r4 and r5 are the two rolls of the choice (1-10 and 1-20), the axis 1 x,
// 2 y, 3 z; the ship starts at the origin.
TEST(AiManeuver, StepsOneKilometreTowardsOrAwayByDistanceAndRolls)
{
  // Beyond 13 km it backs off and below 8 it closes in, whatever the rolls; at exactly 8 it stays.
  // Above 8 and up to 13 it backs off when r4 is at most 3 and r5 is from 12 to 18, and otherwise
  // closes in. The rows sit on both sides of those limits: (13, 1, 0) is the root of 170, about
  // 13.04, and (8, 1, 0) the root of 65, about 8.06.
  struct Case { Position target; int r4; int r5; int axis; Position expected; const char* why; } cases[] = {
    {{20, 0, 0}, 1, 1, 1, {-1, 0, 0}, "far away it backs off"},
    {{20, 0, 0}, 1, 1, 2, {0, 0, 0}, "an axis where both are level gives no step"},
    {{13, 1, 0}, 5, 5, 1, {-1, 0, 0}, "13.04 is beyond 13, away whatever the rolls"},
    {{13, 0, 0}, 1, 12, 1, {-1, 0, 0}, "13.00 with r4 1 and r5 12 backs off"},
    {{13, 0, 0}, 3, 18, 1, {-1, 0, 0}, "r4 3 and r5 18 back off"},
    {{13, 0, 0}, 4, 12, 1, {1, 0, 0}, "r4 4 closes in"},
    {{13, 0, 0}, 1, 11, 1, {1, 0, 0}, "r5 11 closes in"},
    {{13, 0, 0}, 1, 19, 1, {1, 0, 0}, "r5 19 closes in"},
    {{9, 0, 0}, 2, 15, 1, {-1, 0, 0}, "9 km is in the band too"},
    {{8, 1, 0}, 10, 20, 1, {1, 0, 0}, "8.06 closes in on the last rolls"},
    {{8, 0, 0}, 1, 12, 1, {0, 0, 0}, "exactly 8 holds, even on rolls that back off"},
    {{8, 0, 0}, 5, 5, 1, {0, 0, 0}, "exactly 8 holds, even on rolls that close in"},
    {{0, 0, 8}, 5, 5, 3, {0, 0, 0}, "exactly 8 on the z axis holds"},
    {{5, 0, 0}, 1, 12, 1, {1, 0, 0}, "close in under 8, whatever the rolls"},
    {{0, -5, 0}, 5, 5, 2, {0, -1, 0}, "closing in goes to the target's side"},
    {{0, 0, -20}, 5, 5, 3, {0, 0, 1}, "backing off goes to the other side"},
    {{0, 0, 0}, 5, 5, 1, {0, 0, 0}, "on top of the target there is no side to go to"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Pilot self;
    Pilot target;
    target.position = c.target;
    // The scripted draws count from 0 and the rolls from 1, hence the - 1. Their order is the
    // order in which the manoeuvre draws: r4, r5, then the axis.
    ScriptedRandom dice{c.r4 - 1, c.r5 - 1, c.axis - 1};
    self.aiManeuver(target, self, false);
    EXPECT_EQ(self.position.x, c.expected.x);
    EXPECT_EQ(self.position.y, c.expected.y);
    EXPECT_EQ(self.position.z, c.expected.z);
    // The manoeuvre moves the pilot itself and must leave the target where it is.
    EXPECT_EQ(target.position.x, c.target.x);
  }
}

TEST(AiManeuver, TheTargetIsTheSecondPilotOnlyWhenAsked)
{
  Pilot wingman;
  Pilot enemy;
  enemy.position = {5, 0, 0};
  Pilot farAway;
  farAway.position = {30, 0, 0};
  {
    // The wingmen's call: (itself, target, true).
    ScriptedRandom dice{0, 0, 0};
    // The enemy is 5 km off, so the wingman closes in from 0 to 1. Had the flag been ignored, it
    // would be measured against itself at distance 0 and get no step.
    wingman.aiManeuver(wingman, enemy, true);
    EXPECT_EQ(wingman.position.x, 1);
  }
  {
    // The opponents' call: (target, itself, false).
    ScriptedRandom dice{0, 0, 0};
    // The wingman now stands at 1, which is 29 km from the pilot at 30, so it backs off to 0. This
    // call depends on the position left by the first one.
    wingman.aiManeuver(farAway, wingman, false);
    EXPECT_EQ(wingman.position.x, 0);
  }
}

}
