#include "combat/BattleAftermath.h"

#include "pilots/Player.h"

#include <gtest/gtest.h>

namespace {

Player shipAfterAFight(float shields, float hull)
{
  Player pilot;
  pilot.MSPoints = 90;
  pilot.SPoints = shields;
  pilot.MAPoints = 110;
  pilot.APoints = 40;
  pilot.MHPoints = 140;
  pilot.HPoints = hull;
  pilot.addStatusEffect(3, "Napalm", 14);
  pilot.bEmp = true;
  pilot.empTurns = 2;
  return pilot;
}

// The captain's shields used to stay as the last battle left them for the
// rest of the game, so every battle after the first started without them.
TEST(BattleAftermath, ShieldsChargeBackAndNoEffectOutlastsTheBattle)
{
  Player captain = shipAfterAFight(0, 75);
  captain.wingmen = {shipAfterAFight(-12, 20)};

  recoverAfterBattle(captain);

  for(const Player* pilot : {&captain, &captain.wingmen[0]}) {
    EXPECT_EQ(pilot->SPoints, 90);
    EXPECT_EQ(pilot->APoints, 40) << "armor waits for the repair docks";
    EXPECT_TRUE(pilot->statusEffects.empty());
    EXPECT_FALSE(pilot->bEmp);
    EXPECT_EQ(pilot->empTurns, 0);
  }
  EXPECT_EQ(captain.HPoints, 75);
}

TEST(BattleAftermath, AShipDestroyedInTheBattleGetsNoShieldsBack)
{
  Player captain = shipAfterAFight(0, 0);
  recoverAfterBattle(captain);
  EXPECT_EQ(captain.SPoints, 0);
  EXPECT_TRUE(captain.statusEffects.empty());
}

}
