#include "combat/Loot.h"
#include "pilots/Opponent.h"
#include "world/Planet.h"

#include "combat/RewardFixture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using Loot = RewardFixture;

Opponent opponentOf(const std::string& shipClass, int lootShipId)
{
  Opponent opponent;
  opponent.Class = shipClass;
  opponent.lootShipId = lootShipId;
  return opponent;
}



TEST_F(Loot, TheLootRollTierDecidesWhichLootBasesAreCarried)
{
  // A Titan whose bases all come out at their lowest: platinum 1, lithium
  // 980, nuclear waste 95, CEXP 1025. A carried amount the tier leaves alone
  // keeps its value (7 here).
  struct Case {
    int lootRoll;
    int lithium;
    int nuclearWaste;
    int platinum;
  };
  const Case cases[] = {
    {1, 7, 7, 7},
    {25, 7, 7, 7},
    {26, 980, 7, 7},
    {50, 980, 7, 7},
    {51, 7, 95, 7},
    {75, 7, 95, 7},
    {76, 980, 95, 7},
    {145, 980, 95, 7},
    {146, 980, 95, 1},
    {150, 980, 95, 1},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("loot roll " + std::to_string(c.lootRoll));
    Opponent titan = opponentOf("Titan", 1);
    titan.Lithium = titan.Nuclear_Waste = titan.Platinum = 7;
    ScriptedRandom dice{c.lootRoll - 1, 0, 0, 0, 0};
    setUpLoot(titan);
    EXPECT_EQ(titan.lootRoll, c.lootRoll);
    EXPECT_EQ(titan.Lithium, c.lithium);
    EXPECT_EQ(titan.Nuclear_Waste, c.nuclearWaste);
    EXPECT_EQ(titan.Platinum, c.platinum);
    EXPECT_EQ(titan.cexpReward, 1025) << "every tier pays the CEXP";
  }
}



TEST_F(Loot, EachClassDrawsOnlyItsOwnLootBases)
{
  // A draw of 0 gives the lowest value, a draw of modulus - 1 the highest;
  // the script holds exactly the class's draws after the loot roll (150: all
  // bases carried), so a skipped or an extra draw fails.
  struct Case {
    const char* shipClass;
    std::initializer_list<int> draws;
    int platinum;
    int lithium;
    int nuclearWaste;
    int cexp;
  };
  const Case cases[] = {
    {"Frigate", {0, 0}, 0, 45, 0, 80},
    {"Frigate", {75, 380}, 0, 120, 0, 460},
    {"Destroyer", {0, 0, 0}, 0, 260, 8, 120},
    {"Destroyer", {220, 17, 405}, 0, 480, 25, 525},
    {"Cruiser", {0, 0, 0}, 0, 345, 19, 245},
    {"Cruiser", {245, 17, 535}, 0, 590, 36, 780},
    {"Battle Cruiser", {0, 0, 0, 0}, 1, 490, 34, 470},
    {"Battle Cruiser", {2, 190, 41, 519}, 3, 680, 75, 989},
    {"Battleship", {0, 0, 0, 0}, 1, 690, 58, 525},
    {"Battleship", {4, 110, 62, 495}, 5, 800, 120, 1020},
    {"Mothership", {0, 0, 0, 0}, 1, 745, 70, 635},
    {"Mothership", {5, 187, 75, 710}, 6, 932, 145, 1345},
    {"Titan", {0, 0, 0, 0}, 1, 980, 95, 1025},
    {"Titan", {11, 370, 893, 3535}, 12, 1350, 988, 4560},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shipClass) + " first draw " + std::to_string(*c.draws.begin()));
    Opponent opponent = opponentOf(c.shipClass, 1);
    ScriptedRandom dice{149};
    dice.add(c.draws);
    setUpLoot(opponent);
    EXPECT_EQ(opponent.platinumLoot, c.platinum);
    EXPECT_EQ(opponent.lithiumLoot, c.lithium);
    EXPECT_EQ(opponent.nuclearWasteLoot, c.nuclearWaste);
    EXPECT_EQ(opponent.cexpLoot, c.cexp);
    EXPECT_EQ(opponent.Platinum, c.platinum);
    EXPECT_EQ(opponent.Lithium, c.lithium);
    EXPECT_EQ(opponent.Nuclear_Waste, c.nuclearWaste);
    EXPECT_EQ(opponent.cexpReward, c.cexp);
  }
}



