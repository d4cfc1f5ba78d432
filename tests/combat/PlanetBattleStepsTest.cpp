// The bookkeeping of a planetary battle's turn: the shield scan and upkeep,
// the defense pass and the wingmen's turns against the planet.

#include "combat/PlanetBattle.h"

#include "combat/PlanetBattleFixture.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlanetBattleSteps : public PlanetBattleFixture {};

const char DEFENSE_HAIL[] = "Debug: planet battle hail chosen by bAITask1\n";

TurnEntry defenseEntry(const Planet& planet, int index)
{
  return {planet.defenses[static_cast<std::size_t>(index)].getName(), 0, Combatant::Defense, index};
}

void collapse(PlanetaryShield& shield)
{
  shield.modifyStrength(0, "set");
  shield.bDisabled = true;
  shield.bJustCollapsed = true;
  shield.disabledTurns = 2;
}



TEST_F(PlanetBattleSteps, ShieldScanKeepsAnActiveTargetAndCountsTheShieldsUp)
{
  struct Case { std::vector<bool> down; int target; int newTarget; int active; };
  const Case cases[] = {
    {{false, false, false}, -1, 0, 3},
    {{true, false, false}, -1, 1, 2},
    {{false, false, false}, 2, 2, 3},   // an active target stays
    {{false, true, false}, 1, 0, 2},    // a collapsed target gives way to the first one up
    {{true, true, false}, 0, 2, 1},
    {{true, true, true}, 1, 1, 0},      // with every shield down the target stays
    {{true, true, true}, -1, -1, 0},
    {{}, -1, -1, 0},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Planet planet = planetWith(1000, std::vector<int>(c.down.size(), 3), {});
    for(std::size_t i = 0; i < c.down.size(); ++i)
      planet.shields[i].bDisabled = c.down[i];
    gBattleState.playerShieldTarget = c.target;
    EXPECT_EQ(scanShields(planet), c.active);
    EXPECT_EQ(gBattleState.activeShields, c.active);
    EXPECT_EQ(gBattleState.playerShieldTarget, c.newTarget);
  }
}



TEST_F(PlanetBattleSteps, PhaseIsShieldsThenDefensesThenThePopulation)
{
  struct Case { int shieldsUp; int defenses; PlanetPhase phase; };
  const Case cases[] = {
    {1, 3, PlanetPhase::Shields}, {2, 0, PlanetPhase::Shields}, {0, 1, PlanetPhase::Defenses},
    {0, 4, PlanetPhase::Defenses}, {0, 0, PlanetPhase::Population},
  };
  for(const Case& c : cases)
    EXPECT_EQ(phaseFor(c.shieldsUp, c.defenses), c.phase) << c.shieldsUp << " " << c.defenses;
}



TEST_F(PlanetBattleSteps, ShieldsUpRegenerateOnlyBelowTheirMaximumAndMayPassIt)
{
  struct Case { float strength; float expected; };
  // Shield 4: maximum 400, regeneration 10.
  const Case cases[] = {{395, 405}, {100, 110}, {400, 400}, {450, 450}, {0.5f, 10.5f}};
  for(const Case& c : cases) {
    Planet planet = planetWith(1000, {4}, {});
    planet.shields[0].modifyStrength(c.strength, "set");
    ConsoleCapture console;
    upkeepShields(planet);
    EXPECT_FLOAT_EQ(planet.shields[0].strength, c.expected) << c.strength;
    EXPECT_EQ(console.output(), "");
  }
}



TEST_F(PlanetBattleSteps, CollapsedShieldWaitsItsRoundThenTwoTurnsAndComesBackWithOneStep)
{
  // Shield 4: maximum 400, regeneration 10; shield 2 stays up and regenerates.
  Planet planet = planetWith(1000, {4, 2}, {});
  planet.shields[1].modifyStrength(100, "set");
  collapse(planet.shields[0]);

  ConsoleCapture console;
  upkeepShields(planet);  // the round of the collapse
  EXPECT_TRUE(planet.shields[0].bDisabled);
  EXPECT_FALSE(planet.shields[0].bJustCollapsed);
  EXPECT_EQ(planet.shields[0].disabledTurns, 2);
  upkeepShields(planet);
  EXPECT_TRUE(planet.shields[0].bDisabled);
  EXPECT_EQ(planet.shields[0].disabledTurns, 1);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 0);
  EXPECT_EQ(console.output(), "");
  upkeepShields(planet);
  EXPECT_FALSE(planet.shields[0].bDisabled);
  EXPECT_EQ(planet.shields[0].disabledTurns, 0);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 400.0f * 0.15f + 10.0f);
  EXPECT_NE(console.output().find("Planet 1's planetary shield system, Shield 4, has reactivated."), std::string::npos)
    << console.output();
  EXPECT_FLOAT_EQ(planet.shields[1].strength, 115) << "three steps of 5";

  upkeepShields(planet);
  EXPECT_FLOAT_EQ(planet.shields[0].strength, 80) << "back up, it regenerates";
}



