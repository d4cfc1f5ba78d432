/*
 * Plays the planet orbit screen from scripted answers and scripted dice, then checks the returned
 * result, the captured console text and the changed globals. Each orbit test puts its planets in
 * gWorld, lines up the two calm rolls first so that no ship interrupts, and only then calls
 * orbitPlanet. Any further dice belong to the hail or the battle that the answers lead into.
 * Because the planet lives in gWorld, a battle's effect on it can be read there afterwards.
 */
#include "world/PlanetOrbit.h"

#include "ui/Menu.h"
#include "world/Globals.h"
#include "world/World.h"

#include "combat/PlanetBattleFixture.h"

#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlanetOrbit : public PlanetBattleFixture {
protected:
  void SetUp() override
  {
    // The base setup runs first, so the relationship is added to the player as that setup leaves
    // it.
    PlanetBattleFixture::SetUp();
    Relationship relation;
    relation.name = "Adent Council";
    relation.affinity = 0;
    gPlayer.addRelationship(relation);
  }
};

const char ORBIT_MENU[] = "MSG1\n1) Hail the planet\n2) Search for astroid belts\n3) View planet information\n"
  "4) Attack planet\n5) Leave\n>";

// Level 0 never meets a ship: the d20 and d100 of the roll.
constexpr int CALM_D20 = 0;
// ScriptedRandom takes values counted from zero: 0 is a roll of 1, 15 a roll of 16 and 299 a roll
// of 300.
constexpr int CALM_D100 = 0;



TEST_F(PlanetOrbit, MenuReturnsEachOptionAndOneForAnythingElse)
{
  Menu menu;
  struct Case { std::string answer; int choice; bool refused; };
  // Anything but 1 to 5 prints message 5 and counts as option 1. The answer "6" is therefore
  // refused once and returns 1 without a second question.
  const Case cases[] = {{"1", 1, false}, {"3", 3, false}, {"5", 5, false}, {"0", 1, true}, {"6", 1, true}, {"x", 1, true}};
  for(const Case& c : cases) {
    ConsoleCapture console(c.answer + "\n");
    EXPECT_EQ(choosePlanetOption(menu), c.choice);
    EXPECT_EQ(console.output(), std::string(ORBIT_MENU) + "\n" + (c.refused ? "MSG5\n" : "") + "\n") << c.answer;
  }
}



TEST_F(PlanetOrbit, LeavingReturnsNoBattle)
{
  gWorld.planets.push_back(planetWith(5000, {2}, {101}));
  ScriptedRandom dice{CALM_D20, CALM_D100};
  ConsoleCapture console("5\n");
  EXPECT_EQ(orbitPlanet(gWorld, 0, 0), "No Battle");
  EXPECT_EQ(console.output(), std::string(ORBIT_MENU) + "\n\n");
  EXPECT_EQ(gWorld.lastChoice, 5);
}



// The hail, the belts and the planet's information can be asked for again
// and again in one orbit.
TEST_F(PlanetOrbit, HailBeltsAndInformationRepeatUntilThePlayerLeaves)
{
  gWorld.planets.push_back(planetWith(5000, {2}, {101}));
  // Two hails: answered (d300 = 1) with message 67, then not (d300 = 300) with 80.
  ScriptedRandom dice{CALM_D20, CALM_D100, 0, 0, 299, 3};
  // The first 5 is taken by the answered hail, not by the orbit menu. That leaves seven answers
  // for the menu (1, 3, 2, 3, 1, 2, 5), hence seven copies of it in the output.
  ConsoleCapture console("1\n5\n3\n2\n3\n1\n2\n5\n");
  EXPECT_EQ(orbitPlanet(gWorld, 0, 0), "No Battle");
  std::string out = console.output();
  EXPECT_EQ(occurrences(out, ORBIT_MENU), 7);
  EXPECT_NE(out.find("MSG67\n"), std::string::npos);
  EXPECT_NE(out.find("MSG80\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "Planet 1's Status\n"), 2) << "the information screen twice";
  EXPECT_EQ(occurrences(out, "MSG2001\n"), 3) << "the hail's \"Nothing\" and the belts twice";
}



TEST_F(PlanetOrbit, AttackPlaysThePlanetaryBattleOnTheWorldsOwnPlanet)
{
  gWorld.planets.push_back(planetWith(5000, {}, {}));
  gWorld.planets.push_back(planetWith(7000, {4}, {}));
  gWorld.planets[1].shields[0].modifyStrength(100, "set");
  // The battle: a retreat on the first turn (roll 16).
  ScriptedRandom dice{CALM_D20, CALM_D100, 15};
  // The first 4 attacks from the orbit menu and the second is read inside the battle.
  ConsoleCapture console("4\n4\n");
  // Index 1 is the planet with the shield; the first planet has none, so fighting the wrong one
  // would not offer "Attack Shield".
  EXPECT_EQ(orbitPlanet(gWorld, 1, 0), "Won");
  EXPECT_NE(console.output().find("1) Attack Shield\n"), std::string::npos);
  EXPECT_FLOAT_EQ(gWorld.planets[1].shields[0].strength, 110) << "the upkeep of the captain's one entry stays";
}



// A planet with no one left on it is not fought again (nor plundered again).
TEST_F(PlanetOrbit, PlanetWithNoPopulationCannotBeAttacked)
{
  gWorld.planets.push_back(planetWith(0, {}, {}));
  ScriptedRandom dice{CALM_D20, CALM_D100};
  ConsoleCapture console("4\n5\n");
  EXPECT_EQ(orbitPlanet(gWorld, 0, 0), "No Battle");
  std::string out = console.output();
  EXPECT_NE(out.find("Planet 1 has no population left to attack.\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("1) Planetary Information"), std::string::npos);
  // The refused attack returns to the menu, which is shown a second time for the 5.
  EXPECT_EQ(occurrences(out, ORBIT_MENU), 2);
  EXPECT_EQ(gBattleState.rewardXarn, 0);
}

}
