/*
 * Follows a shot from the choice of fire mode, through the weapons listed in the spread slot in
 * use, to the damage done to a ship, a planetary shield, a defense or a population. FireControl
 * carries state between those steps: damageToApply is filled by the volley and read by the report
 * methods, so some tests set it by hand and call a report directly. Scripted draws make each roll
 * exact, and the captured sentences show what the player is told. Shots at a planet must leave
 * targetPlanet null when they are done.
 */
#include "combat/FireControl.h"

#include "world/Planet.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"
#include "CombatPilots.h"

#include <gtest/gtest.h>

namespace {

// When several flags are set the widest mode wins, in the order allout, spread, wsystem, single.
// With no flag set the mode is single, so it is never left empty here.
TEST(FireControl, SetFireModeTakesTheFirstFlagSet)
{
  struct Case { bool allout, spread, wsystem, single; const char* mode; } cases[] = {
    {true, true, true, true, "allout"},
    {false, true, true, false, "spread"},
    {false, false, true, true, "wsystem"},
    {false, false, false, true, "single"},
    {false, false, false, false, "single"},
  };
  FireControl fire;
  for(const Case& c : cases) {
    fire.setFireMode(c.allout, c.spread, c.wsystem, c.single);
    EXPECT_EQ(fire.fireMode, c.mode);
  }
}

// One weapon fired from the temporary slot; the draw is `draw`, so a range
// lo..hi rolls draw % (hi - lo + 1) + lo.
struct RangeCase {
  const char* why;
  TestWeapon weapon;
  Position target;
  int draw;
  float damage;
};

TEST(FireControl, DistanceRulesAgainstShips)
{
  // Inside the optimum both ends of the damage range are doubled before the roll, not the result
  // after it: 3..5 becomes 6..10, and a draw of 4 gives 4 % 5 + 6 = 10. Outside it the same draw
  // gives 4 % 3 + 3 = 4.
  const TestWeapon laser{.kind = "laser", .damageMin = 3, .damageMax = 5, .optimumMin = 5, .optimumMax = 10};
  const TestWeapon missile{.kind = "missile", .damageMin = 3, .damageMax = 5, .maxRange = 12};
  // Both edges of a laser's optimum count as inside, while a missile's maxRange is already out of
  // reach. The last rows guard the roll itself: 8..7 has a span of 7 - 8 + 1 = 0, which would
  // divide by zero, and 9..2 has a span of -6, where 5 % -6 + 9 would give 14 instead of the
  // minimum.
  const RangeCase cases[] = {
    {"a laser at the far edge of its optimum doubles", laser, {10, 0, 0}, 4, 10},
    {"a laser at the near edge of its optimum doubles", laser, {0, 5, 0}, 4, 10},
    {"a laser just past its optimum does not (10.05)", laser, {10, 1, 0}, 4, 4},
    {"a laser short of its optimum does not (3.00)", laser, {1, 2, 2}, 4, 4},
    {"a missile at exactly its range misses", missile, {12, 0, 0}, 4, 0},
    {"a missile just inside its range hits (11.92)", missile, {9, 6, 5}, 4, 4},
    {"a missile well inside hits (1.73)", missile, {1, 1, 1}, 4, 4},
    {"a rail gun ignores the distance", {.kind = "rail", .damageMin = 3, .damageMax = 5}, {100, 0, 0}, 4, 4},
    {"a heavy weapon ignores the distance", {.kind = "heavy", .damageMin = 3, .damageMax = 5}, {0, 0, 0}, 4, 4},
    {"a fixed range always rolls its value", {.damageMin = 7, .damageMax = 7}, {0, 0, 0}, 32767, 7},
    {"a maximum one below the minimum rolls the minimum", {.damageMin = 8, .damageMax = 7}, {0, 0, 0}, 32767, 8},
    {"a maximum far below the minimum rolls the minimum", {.damageMin = 9, .damageMax = 2}, {0, 0, 0}, 5, 9},
  };
  for(const RangeCase& c : cases) {
    SCOPED_TRACE(c.why);
    FireControl fire;
    fire.fireMode = "single";
    Pilot ace = makePilot("Ace");
    Pilot bex = makePilot("Bex", 1000, 0, 100);
    bex.position = c.target;
    armAlone(ace, c.weapon);
    ScriptedRandom dice{c.draw};
    ConsoleCapture console;
    fire.fireAtShip(ace, bex);
    EXPECT_FLOAT_EQ(fire.damageToApply, c.damage);
    EXPECT_FLOAT_EQ(bex.SPoints, 1000 - c.damage);
  }
}

// The setup would show either distance rule at work: at about 69 from the origin the laser lies
// within its optimum and would double, and the missile with range 0 would miss. Instead each rolls
// 4 % 3 + 3 = 4, and the dome drops from 100 to 92. spreadInUse counts from 1, so slot 3 is
// spreads[2].
TEST(FireControl, AtAPlanetNoDistanceRuleApplies)
{
  FireControl fire;
  fire.fireMode = "allout";
  Pilot ace = makePilot("Ace");
  ace.position = {40, 40, 40};
  int laser = arm(ace, {.kind = "laser", .damageMin = 3, .damageMax = 5, .optimumMin = 0, .optimumMax = 1000});
  int missile = arm(ace, {.kind = "missile", .damageMin = 3, .damageMax = 5, .maxRange = 0});
  ace.spreads[2] = {{laser, "laser"}, {missile, "missile"}};
  ace.spreadInUse = 3;
  Planet vesta(1, "Vesta", "Hostile", "Union", "Human");
  PlanetaryShield dome;
  dome.strength = 100;
  ScriptedRandom dice{4, 4};
  ConsoleCapture console;
  fire.fireAtPlanetShield(ace, dome, vesta);
  EXPECT_FLOAT_EQ(dome.strength, 92);
  EXPECT_EQ(fire.targetPlanet, nullptr);
}

// What each volley below rolls: the script fails on any draw it does not
// expect, so an entry that must fire nothing shows when it rolls.
struct VolleyCase {
  const char* why;
  std::string mode;
  int spreadInUse;
  std::vector<HardpointEntry> slot;   // put into the slot in use (slot 9 when that is none of the nine)
  std::initializer_list<int> draws;
  float damage;
};

TEST(FireControl, VolleysFireOnlyWeaponsTheShipHas)
{
  // Ace carries one laser bank holding a 10..10 laser and an empty second one.
  const VolleyCase cases[] = {
    {"the laser fires", "spread", 1, {{0, "laser"}}, {0}, 10},
    {"single on an empty temporary slot fires nothing", "single", 9, {}, {}, 0},
    {"single fires only the first entry", "single", 9, {{0, "laser"}, {0, "laser"}}, {0}, 10},
    {"a slot in use of 0 fires nothing", "spread", 0, {{0, "laser"}}, {}, 0},
    {"a slot in use past 9 fires nothing", "allout", 10, {{0, "laser"}}, {}, 0},
    {"a negative slot in use fires nothing", "wsystem", -1, {{0, "laser"}}, {}, 0},
    {"no fire mode fires nothing", "", 1, {{0, "laser"}}, {}, 0},
    {"no missile turret to fire", "spread", 1, {{0, "missile"}}, {}, 0},
    {"no railgun mount to fire", "spread", 1, {{0, "rail"}}, {}, 0},
    {"no heavy weapons bay to fire", "spread", 1, {{0, "heavy"}}, {}, 0},
    {"a bomb has nothing to hit on a ship", "spread", 1, {{0, "bomb"}}, {}, 0},
    {"an index past the laser banks", "spread", 1, {{5, "laser"}}, {}, 0},
    {"a negative index", "spread", 1, {{-1, "laser"}}, {}, 0},
    {"an empty laser bank", "spread", 1, {{1, "laser"}}, {}, 0},
    {"a kind no ship has", "spread", 1, {{0, "plasma"}}, {}, 0},
    {"the stale entries are passed over, the laser still fires", "allout", 4,
      {{0, "missile"}, {3, "laser"}, {0, "laser"}, {1, "laser"}, {0, "laser"}}, {0, 0}, 20},
  };
  for(const VolleyCase& c : cases) {
    SCOPED_TRACE(c.why);
    FireControl fire;
    fire.fireMode = c.mode;
    Pilot ace = makePilot("Ace");
    arm(ace, {.kind = "laser", .damageMin = 10, .damageMax = 10});
    // This must come after the laser is armed: the cases rely on index 0 being the laser and index
    // 1 the empty bank.
    addEmptyHardpoint(ace, "laser");
    // A spreadInUse of 0, 10 or -1 has no element in spreads, so the entries go into the last slot
    // instead. A volley that fell back to that slot would then fire the laser and make an
    // unexpected draw.
    bool named = c.spreadInUse >= 1 && c.spreadInUse <= SPREAD_SLOTS;
    ace.spreads[static_cast<std::size_t>(named ? c.spreadInUse - 1 : SPREAD_SLOTS - 1)] = c.slot;
    ace.spreadInUse = c.spreadInUse;
    Pilot bex = makePilot("Bex", 100, 0, 100);
    bex.position = {50, 0, 0};  // past the laser's optimum of 0..0
    ScriptedRandom dice(c.draws);
    ConsoleCapture console;
    fire.fireAtShip(ace, bex);
    EXPECT_FLOAT_EQ(fire.damageToApply, c.damage);
    EXPECT_EQ(fire.spreadSlot, c.spreadInUse);
    // Even a volley that fires nothing reports its 0 damage.
    EXPECT_NE(console.output().find("Ace has done"), std::string::npos);
  }
}

// The defense rolls in its own 5..5, and its damage type changes nothing. Of the 5, the shield of
// 3 absorbs 3 and the other 2 take the armor from 10 to 8. The first sentence still reports the
// full 5 against the shields.
TEST(FireControl, ADefenseShotUsesTheDefensesOwnRangeAndNoDamageType)
{
  FireControl fire;
  PlanetaryDefense gun;
  gun.name = "Flak Tower";
  gun.minDamage = 5;
  gun.maxDamage = 5;
  gun.damageType = "piercing1";
  Pilot bex = makePilot("Bex", 3, 10, 100);
  ScriptedRandom dice{0};
  ConsoleCapture console;
  fire.fireDefenseShot(gun, bex);
  EXPECT_EQ(sentences(console.output()), (std::vector<std::string>{
    "Flak Tower has done 5.00 damage to Bex's shields.  2.00 damage has spilled over onto Bex's armor.",
    "Flak Tower has done 2.00 damage to Bex's armor."}));
  EXPECT_FLOAT_EQ(bex.APoints, 8);
}

// A new fixture is built for each test, so the damage, bonus and captured text of one test cannot
// reach the next.
class PlanetFire : public ::testing::Test {
protected:
  FireControl fire;
  Pilot ace = makePilot("Ace");
  Planet vesta{1, "Vesta", "Hostile", "Union", "Human"};
  ConsoleCapture console;
};

// Damage equal to the strength is enough to collapse the shield, and excess damage stops at 0
// instead of going negative. The report names the full damage, 31 in the second case, although
// only 30 was there to lose.
TEST_F(PlanetFire, AShieldCollapsesWhenTheDamageReachesItsStrength)
{
  struct Case { float damage; float strength; bool collapsed; } cases[] = {
    {30, 0, true},
    {31, 0, true},
    {29, 1, false},
  };
  PlanetaryShield dome;
  dome.name = "Aegis";
  FireSource source{.pilot = &ace};
  FireTarget target{.shield = &dome, .planet = &vesta};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // The cases share one dome, so the collapse of the previous case has to be undone before the
    // next one.
    dome.strength = 30;
    dome.bDisabled = dome.bJustCollapsed = false;
    dome.disabledTurns = 0;
    fire.damageToApply = c.damage;
    fire.reportShieldDamage(source, target);
    EXPECT_FLOAT_EQ(dome.strength, c.strength);
    EXPECT_EQ(dome.bDisabled, c.collapsed);
    EXPECT_EQ(dome.bJustCollapsed, c.collapsed);
    EXPECT_EQ(dome.disabledTurns, c.collapsed ? 2 : 0);
  }
  EXPECT_EQ(sentences(console.output()), (std::vector<std::string>{
    "Ace has done 30.00 damage to Vesta's Aegis planetary shield system.",
    "Vesta's Aegis planetary shield system has collapsed and will not regenerate for 2 turn(s).",
    "Ace has done 31.00 damage to Vesta's Aegis planetary shield system.",
    "Vesta's Aegis planetary shield system has collapsed and will not regenerate for 2 turn(s).",
    "Ace has done 29.00 damage to Vesta's Aegis planetary shield system."}));
}