// Every fallen defense leaves the battle, whoever brought it down; one whose
// maximum went with its integrity gets it back.
TEST_F(PlanetBattleSteps, DefensePassCountsOutEveryFallenDefenseAndKeepsItsMaximum)
{
  Planet planet = planetWith(1000, {}, {101, 102, 103, 104});
  for(PlanetaryDefense& defense : planet.defenses)
    defense.state = "In Battle";
  planet.defenses[0].modifyIntegrity(0, "set");     // as a destroying shot leaves it
  planet.defenses[2].modifyIntegrity(2000, "sub");  // brought down by a wingman, not the target
  gBattleState.escortCount = 4;
  gBattleState.playerDefenseTarget = 1;

  ScriptedRandom dice{};
  ConsoleCapture console;
  passDefenses(planet, {"Zed", 0, Combatant::Player, 0});
  EXPECT_EQ(gBattleState.escortCount, 2);
  EXPECT_EQ(planet.defenses[0].getState(), "Destroyed");
  EXPECT_EQ(planet.defenses[1].getState(), "In Battle");
  EXPECT_EQ(planet.defenses[2].getState(), "Destroyed");
  EXPECT_EQ(planet.defenses[3].getState(), "In Battle");
  EXPECT_FLOAT_EQ(planet.defenses[0].integrity, 0);
  EXPECT_FLOAT_EQ(planet.defenses[0].maxIntegrity, 1010) << "its equipment's maximum";
  EXPECT_FLOAT_EQ(planet.defenses[2].maxIntegrity, 1030);
  EXPECT_EQ(console.output(), "");

  passDefenses(planet, {"Zed", 0, Combatant::Player, 0});
  EXPECT_EQ(gBattleState.escortCount, 2) << "counted out once";
}



TEST_F(PlanetBattleSteps, DefensePlaysOnlyItsOwnEntryAndOnlyWhileItStands)
{
  Planet planet = planetWith(1000, {}, {101, 102});
  gBattleState.escortCount = 2;
  {
    // d20 = 16: the defense's hail.
    ScriptedRandom dice{15};
    ConsoleCapture console;
    passDefenses(planet, defenseEntry(planet, 1));
    EXPECT_EQ(console.output(), DEFENSE_HAIL);
  }
  planet.defenses[1].modifyIntegrity(5000, "sub");
  {
    ScriptedRandom dice{};
    ConsoleCapture console;
    passDefenses(planet, defenseEntry(planet, 1));
    passDefenses(planet, {"Wing", 0, Combatant::Wingman, 0});
    EXPECT_EQ(console.output(), "") << "a fallen defense keeps its entry and does nothing";
    EXPECT_EQ(gBattleState.escortCount, 1);
  }
  planet.defenses[0].modifyIntegrity(5000, "sub");
  gBattleState.escortCount = 0;
  {
    ScriptedRandom dice{};
    passDefenses(planet, defenseEntry(planet, 0));
    EXPECT_EQ(planet.defenses[0].getState(), "") << "no pass once no defense stands";
  }
}



TEST_F(PlanetBattleSteps, WingmanFiresAtTheShieldTheCaptainTargets)
{
  Planet planet = planetWith(1000, {2, 3}, {101});
  planet.shields[0].bDisabled = true;
  Player& member = addWingman("Wing");
  gBattleState.escortCount = 1;
  // d30 = 11: the wingman does nothing this turn.
  ScriptedRandom dice{10};
  playWingmanPlanetTurn(member, planet);
  EXPECT_EQ(gBattleState.playerShieldTarget, 1);
  EXPECT_EQ(gBattleState.wingmenShieldTarget, 1);
  EXPECT_EQ(gBattleState.wingmenDefenseTarget, -1);
}



// With every shield down the wingman takes aim at a standing defense (that
// spends the turn), fires at it while it stands, and aims again once it has
// fallen, whoever brought it down.
TEST_F(PlanetBattleSteps, WingmanAimsOnlyAtStandingDefenses)
{
  Planet planet = planetWith(1000, {}, {101, 102, 103, 104});
  planet.defenses[0].modifyIntegrity(5000, "sub");
  planet.defenses[2].modifyIntegrity(5000, "sub");
  Player& member = addWingman("Wing");
  gBattleState.escortCount = 2;

  {
    // Two standing (1 and 3): 5 % 2 picks the second of them.
    ScriptedRandom dice{5};
    playWingmanPlanetTurn(member, planet);
    EXPECT_EQ(gBattleState.wingmenDefenseTarget, 3);
  }
  {
    ScriptedRandom dice{12};  // d30 = 13: its turn at the defense, doing nothing
    playWingmanPlanetTurn(member, planet);
    EXPECT_EQ(gBattleState.wingmenDefenseTarget, 3);
  }
  planet.defenses[3].modifyIntegrity(5000, "sub");
  {
    ScriptedRandom dice{7};  // one standing: 7 % 1
    playWingmanPlanetTurn(member, planet);
    EXPECT_EQ(gBattleState.wingmenDefenseTarget, 1);
  }
}



TEST_F(PlanetBattleSteps, WingmanBombsOnceNoDefenseStandsAndNotAnEmptyPlanet)
{
  Planet planet = planetWith(1000, {}, {101});
  planet.defenses[0].modifyIntegrity(5000, "sub");
  Player& member = addWingman("Wing");
  gBattleState.escortCount = 0;
  {
    ScriptedRandom dice{15};  // d30 = 16: nothing
    playWingmanPlanetTurn(member, planet);
  }
  planet.modifyCurrentPop(0, "set");
  {
    ScriptedRandom dice{};
    playWingmanPlanetTurn(member, planet);
  }
  EXPECT_EQ(gBattleState.wingmenDefenseTarget, -1);
}

}
