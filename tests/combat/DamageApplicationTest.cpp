/*
 * Fires one volley at a time at a ship with known layers and checks the damage, the lasting
 * effects and the sentences printed. Guns of fixed damage and scripted dice make the numbers
 * predictable. The expected sentences show the path through fireAtShip: a weapon's type acts
 * first, as piercing damage, a new effect or an EMP; then the effects on the target burn; last,
 * the volley's remaining total goes through shields, armor and hull, and a kill is reported.
 */
#include "combat/FireControl.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"
#include "CombatPilots.h"

#include <gtest/gtest.h>

namespace {

// Points from the outside in, the order in which damage meets them; the same type describes the
// ship before the shot and after it.
struct Layers {
  float shields;
  float armor;
  float hull;
};

struct Effect {
  std::string name;
  // Points per turn for Napalm, but for Nanite the share of each layer's current points: 0.95
  // takes 95 from a layer of 100.
  float value;
  int turns;
  // The layer Napalm burns, "Armor" or "Hull"; empty for Nanite, which eats at all three.
  std::string layer;
};

// Ace fires one rail gun whose roll is exactly `roll` (no type: an empty
// volley) at Bex, who may already burn.
struct Case {
  const char* why;
  // nullptr fires an empty volley, so only the effects already burning act; the text "null" is a
  // real shot of plain damage.
  const char* type;
  int roll;
  Layers before;
  std::vector<Effect> burning;
  Layers after;
  std::vector<Effect> left;
  std::vector<std::string> lines;
  bool disabled = false;
};

// A plain total is worn down layer by layer: of 45, shields 10 let 35 through, armor 20 lets 15
// through, and hull 30 ends at 15. Napalm moves to the hull once the armor is gone: 15 on armor 10
// puts 5 on the hull and leaves the effect there with one turn fewer. On armor of exactly 15 it
// moves too, but the hull keeps its points in that volley.
std::vector<Case> cases()
{
  // A volley whose total is 0 is still told, and against the shields even when they are down; a
  // larger total passes over shields that are down.
  const std::string zeroShot = "Ace has done 0.00 damage to Bex's shields.";
  const std::string destroyed = "Ace has destroyed Bex's ship! ";
  // Piercing damage raises the hit on a layer and takes the bonus off again before the next. With
  // piercing1, 40 on shields 20 passes on 20, raised by a quarter to 25; armor 10 lets 15 through,
  // and less the bonus of 5 the hull takes 10. piercing3 raises the armor hit by 58 % and the hull
  // hit by 45 %: 30 becomes 47.4, armor 10 lets 37.4 through, less 17.4 is 20, and 20 becomes 29.
  // The piercing roll leaves the volley's total, hence the zeroShot after it.
  return {
    {"the total spills from the shields over the armor onto the hull", "null", 45, {10, 20, 30}, {}, {0, 0, 15}, {}, {
      "Ace has done 45.00 damage to Bex's shields.  35.00 damage has spilled over onto Bex's armor.",
      "Ace has done 35.00 damage to Bex's armor.  15.00 damage has spilled over onto Bex's hull.",
      "Ace has done 15.00 damage to Bex's hull."}},
    {"a total past the hull destroys the ship", "null", 70, {10, 20, 30}, {}, {0, 0, 0}, {}, {
      "Ace has done 70.00 damage to Bex's shields.  60.00 damage has spilled over onto Bex's armor.",
      "Ace has done 60.00 damage to Bex's armor.  40.00 damage has spilled over onto Bex's hull.",
      "Ace has done 40.00 damage to Bex's hull.", destroyed}},
    {"shields already down tell no spill", "null", 5, {0, 20, 30}, {}, {0, 15, 30}, {}, {
      "Ace has done 5.00 damage to Bex's armor."}},
    {"a total that brings the hull exactly to 0 destroys the ship", "null", 30, {0, 0, 30}, {}, {0, 0, 0}, {}, {
      "Ace has done 30.00 damage to Bex's hull.", destroyed}},
    {"a ship already destroyed is not destroyed again", "null", 5, {0, 0, 0}, {}, {0, 0, 0}, {}, {
      "Ace has done 5.00 damage to Bex's hull."}},
    {"a type no row names is plain damage", "plasma", 5, {10, 0, 30}, {}, {5, 0, 30}, {}, {
      "Ace has done 5.00 damage to Bex's shields."}},

    {"piercing1 drives through every layer, its bonus taken off after the armor", "piercing1", 40, {20, 10, 50}, {},
      {0, 0, 40}, {}, {
      "Bex has suffered 40.00 damage to their shields caused by piercing1.  20.00 damage has spilled over onto their armor.",
      "ALERT: Damage from Ace has increased from 20.00to 25.00 due to damage bonuses associated with piercing1 type damage.",
      "Bex has suffered 25.00 damage to their armor caused by piercing1.  15.00 damage has spilled over onto their hull.",
      "Bex has suffered 10.00 damage to their hull caused by piercing1.",
      zeroShot}},
    {"piercing1 equal to the shields empties them and spills nothing", "piercing1", 20, {20, 10, 50}, {},
      {0, 10, 50}, {}, {
      "Bex has suffered 20.00 damage to their shields caused by piercing1.",
      zeroShot}},
    {"piercing1 whose raised hit equals the armor empties it", "piercing1", 25, {20, 6.25f, 50}, {},
      {0, 0, 50}, {}, {
      "Bex has suffered 25.00 damage to their shields caused by piercing1.  5.00 damage has spilled over onto their armor.",
      "ALERT: Damage from Ace has increased from 5.00to 6.25 due to damage bonuses associated with piercing1 type damage.",
      "Bex has suffered 6.25 damage to their armor caused by piercing1.",
      zeroShot}},
    {"piercing1 stopped by the shields", "piercing1", 15, {20, 10, 50}, {}, {5, 10, 50}, {}, {
      "Bex has suffered 15.00 damage to their shields caused by piercing1.",
      zeroShot}},
    {"piercing2 passes shields already down on to the armor", "piercing2", 30, {0, 10, 50}, {}, {0, 0, 22}, {}, {
      "Bex has suffered 30.00 damage to their armor caused by piercing2.  20.00 damage has spilled over onto their hull.",
      "ALERT: Damage from Ace has increased from 20.00to 28.00 due to damage bonuses associated with piercing2 type damage.",
      "Bex has suffered 28.00 damage to their hull caused by piercing2.",
      zeroShot}},
    {"piercing3 passes shields and armor already down on to the hull", "piercing3", 20, {0, 0, 100}, {}, {0, 0, 71}, {}, {
      "ALERT: Damage from Ace has increased from 20.00to 31.60 due to damage bonuses associated with piercing3 type damage.",
      "ALERT: Damage from Ace has increased from 20.00to 29.00 due to damage bonuses associated with piercing3 type damage.",
      "Bex has suffered 29.00 damage to their hull caused by piercing3.",
      zeroShot}},
    {"a piercing kill is told destroyed once, by the report", "piercing3", 40, {10, 10, 20}, {}, {0, 0, 0}, {}, {
      "Bex has suffered 40.00 damage to their shields caused by piercing3.  30.00 damage has spilled over onto their armor.",
      "ALERT: Damage from Ace has increased from 30.00to 47.40 due to damage bonuses associated with piercing3 type damage.",
      "Bex has suffered 47.40 damage to their armor caused by piercing3.  37.40 damage has spilled over onto their hull.",
      "ALERT: Damage from Ace has increased from 20.00to 29.00 due to damage bonuses associated with piercing3 type damage.",
      "Bex has suffered 29.00 damage to their hull caused by piercing3.",
      zeroShot, destroyed}},

    {"napalm2 sets the armor burning and burns it in the same volley", "napalm2", 50, {100, 100, 100}, {},
      {50, 86, 100}, {{"Napalm", 14, 3, "Armor"}}, {
      "Ace  has inflicted Bex with napalm2 damage for the next 4turn(s).",
      "Bex has suffered 14.00 damage to their armor caused by Napalm.",
      "Ace has done 50.00 damage to Bex's shields."}},
    {"napalm burning through the armor reaches the hull once", nullptr, 0, {0, 10, 50}, {{"Napalm", 15, 2, "Armor"}},
      {0, 0, 45}, {{"Napalm", 15, 1, "Hull"}}, {
      "Bex has suffered 15.00 damage to their armor caused by Napalm.  5.00 damage has spilled over onto their hull.",
      "Bex has suffered 5.00 damage to their hull caused by Napalm.",
      zeroShot}},
    {"napalm equal to the armor breaches it", nullptr, 0, {0, 15, 50}, {{"Napalm", 15, 2, "Armor"}},
      {0, 0, 50}, {{"Napalm", 15, 1, "Hull"}}, {
      "Bex has suffered 15.00 damage to their armor caused by Napalm.",
      zeroShot}},
    {"napalm on armor already gone burns the hull once and destroys it", nullptr, 0, {0, 0, 10},
      {{"Napalm", 15, 2, "Armor"}}, {0, 0, 0}, {{"Napalm", 15, 1, "Hull"}}, {
      "Bex has suffered 15.00 damage to their hull caused by Napalm.",
      zeroShot, destroyed}},
    {"napalm on the hull, its last turn, is purged after it burns", nullptr, 0, {0, 0, 50}, {{"Napalm", 15, 1, "Hull"}},
      {0, 0, 35}, {}, {
      "Bex has suffered 15.00 damage to their hull caused by Napalm.",
      zeroShot}},
    {"nanite1 eats 95 % of every layer, then the volley hits", "nanite1", 10, {100, 100, 100}, {},
      {0, 0, 5}, {{"Nanite", 0.95f, 1, ""}}, {
      "Ace  has inflicted Bex with nanite1 damage for the next 2turn(s).",
      "Bex has suffered 95.00 damage to their shields caused by Nanite.",
      "Bex has suffered 95.00 damage to their armor caused by Nanite.",
      "Bex has suffered 95.00 damage to their hull caused by Nanite.",
      "Ace has done 10.00 damage to Bex's shields.  5.00 damage has spilled over onto Bex's armor.",
      "Ace has done 5.00 damage to Bex's armor."}},
    {"nanite spares layers already down", nullptr, 0, {0, 0, 40}, {{"Nanite", 0.5f, 3, ""}},
      {0, 0, 20}, {{"Nanite", 0.5f, 2, ""}}, {
      "Bex has suffered 20.00 damage to their hull caused by Nanite.",
      zeroShot}},
    {"an effect with no turns left does nothing and is purged", nullptr, 0, {0, 10, 50}, {{"Napalm", 15, 0, "Armor"}},
      {0, 10, 50}, {}, {zeroShot}},

    {"an EMP disables a ship whose shields are down", "emp2", 10, {0, 20, 50}, {}, {0, 10, 50}, {}, {
      "An EM pulse has disabled Bex's ship for 3 turn(s).",
      "Ace has done 10.00 damage to Bex's armor."}, true},
    {"an EMP does not get through shields", "emp3", 10, {30, 20, 50}, {}, {20, 20, 50}, {}, {
      "Ace has done 10.00 damage to Bex's shields."}},
  };
}

TEST(DamageApplication, DamageTypesAgainstEachLayerState)
{
  for(const Case& c : cases()) {
    SCOPED_TRACE(c.why);
    FireControl fire;
    fire.fireMode = "spread";
    Pilot ace = makePilot("Ace");
    Pilot bex = makePilot("Bex", c.before.shields, c.before.armor, c.before.hull);
    for(const Effect& e : c.burning) {
      bex.addStatusEffect(e.turns, e.name, e.value);
      // The call above takes no layer, so it is set on the effect just appended.
      bex.statusEffects.back().targetLayer = e.layer;
    }
    // The script starts empty: an empty volley draws nothing, and an armed one gets its single
    // draw below.
    ScriptedRandom dice{};
    if(c.type) {
      armAlone(ace, {.damageMin = c.roll, .damageMax = c.roll, .damageType = c.type});
      dice.add({0});
    } else
      loadTemporarySpread(ace, {});
    ConsoleCapture console;
    fire.fireAtShip(ace, bex);

    EXPECT_EQ(sentences(console.output()), c.lines);
    // Factors such as 1.58 or 0.95 have no exact binary form, so the layers are compared within a
    // small tolerance.
    EXPECT_NEAR(bex.SPoints, c.after.shields, 1e-3);
    EXPECT_NEAR(bex.APoints, c.after.armor, 1e-3);
    EXPECT_NEAR(bex.HPoints, c.after.hull, 1e-3);
    // Ends the test when the counts differ, since the loop below indexes both lists together.
    ASSERT_EQ(bex.statusEffects.size(), c.left.size());
    for(std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(bex.statusEffects[i].name, c.left[i].name);
      EXPECT_FLOAT_EQ(bex.statusEffects[i].value, c.left[i].value);
      EXPECT_EQ(bex.statusEffects[i].turnsLeft, c.left[i].turns);
      EXPECT_EQ(bex.statusEffects[i].targetLayer, c.left[i].layer);
    }
    EXPECT_EQ(bex.bEmp, c.disabled);
    EXPECT_FALSE(fire.bStop) << "cleared at the end of every shot";
  }
}

// Napalm's value is a percentage of the roll: napalm2 gives 28 for a roll of 100 here and 14 for
// the roll of 50 in the table above. Nanite's share does not follow the roll: nanite1 has 0.95 at
// rolls of 10 and of 100.
TEST(DamageApplication, EachTypeLeavesItsEffectForItsTurns)
{
  // A roll of 100 on a ship whose layers stand far above it; the new effect
  // burns once in the same volley, so one turn is already gone.
  struct Row { const char* type; const char* effect; float value; int turns; } rows[] = {
    {"napalm1", "Napalm", 15, 2},
    {"napalm2", "Napalm", 28, 4},
    {"napalm3", "Napalm", 46, 6},
    {"nanite1", "Nanite", 0.95f, 2},
    {"nanite2", "Nanite", 0.92f, 4},
    {"nanite3", "Nanite", 0.85f, 8},
    {"emp1", "", 0, 1},
    {"emp2", "", 0, 3},
    {"emp3", "", 0, 7},
  };
  for(const Row& row : rows) {
    SCOPED_TRACE(row.type);
    FireControl fire;
    fire.fireMode = "single";
    Pilot ace = makePilot("Ace");
    // The shields are down because an EMP does not get through them. The other layers outlast even
    // nanite1, which leaves 500 of each 10000 before the roll of 100 lands.
    Pilot bex = makePilot("Bex", 0, 10000, 10000);
    armAlone(ace, {.damageMin = 100, .damageMax = 100, .damageType = row.type});
    ScriptedRandom dice{0};
    ConsoleCapture console;
    fire.fireAtShip(ace, bex);
    // An empty effect name marks the EMP rows, which set bEmp and empTurns instead of adding a
    // status effect.
    if(*row.effect) {
      ASSERT_EQ(bex.statusEffects.size(), 1u);
      EXPECT_EQ(bex.statusEffects[0].name, row.effect);
      EXPECT_FLOAT_EQ(bex.statusEffects[0].value, row.value);
      EXPECT_EQ(bex.statusEffects[0].turnsLeft, row.turns - 1);
      EXPECT_FALSE(bex.bEmp);
    } else {
      EXPECT_TRUE(bex.statusEffects.empty());
      EXPECT_TRUE(bex.bEmp);
      // Unlike an effect, the pulse does not lose a turn in the volley that brought it.
      EXPECT_EQ(bex.empTurns, row.turns);
    }
    // The roll stays in the volley's total.
    EXPECT_FLOAT_EQ(fire.damageToApply, 100);
  }
}

TEST(DamageApplication, AnEmpDoesNotPulseAShipAlreadyDisabled)
{
  // A second pulse would toggle the disabled weapons back on.
  FireControl fire;
  fire.fireMode = "spread";
  Pilot ace = makePilot("Ace");
  Pilot bex = makePilot("Bex", 0, 0, 100);
  int laser = arm(bex, {.kind = "laser", .name = "Bex's Laser"});
  bex.applyEmp(3);
  // Set to a value a new pulse would not give: emp3 brings 7 turns, so a 1 after the shot shows
  // that none was applied.
  bex.empTurns = 1;
  armAlone(ace, {.damageMin = 1, .damageMax = 1, .damageType = "emp3"});
  ScriptedRandom dice{0};
  ConsoleCapture console;
  fire.fireAtShip(ace, bex);
  EXPECT_EQ(bex.empTurns, 1);
  // The laser was put out by applyEmp above; a second pulse would have toggled this flag back to
  // false.
  EXPECT_TRUE(bex.laserBanks[static_cast<std::size_t>(laser)].weapon.bDisabled);
  EXPECT_EQ(console.output().find("EM pulse"), std::string::npos);
}

TEST(DamageApplication, AKillStopsTheRestOfTheVolley)
{
  // The second gun never rolls: the script would fail on an extra draw.
  FireControl fire;
  fire.fireMode = "allout";
  Pilot ace = makePilot("Ace");
  Pilot bex = makePilot("Bex", 0, 0, 10);
  // Piercing damage strikes while the volley is still being rolled, so 20 on a hull of 10 with no
  // other layer kills before the second gun's turn.
  int first = arm(ace, {.damageMin = 20, .damageMax = 20, .damageType = "piercing1"});
  int second = arm(ace, {.damageMin = 5, .damageMax = 5});
  ace.spreads[0] = {{first, "rail"}, {second, "rail"}};
  ace.spreadInUse = 1;
  ScriptedRandom dice{0};
  ConsoleCapture console;
  fire.fireAtShip(ace, bex);
  EXPECT_EQ(bex.HPoints, 0);
  // The piercing roll was taken out of the total, and the second gun's 5 never joined it.
  EXPECT_FLOAT_EQ(fire.damageToApply, 0);
}

}
