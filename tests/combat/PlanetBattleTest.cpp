// Whole planetary battles with scripted answers and dice: the phase of each
// turn, the menus, retreats and the state the planet keeps.

#include "combat/PlanetBattle.h"

#include "combat/PlanetBattleFixture.h"

#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlanetBattle : public PlanetBattleFixture {};

const char SHIELD_MENU[] = "1) Attack Shield\n2) Check Ship Status\n3) Check Current Target Status\n4) Retreat\n> ";
const char DEFENSE_MENU[] = "1) Attack Targeted Defense\n3) Check Ship Status\n4) Check Current Target Status\n5) Retreat\n> ";
const char ASSAULT_MENU[] = "1) Planetary Information\n2) Launch bombs\n3) Retreat\n> ";
const char BOMB_MODES[] = "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n4) Fire specific weapons\n> ";
const char DEFENSE_HAIL[] = "Debug: planet battle hail chosen by bAITask1\n";

// Retreat rolls: a draw of 15 gives 16 (the first success), 0 gives 1 (a failure).
constexpr int RETREATS = 15;
constexpr int STAYS = 0;



// A planet without shields and without standing defenses is bombed from the
// first turn; bombs asked of a ship that has none cannot be fired, and the
// turn is spent.
TEST_F(PlanetBattle, BareplanetIsBombedAtOnceAndNoBombsCannotAttack)
{
  Planet planet = planetWith(5000, {}, {101});
  planet.defenses[0].modifyIntegrity(5000, "sub");
  ScriptedRandom dice{RETREATS};
  ConsoleCapture console("2\n1\n3\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  std::string out = console.output();
  std::string turn = std::string(ASSAULT_MENU) + "\n" + BOMB_MODES + "\nCannot attack...\n";
  EXPECT_NE(out.find(turn + ASSAULT_MENU + "\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("1) Attack"), std::string::npos);
  EXPECT_EQ(planet.getCurrentPop(), 5000);
  EXPECT_FALSE(planet.isDestroyed());
  EXPECT_TRUE(gBattleState.turnOrder.empty()) << "the battle state is reset";
  EXPECT_FALSE(gBattleState.bRetreated);
}



// While a shield is up the captain is in the shield phase; his entry ends
// with the shield upkeep, so a shield at 395 of 400 regenerating 10 ends the
// round at 405, and stays there.
TEST_F(PlanetBattle, ShieldUpMeansTheShieldMenuAndItRegeneratesAfterEachCaptainsEntry)
{
  Planet planet = planetWith(5000, {4}, {101});
  planet.shields[0].modifyStrength(395, "set");
  // Round 1: the retreat fails, the defense hails; round 2: the retreat succeeds.
  ScriptedRandom dice{STAYS, 15, RETREATS};
  ConsoleCapture console("4\n4\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  std::string out = console.output();
  EXPECT_EQ(occurrences(out, SHIELD_MENU), 2) << out;
  EXPECT_EQ(occurrences(out, DEFENSE_HAIL), 1);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 405) << "one step past the maximum, none after";
  EXPECT_EQ(planet.defenses[0].getState(), "In Battle");
}



// With every shield down the captain first picks a target defense, then
// fights from the defense menu; "2) Change Target" shows only while more
// than one defense stands.
TEST_F(PlanetBattle, ShieldsDownMeansTheDefensePhaseWithATargetPickedFirst)
{
  Planet planet = planetWith(5000, {2}, {103});
  planet.shields[0].bDisabled = true;
  planet.shields[0].disabledTurns = 5;
  ScriptedRandom dice{STAYS, 17, RETREATS};
  ConsoleCapture console("y\n5\n5\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  std::string out = console.output();
  EXPECT_EQ(occurrences(out, "MSG26\n"), 1) << "the target stays picked";
  EXPECT_EQ(occurrences(out, DEFENSE_MENU), 2) << out;
  EXPECT_EQ(out.find(SHIELD_MENU), std::string::npos);
  EXPECT_TRUE(planet.shields[0].bDisabled);
  EXPECT_EQ(planet.shields[0].disabledTurns, 3) << "one count per captain's entry";
}



TEST_F(PlanetBattle, DefenseMenuOffersChangeTargetWithTwoStanding)
{
  Planet planet = planetWith(5000, {}, {101, 102});
  // Round 1: the retreat fails; both defenses hail. Round 2: it succeeds.
  ScriptedRandom dice{STAYS, 16, 17, RETREATS};
  ConsoleCapture console("y\n2\nn\ny\n5\n5\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  std::string out = console.output();
  const std::string menu = "1) Attack Targeted Defense\n2) Change Target\n3) Check Ship Status\n"
    "4) Check Current Target Status\n5) Retreat\n> ";
  EXPECT_EQ(occurrences(out, menu), 3) << out;
  EXPECT_EQ(occurrences(out, "MSG26\n"), 2);
  EXPECT_EQ(occurrences(out, DEFENSE_HAIL), 2);
}



// A disabled captain only counts his downtime down; his entry still ends
// with the shield upkeep.
TEST_F(PlanetBattle, DisabledCaptainCountsDownAndTheShieldsStillRegenerate)
{
  Planet planet = planetWith(5000, {4}, {});
  planet.shields[0].modifyStrength(100, "set");
  gPlayer.bEmp = true;
  gPlayer.empTurns = 2;
  ScriptedRandom dice{RETREATS};
  ConsoleCapture console("4\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  EXPECT_EQ(occurrences(console.output(), SHIELD_MENU), 1);
  EXPECT_FALSE(gPlayer.bEmp);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 130);
}



// A shield that comes back while the captain fights the defenses sends him
// back to the shield phase on his next turn.
TEST_F(PlanetBattle, ShieldComingBackSendsTheCaptainBackToTheShieldPhase)
{
  Planet planet = planetWith(5000, {4}, {101});
  planet.shields[0].bDisabled = true;
  planet.shields[0].disabledTurns = 1;
  ScriptedRandom dice{STAYS, 16, RETREATS};
  ConsoleCapture console("y\n5\n4\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  std::string out = console.output();
  std::size_t defense = out.find(DEFENSE_MENU);
  std::size_t back = out.find("Planet 1's planetary shield system, Shield 4, has reactivated.");
  std::size_t shield = out.find(SHIELD_MENU);
  ASSERT_NE(defense, std::string::npos) << out;
  ASSERT_NE(back, std::string::npos) << out;
  ASSERT_NE(shield, std::string::npos) << out;
  EXPECT_LT(defense, back);
  EXPECT_LT(back, shield);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 400.0f * 0.15f + 10.0f + 10.0f);
}



TEST_F(PlanetBattle, WingmenTakeTheirTurnsAfterTheCaptain)
{
  Planet planet = planetWith(5000, {3}, {});
  Player& member = addWingman("Wing");
  member.MInit = 1;
  gPlayer.MInit = 5;
  // The captain stays, the wingman does nothing (d30 = 11), then the captain retreats.
  ScriptedRandom dice{STAYS, 10, RETREATS};
  ConsoleCapture console("4\n4\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  EXPECT_EQ(gBattleState.wingmenShieldTarget, 0);
}




// A defense's shot that destroys the captain's ship ends the battle after
// its entry; with no clone stored the game is over, and nothing is paid.
TEST_F(PlanetBattle, CaptainKilledByADefenseEndsTheBattleDestroyed)
{
  gPlayer.HPoints = 1;
  Planet planet = planetWith(5000, {}, {101});
  // The captain's retreat fails; the defense fires (d20 = 1, d80 = 1) and
  // rolls its damage.
  ScriptedRandom dice{STAYS, 0, 0, 0};
  ConsoleCapture console("y\n5\n");
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Destroyed");
  std::string out = console.output();
  EXPECT_NE(out.find("Gameover...\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Reward Name:"), std::string::npos);
  EXPECT_EQ(occurrences(out, DEFENSE_MENU), 1);
  EXPECT_TRUE(gBattleState.turnOrder.empty());
}

}
