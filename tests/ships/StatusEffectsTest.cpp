/*
 * Checks how a ship keeps timed effects and how an EMP hit acts on its weapons. Effects are added
 * with their turns, counted down by the caller and removed by a purge that reports how many
 * remain. An EMP empties the shields, stores its turns on the ship and flips the disabled flag of
 * the installed weapons, so its outcome depends on the state the last hit left.
 */
#include "ships/Ship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EffectSpec { std::string name; int turns; };

TEST(StatusEffects, StartWithoutATargetLayer)
{
  Ship ship;
  ship.addStatusEffect(4, "Napalm", 12.5f);
  ASSERT_EQ(ship.statusEffects.size(), 1u);
  const StatusEffect& effect = ship.statusEffects[0];
  EXPECT_EQ(effect.getName(), "Napalm");
  EXPECT_EQ(effect.turnsLeft, 4);
  EXPECT_EQ(effect.value, 12.5f);
  EXPECT_EQ(effect.getTargetLayer(), "");
}

TEST(StatusEffects, AreTickedDownAndPurgedWhenExpired)
{
  struct Case { std::vector<EffectSpec> effects; std::vector<std::string> left; const char* why; };
  const Case cases[] = {
    {{{"A", 0}, {"B", 0}, {"C", 3}}, {"C"}, "expired ones at the front go"},
    {{{"A", 2}, {"B", 0}, {"C", 0}}, {"A"}, "expired ones at the back go"},
    {{{"A", 1}, {"B", 0}, {"C", 5}}, {"A", "C"}, "the others keep their order"},
    {{{"A", -1}, {"B", 2}}, {"B"}, "an effect counted past 0 is expired too"},
    {{}, {}, "an empty list stays empty"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship;
    for(const EffectSpec& e : c.effects)
      ship.addStatusEffect(e.turns, e.name, 1.f);
    // The result is the number of effects kept, not removed: the first row loses two and returns
    // 1. The purge does not count down itself, so an effect with 1 turn survives it.
    EXPECT_EQ(ship.purgeExpiredEffects(), static_cast<int>(c.left.size()));
    std::vector<std::string> names;
    for(const StatusEffect& effect : ship.statusEffects)
      names.push_back(effect.getName());
    EXPECT_EQ(names, c.left);
  }
}

TEST(StatusEffects, RunOutAfterTheirTurns)
{
  // The damage step counts each effect down once per turn and then purges.
  Ship ship;
  ship.addStatusEffect(2, "Napalm", 10.f);
  ship.addStatusEffect(4, "Nanite", 0.1f);
  // Napalm reaches 0 in turn 2 and Nanite in turn 4, so the purges leave 2, 1, 1 and 0 effects.
  const int expectedLeft[] = {2, 1, 1, 0};
  for(int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn + 1));
    for(StatusEffect& effect : ship.statusEffects)
      --effect.turnsLeft;
    EXPECT_EQ(ship.purgeExpiredEffects(), expectedLeft[turn]);
  }
}

TEST(Emp, DropsTheShieldsAndTogglesEveryHardpoint)
{
  Ship ship;
  ship.LB = 2; ship.MT = 1; ship.BH = 1; ship.RM = 1; ship.HWB = 1;
  ship.buildHardpoints();
  ship.SPoints = ship.MSPoints = 150.f;

  ship.applyEmp(3);
  EXPECT_EQ(ship.SPoints, 0.f);
  EXPECT_TRUE(ship.bEmp);
  EXPECT_EQ(ship.empTurns, 3);
  auto each = [&ship](auto check) {
    for(const auto& s : ship.laserBanks) check(s.weapon);
    for(const auto& s : ship.missileTurrets) check(s.weapon);
    for(const auto& s : ship.bombHolds) check(s.weapon);
    for(const auto& s : ship.railgunMounts) check(s.weapon);
    for(const auto& s : ship.heavyWeaponsBays) check(s.weapon);
  };
  int walked = 0;
  each([&walked](const InstalledWeapon& w) { ++walked; EXPECT_TRUE(w.bDisabled); EXPECT_EQ(w.disabledTurns, 3); });
  // The counts 2 + 1 + 1 + 1 + 1 give 6 hardpoints. Without this check a ship with empty lists
  // would pass, as the lambda would never run.
  EXPECT_EQ(walked, 6);

  // A second hit while they are down brings them back; the EMP runs for the new turns.
  ship.applyEmp(7);
  EXPECT_EQ(ship.empTurns, 7);
  EXPECT_TRUE(ship.bEmp);
  // Just the flag flips back: disabledTurns keeps the 3 of the first hit while empTurns takes the
  // 7.
  each([](const InstalledWeapon& w) { EXPECT_FALSE(w.bDisabled); EXPECT_EQ(w.disabledTurns, 3); });
}

TEST(Emp, WalksTheHardpointsThereAreWhateverTheCountsSay)
{
  // Counts larger than the lists (a save whose hardpoint rows were lost) and
  // smaller ones (hardpoints restored beyond the counts).
  Ship ship;
  ship.appendHardpoint(0, 999999, "laser");
  ship.appendHardpoint(0, 999999, "rail");
  ship.appendHardpoint(1, 999999, "rail");
  // Five laser banks are claimed where one exists, and no rail mounts where two do. The walk must
  // be bounded by the lists, or it would read past the end or miss the rails.
  ship.LB = 5; ship.MT = 2; ship.BH = 3; ship.RM = 0; ship.HWB = 1;

  ship.applyEmp(1);
  EXPECT_TRUE(ship.laserBanks[0].weapon.bDisabled);
  EXPECT_TRUE(ship.railgunMounts[0].weapon.bDisabled);
  EXPECT_TRUE(ship.railgunMounts[1].weapon.bDisabled);
  EXPECT_EQ(ship.laserBanks.size(), 1u);
  EXPECT_TRUE(ship.missileTurrets.empty());
}

}