// The three shots take the integrity from 40 to 15, then to 0, where it stays. The third still
// reports its 25 damage but must not announce the destruction again.
TEST_F(PlanetFire, ADestroyedDefenseKeepsItsMaximumAndIsDestroyedOnce)
{
  PlanetaryDefense gun;
  gun.name = "Flak Tower";
  gun.integrity = gun.maxIntegrity = 40;
  armAlone(ace, {.damageMin = 25, .damageMax = 25});
  fire.fireMode = "spread";
  ScriptedRandom dice{0, 0, 0};
  for(int shot = 0; shot < 3; ++shot)
    fire.fireAtPlanetDefense(ace, gun, vesta);
  EXPECT_FLOAT_EQ(gun.integrity, 0);
  EXPECT_FLOAT_EQ(gun.maxIntegrity, 40);
  EXPECT_EQ(fire.targetPlanet, nullptr);
  EXPECT_EQ(sentences(console.output()), (std::vector<std::string>{
    "Ace has done 25.00 damage to Vesta's Flak Tower planetary defense system.",
    "Ace has done 25.00 damage to Vesta's Flak Tower planetary defense system.",
    "Ace has destroyed Vesta's Flak Tower planetary defense system!",
    "Ace has done 25.00 damage to Vesta's Flak Tower planetary defense system."}));
}

