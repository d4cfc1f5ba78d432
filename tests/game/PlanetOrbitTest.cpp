#include "combat/BattleState.h"
#include "game/PlanetOrbit.h"

#include "pilots/Player.h"
#include "platform/Random.h"
#include "ui/Menu.h"
#include "world/Encounter.h"
#include "world/World.h"

#include "combat/BattleFixture.h"
#include "combat/CombatPilots.h"
#include "combat/PlanetBattleFixture.h"

#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class PlanetOrbit : public PlanetBattleFixture {
protected:
  void SetUp() override
  {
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
constexpr int CALM_D100 = 0;



TEST_F(PlanetOrbit, MenuReturnsEachOptionAndOneForAnythingElse)
{
  Menu menu;
  struct Case { std::string answer; int choice; bool refused; };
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
  ConsoleCapture console("1\n5\n3\n2\n3\n1\n2\n5\n");
  EXPECT_EQ(orbitPlanet(gWorld, 0, 0), "No Battle");
  std::string out = console.output();
  EXPECT_EQ(occurrences(out, ORBIT_MENU), 7);
  EXPECT_NE(out.find("MSG67\n"), std::string::npos);
  EXPECT_NE(out.find("MSG80\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "Planet 1's Status\n"), 2) << "the information screen twice";
  EXPECT_EQ(occurrences(out, "MSG2001\n"), 1) << "the hail's \"Nothing\"";
  EXPECT_EQ(occurrences(out, "MSG2034\nMSG2036\n"), 2) << "the belt list twice, with no belt to pick";
}



TEST_F(PlanetOrbit, AttackPlaysThePlanetaryBattleOnTheWorldsOwnPlanet)
{
  gWorld.planets.push_back(planetWith(5000, {}, {}));
  gWorld.planets.push_back(planetWith(7000, {4}, {}));
  gWorld.planets[1].shields[0].modifyStrength(100, "set");
  // The battle: a retreat on the first turn (roll 16).
  ScriptedRandom dice{CALM_D20, CALM_D100, 15};
  ConsoleCapture console("4\n4\n");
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
  EXPECT_EQ(occurrences(out, ORBIT_MENU), 2);
  EXPECT_EQ(gBattleState.rewardXarn, 0);
}




// Bombed to 0 from orbit, the world's planet is destroyed for good: among 16
// planets and 15 slots it is the one never shown again.
TEST_F(PlanetOrbit, PlanetWipedFromOrbitLeavesThePlanetList)
{
  for(int n = 1; n <= 16; ++n) {
    gWorld.planets.push_back(planetWith(5000, {}, {}));
    gWorld.planets.back().ID = n;
    gWorld.planets.back().Name = "Planet " + std::to_string(n);
  }
  arm(gPlayer, {.kind = "bomb", .damageMin = 10, .damageMax = 10, .name = "Test Bomb", .weight = 2});
  {
    // "2) Launch bombs", "1) Fire all bombs": the bonus and the roll, then the plunder.
    ScriptedRandom dice{CALM_D20, CALM_D100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ConsoleCapture console("4\n2\n1\n");
    EXPECT_EQ(orbitPlanet(gWorld, 6, 0), "Won");
    EXPECT_NE(console.output().find("Zed has wiped Planet 7 of inhabitants."), std::string::npos) << console.output();
  }
  EXPECT_TRUE(gWorld.planets[6].isDestroyed());
  EXPECT_EQ(gPlayer.Planets_Destroyed, 1);
  ConsoleCapture quiet;
  for(std::uint32_t seed = 1; seed <= 5; ++seed) {
    kdSrand(seed);
    gWorld.createPlanetSlots();
    gWorld.fillPlanetSlots();
    ASSERT_EQ(gWorld.nearbyPlanets.size(), 15u);
    for(const Planet& slot : gWorld.nearbyPlanets)
      EXPECT_NE(slot.getName(), "Planet 7") << seed;
    gWorld.nearbyPlanets.clear();
  }
}




// A ship met in orbit is fought at once, with no orbit menu; the roll is made
// at the level handed in (the trip slot's). A captain already past saving
// ends that battle after its first entry, and with no clone the game is over.
TEST(PlanetOrbitEncounter, ShipMetInOrbitIsFoughtAtTheSlotsLevel)
{
  BattleFixture battle;
  execSql("kdDatabase.sqlite", ALL_MESSAGES_SQL);
  gWorld = World{};
  gWorld.planets.emplace_back(1, "Planet 1", "Hostile", "Adent Council", "Adent");
  gPlayer.name = "Zed";
  std::uint32_t seed = 1;
  for(;; ++seed) {
    kdSrand(seed);
    if(rollEncounter(10))
      break;
  }
  {
    kdSrand(seed);
    ConsoleCapture console("5\n");
    EXPECT_EQ(orbitPlanet(gWorld, 0, 0), "No Battle") << "level 0 never meets a ship";
  }
  kdSrand(seed);
  ConsoleCapture console("y\n1\n1\n1\n1\n");
  EXPECT_EQ(orbitPlanet(gWorld, 0, 10), "Destroyed");
  EXPECT_EQ(console.output().find("1) Hail the planet"), std::string::npos);
  EXPECT_NE(console.output().find("Gameover...\n"), std::string::npos);
  gWorld = World{};
}

}
