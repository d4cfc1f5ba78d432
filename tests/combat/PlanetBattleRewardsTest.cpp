// Planetary battles fought to their end with real fire: bombing the
// population (with the bombs' weighted bonus, in 64 bits), what the planet
// keeps, and what it pays, once.

#include "combat/PlanetBattle.h"

#include "combat/CombatPilots.h"
#include "combat/PlanetBattleFixture.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class PlanetBattleRewards : public PlanetBattleFixture {
protected:
  void SetUp() override
  {
    PlanetBattleFixture::SetUp();
    // A railgun that breaks any first-tier defense in one shot.
    arm(gPlayer, {.kind = "rail", .damageMin = 5000, .damageMax = 5000, .name = "Test Rail"});
  }

  void armBomb(int weight)
  {
    arm(gPlayer, {.kind = "bomb", .damageMin = 10, .damageMax = 10, .name = "Test Bomb", .weight = weight});
  }
};

// The answers and draws of one captain's turn.
// Defense phase, the target walk's yes, "1) Attack Targeted Defense", "1) Fire
// all weapons"; the all-out spread picks the rail (kind draw 2), which rolls.
const char DESTROY_DEFENSE[] = "y\n1\n1\n";
const std::initializer_list<int> DESTROY_DEFENSE_DRAWS = {2, 0};
// Bombing phase, "2) Launch bombs", "1) Fire all bombs"; a bonus draw, then the roll.
const char DROP_BOMBS[] = "2\n1\n";
// Bombing phase, "3) Retreat".
const char RETREAT[] = "3\n";
constexpr int RETREAT_SUCCEEDS = 15;
// The plunder: one draw per resource.
const std::initializer_list<int> PLUNDER_DRAWS = {0, 0, 0, 0, 0, 0, 0, 0, 0};



TEST_F(PlanetBattleRewards, BombingAPopulationPastTwoBillionKeepsItsSixtyFourBits)
{
  armBomb(130000);
  Planet planet = planetWith(5000000000LL, {}, {});
  ScriptedRandom dice{8600, 0, RETREAT_SUCCEEDS};
  ConsoleCapture console(std::string(DROP_BOMBS) + RETREAT);
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  // (8600 + 7850) x 130000 / 2 = 1,069,250,000 on top of the roll of 10.
  const auto killed = static_cast<std::int64_t>(10.0f + 1069250000.0f);
  EXPECT_EQ(planet.getCurrentPop(), 5000000000LL - killed);
  EXPECT_FALSE(planet.isDestroyed());
  EXPECT_EQ(gPlayer.Planets_Destroyed, 0);
  EXPECT_EQ(gPlayer.Xarn, 0) << "a retreat pays no plunder";
}



// The population at 0 ends the battle after that entry, destroys the planet
// for good and pays the CEXP of each defense destroyed in the battle and the
// plunder.
TEST_F(PlanetBattleRewards, WipingThePopulationDestroysThePlanetAndPaysItsDefenses)
{
  armBomb(2);
  Planet planet = planetWith(5000, {}, {101});
  ScriptedRandom dice(DESTROY_DEFENSE_DRAWS);
  dice.add({0, 0});
  dice.add(PLUNDER_DRAWS);
  ConsoleCapture console(std::string(DESTROY_DEFENSE) + DROP_BOMBS);
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  EXPECT_EQ(planet.getCurrentPop(), 0);
  EXPECT_TRUE(planet.isDestroyed());
  EXPECT_EQ(gPlayer.Planets_Destroyed, 1);
  EXPECT_EQ(gPlayer.CEXP, 303) << "Defense 101's reward";
  EXPECT_GT(gPlayer.Xarn, 0);
  EXPECT_EQ(planet.defenses[0].getState(), "Destroyed");
  EXPECT_FLOAT_EQ(planet.defenses[0].maxIntegrity, 1010) << "no screen shows 0 of 0";
}



// A defense destroyed in a battle the captain left pays nothing then; it
// pays when the planet falls in a later battle.
TEST_F(PlanetBattleRewards, DefenseDestroyedInAnEarlierBattlePaysWhenThePlanetFalls)
{
  armBomb(2);
  Planet planet = planetWith(5000, {}, {101});
  {
    ScriptedRandom dice(DESTROY_DEFENSE_DRAWS);
    dice.add({RETREAT_SUCCEEDS});
    ConsoleCapture console(std::string(DESTROY_DEFENSE) + RETREAT);
    EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  }
  EXPECT_EQ(gPlayer.CEXP, 0);
  EXPECT_EQ(planet.defenses[0].getState(), "Destroyed") << "the planet keeps its wreck";
  EXPECT_FLOAT_EQ(planet.defenses[0].integrity, 0);
  EXPECT_EQ(planet.getCurrentPop(), 5000);

  ScriptedRandom dice{0, 0};
  dice.add(PLUNDER_DRAWS);
  ConsoleCapture console(DROP_BOMBS);
  EXPECT_EQ(runPlanetBattle(planet, gWorld), "Won");
  EXPECT_EQ(console.output().find("MSG26"), std::string::npos) << "no defense phase";
  EXPECT_NE(console.output().find("Combat EXP: 0 -> 303(+303)\n"), std::string::npos) << console.output();
  EXPECT_EQ(gPlayer.CEXP, 303) << "Defense 101's reward, at the fall";
  EXPECT_TRUE(planet.isDestroyed());
  EXPECT_EQ(gPlayer.Planets_Destroyed, 1);
}

}
