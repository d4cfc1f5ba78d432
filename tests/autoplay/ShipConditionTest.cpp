// The automatic player's reading of its own ship's state.

#include "autoplay/ShipCondition.h"

#include <gtest/gtest.h>

namespace {

const char OWN_STATUS[] = "Autopilot's Status\nAutopilot's Ship: Osprey\nOsprey's Status: Green\n"
  "Osprey's Hull Strength: 100.00% (140.00 / 140.00)\n";
// The enemy flies a ship of the same name, so only the "Merik's Ship:" line tells whose shield and
// hull lines follow.
const char ENEMY_STATUS[] = "Merik's Status\nMerik's Ship: Osprey\nOsprey's Status: Green\n"
  "Osprey's Shield Strength: 100.00% (125.00 / 125.00)\nOsprey's Hull Strength: 10.00% (14.00 / 140.00)\n";

TEST(AutoplayShipCondition, TakesTheHullFromItsOwnStatusAndNotFromAnEnemyInTheSameShip)
{
  ShipCondition condition;
  condition.read(OWN_STATUS);
  EXPECT_DOUBLE_EQ(condition.hullShare(), 1.0);
  condition.read(ENEMY_STATUS);
  EXPECT_DOUBLE_EQ(condition.hullShare(), 1.0) << "the enemy's Osprey is not the captain's";
  EXPECT_FALSE(condition.inDanger());
  EXPECT_FALSE(condition.isDamaged());
}

TEST(AutoplayShipCondition, HitsOnTheHullBringDangerBelowTheRetreatShare)
{
  ShipCondition condition;
  condition.read(OWN_STATUS);
  // An armor hit marks the ship damaged and the shields down, so from here on the hull's share
  // alone decides the danger.
  condition.read("Merik has done 50.00 damage to Autopilot's armor.\n");
  EXPECT_TRUE(condition.isDamaged());
  EXPECT_FALSE(condition.inDanger()) << "armor hits leave the hull whole";
  condition.read("Merik has done 60.00 damage to Autopilot's hull.\n");
  EXPECT_FALSE(condition.inDanger()) << "80 of 140 left";
  // The retreat limit is 0.3 of 140, or 42 points. The first hit left 80, and this one, in the
  // wording used for effects, leaves 40.
  condition.read("Autopilot has suffered 40.00 damage to their hull caused by Napalm.\n");
  EXPECT_TRUE(condition.inDanger()) << "40 of 140 left";
  // A hull line with no ship name before it is taken as the captain's, whichever status block came
  // last. It replaces the points counted down from hits, and a full hull clears the damage.
  condition.read("Player Ship Information:\nHull Strength:\t\t\t100.00% (140.00 / 140.00)\n");
  EXPECT_FALSE(condition.inDanger()) << "the information screen shows it repaired";
  EXPECT_FALSE(condition.isDamaged());
}

TEST(AutoplayShipCondition, ALowHullIsNoDangerWhileTheShieldsHold)
{
  ShipCondition condition;
  // 28 points are under the limit of 42, so only the shields keep the captain out of danger here.
  condition.read("Autopilot's Status\nAutopilot's Ship: Osprey\nOsprey's Shield Strength: 100.00% (125.00 / 125.00)\n"
    "Osprey's Hull Strength: 20.00% (28.00 / 140.00)\n");
  EXPECT_FALSE(condition.inDanger()) << "a new battle: the shields are full";
  condition.read("Merik has done 30.00 damage to Autopilot's shields.\n");
  EXPECT_FALSE(condition.inDanger());
  // A hit that reaches the armor shows the shields are down, even though no status line has said
  // so.
  condition.read("Merik has done 5.00 damage to Autopilot's armor.\n");
  EXPECT_TRUE(condition.inDanger()) << "the shields are down";
  condition.read(ENEMY_STATUS);
  EXPECT_TRUE(condition.inDanger()) << "an enemy's shields are not the captain's";
  condition.read("Autopilot's Status\nAutopilot's Ship: Osprey\nOsprey's Shield Strength: 0.00% (0.00 / 125.00)\n"
    "Osprey's Hull Strength: 20.00% (28.00 / 140.00)\n");
  EXPECT_TRUE(condition.inDanger());
}

TEST(AutoplayShipCondition, ARepairPutOffLastsUntilTheNextHit)
{
  ShipCondition condition;
  condition.read("Merik has done 50.00 damage to Autopilot's armor.\n");
  // Only the damaged mark is cleared; the points and the shield state stay as they were, and the
  // next armor or hull hit sets the mark again.
  condition.acceptDamage();
  EXPECT_FALSE(condition.isDamaged());
  condition.read("Merik has done 5.00 damage to Autopilot's armor.\n");
  EXPECT_TRUE(condition.isDamaged());
}

TEST(AutoplayShipCondition, WithoutAStatusAnyHullHitIsDanger)
{
  ShipCondition condition;
  EXPECT_DOUBLE_EQ(condition.hullShare(), -1.0);
  // With no maximum known there is no share to compare, so a single hull hit of any size counts as
  // danger until a status line or a reset.
  condition.read("Flak Battery has done 3.00 damage to Autopilot's hull.\n");
  EXPECT_TRUE(condition.inDanger());
  condition.reset();
  EXPECT_FALSE(condition.inDanger());
}

}