// A fraction of damage kills nobody: 999.9 against 1000 leaves one inhabitant, and 0.5 leaves them
// all. Damage above the population stops at 0.
TEST_F(PlanetFire, APopulationIsWipedOutWhenTheDamageReachesIt)
{
  struct Case { float damage; std::int64_t left; bool wiped; } cases[] = {
    {999.9f, 1, false},
    {1000.0f, 0, true},
    {1500.0f, 0, true},
    {0.5f, 1000, false},
  };
  FireSource source{.pilot = &ace};
  FireTarget target{.planet = &vesta};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    vesta.modifyCurrentPop(1000, "set");
    fire.damageToApply = c.damage;
    ConsoleCapture shot;
    fire.reportPopulationDamage(source, target);
    EXPECT_EQ(vesta.getCurrentPop(), c.left);
    EXPECT_EQ(shot.output().find("Ace has wiped Vesta of inhabitants.") != std::string::npos, c.wiped);
  }
}

TEST_F(PlanetFire, ABombAddsItsWeightedBonusDrawnBeforeItsRoll)
{
  armAlone(ace, {.kind = "bomb", .damageMin = 10, .damageMax = 10, .weight = 2});
  fire.fireMode = "single";
  vesta.modifyCurrentPop(100000, "set");
  // (150 + 7850) x 2 / 2 = 8000, then the roll of 10.
  ScriptedRandom dice{150, 0};
  fire.bombPlanet(ace, vesta);
  EXPECT_FLOAT_EQ(fire.populationBonus, 8000);
  EXPECT_EQ(vesta.getCurrentPop(), 100000 - 8010);
  EXPECT_EQ(sentences(console.output()), std::vector<std::string>{"Ace has killed 8010.00 of Vesta's population."});
  EXPECT_EQ(fire.targetPlanet, nullptr);
}

TEST_F(PlanetFire, ADamageTypeAtAPopulationIsPlainDamage)
{
  // There is no ship at a population for a type to act on.
  int bomb = arm(ace, {.kind = "bomb", .damageMin = 10, .damageMax = 10, .damageType = "piercing1", .weight = 2});
  int laser = arm(ace, {.kind = "laser", .damageMin = 5, .damageMax = 5, .damageType = "napalm3"});
  ace.spreads[0] = {{bomb, "bomb"}, {laser, "laser"}};
  ace.spreadInUse = 1;
  fire.fireMode = "spread";
  vesta.modifyCurrentPop(100000, "set");
  // The three draws are the bomb's bonus, the bomb's roll and the laser's roll. The laser draws no
  // bonus of its own, so a fourth draw would fail the script.
  ScriptedRandom dice{0, 0, 0};
  fire.bombPlanet(ace, vesta);
  // 10 + 7850, and the laser's 5 with the bomb's bonus riding on it again.
  EXPECT_EQ(vesta.getCurrentPop(), 100000 - (7860 + 7855));
  EXPECT_EQ(sentences(console.output()), std::vector<std::string>{"Ace has killed 15715.00 of Vesta's population."});
}

}