TEST_F(Loot, AShipOfAnotherClassDrawsNothingAndKeepsItsOldLootBases)
{
  Opponent corvette = opponentOf("Corvette", 1);
  corvette.platinumLoot = 4;
  corvette.lithiumLoot = 44;
  corvette.nuclearWasteLoot = 444;
  corvette.cexpLoot = 4444;
  ScriptedRandom dice{149};  // the loot roll only
  setUpLoot(corvette);
  EXPECT_EQ(corvette.Platinum, 4);
  EXPECT_EQ(corvette.Lithium, 44);
  EXPECT_EQ(corvette.Nuclear_Waste, 444);
  EXPECT_EQ(corvette.cexpReward, 4444);
}



TEST_F(Loot, TheCarriedCostsComeFromTheLootShipRowOnly)
{
  // An unset loot ship (0) once read the first ship of the table, and an ID
  // without a row a stale one: neither may carry anything.
  struct Case {
    int lootShipId;
    std::array<int, 6> costs;  // Xarn, Rubies, Diamonds, Draconic, Uranium, Plutonium
  };
  const Case cases[] = {
    {1, {100, 200, 300, 400, 500, 600}},
    {2, {10, 20, 30, 40, 50, 60}},
    {0, {0, 0, 0, 0, 0, 0}},
    {99, {0, 0, 0, 0, 0, 0}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("loot ship " + std::to_string(c.lootShipId));
    Opponent opponent = opponentOf("Frigate", c.lootShipId);
    opponent.Xarn = opponent.Plutonium = 9;
    ScriptedRandom dice{0, 0, 0};
    setUpLoot(opponent);
    const std::array<int, 6> carried = {opponent.Xarn, opponent.Rubies, opponent.Diamonds,
      opponent.Draconic, opponent.Uranium, opponent.Plutonium};
    EXPECT_EQ(carried, c.costs);
  }
}



TEST_F(Loot, TheShareRollGivesAllOrAFractionTruncated)
{
  struct Case {
    int roll;
    int value;
    int share;
  };
  const Case cases[] = {
    {1, 1000, 1000},
    {40, 1000, 1000},
    {41, 1000, 150},
    {41, 7, 1},     // 7 x 0.15 = 1.05
    {41, 99, 14},   // 14.85
    {75, 1000, 150},
    {76, 1000, 250},
    {76, 7, 1},     // 1.75
    {100, 1000, 250},
    {100, 3, 0},
    {55, 0, 0},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + " of " + std::to_string(c.value));
    Opponent opponent;
    ScriptedRandom dice{c.roll - 1};
    EXPECT_EQ(rollLootShare(opponent, c.value), c.share);
    EXPECT_EQ(opponent.lootRoll, c.roll);
  }
}



TEST_F(Loot, ThePlunderBandFollowsTheRatingWithNoGaps)
{
  // Band k covers k <= EKS < k + 1. Ratings just under a whole number (0.9995)
  // once fell between two bands and plundered nothing; one below 0 uses the
  // first band.
  struct Band {
    int modulus;
    int base;
    double factor;
  };
  const Band bands[] = {
    {4491, 10, 0.98}, {6541, 50, 0.92}, {7735, 86, 0.85},
    {8841, 110, 0.80}, {9650, 136, 0.74}, {14401, 180, 0.68},
  };
  struct Case {
    float eks;
    int band;
  };
  const Case cases[] = {
    {-0.5f, 0}, {0.0f, 0}, {0.999f, 0}, {0.9995f, 0},
    {1.0f, 1}, {1.999f, 1}, {1.9995f, 1},
    {2.0f, 2}, {2.9995f, 2},
    {3.0f, 3}, {3.9995f, 3},
    {4.0f, 4}, {4.5f, 4}, {4.9995f, 4},
    {5.0f, 5}, {5.5f, 5},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("EKS " + std::to_string(c.eks));
    const Band& band = bands[c.band];
    Planet planet;
    planet.EKS = c.eks;
    // The first resource at the lowest draw, the second at the highest.
    ScriptedRandom dice{0, band.modulus - 1, 0, 0, 0, 0, 0, 0, 0};
    std::array<std::int32_t, 9> amounts;
    amounts.fill(5);
    planet.rollPlunder(amounts);
    const auto low = static_cast<std::int32_t>(band.base * band.factor);
    const auto high = static_cast<std::int32_t>((band.modulus - 1 + band.base) * band.factor);
    EXPECT_EQ(amounts[0], low) << "the amount replaces the old one";
    EXPECT_EQ(amounts[1], high);
    for(std::size_t i = 2; i < amounts.size(); ++i)
      EXPECT_EQ(amounts[i], low);
  }
}

}
