#include "world/World.h"

#include "platform/Random.h"
#include "world/WorldFixture.h"

#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// The universe of the names in the fixture, drawn from the generator as it
// stands (seeded, or a script of draws).
World generatedWorld()
{
  // Keeps whatever the two calls print out of the test's own output, until this function returns.
  ConsoleCapture console;
  World world;
  // The names have to be loaded first, as generatePlanets makes planets only for the names it
  // finds in the list.
  world.loadPlanetNames();
  world.generatePlanets();
  return world;
}

World generatedWorld(std::uint32_t seed)
{
  // Seeds directly before generating; a draw in between would shift all that follow and give
  // another universe.
  kdSrand(seed);
  return generatedWorld();
}

// Keeps the order of installation, so a comparison checks the order of the draws as well as the
// ids.
std::vector<int> defenseIds(const Planet& planet)
{
  std::vector<int> ids;
  for(const PlanetaryDefense& defense : planet.defenses)
    ids.push_back(defense.getEquipmentId());
  return ids;
}

std::vector<int> shieldIds(const Planet& planet)
{
  std::vector<int> ids;
  for(const PlanetaryShield& shield : planet.shields)
    ids.push_back(shield.getId());
  return ids;
}



// The rules of a new planet, written out from the draws, to check the
// generator against: the EKS rating from its draw, a size K from its draw and
// band, the population from its dice, and a new belt's size from its cap and
// draw, each in single precision as the game reckons it.
float eksOf(int draw)
{
  // A draw of 0 gives 0.001 and 32767 gives 5.5. For 14890 it is 14890 / 5.9587197 + 1, about
  // 2499.86, and so an EKS of about 2.4999. The last factor is applied in double and then rounded
  // back, which can matter in the final digit.
  const float e = static_cast<float>(draw) / 5.9587197f + 1.0f;
  return static_cast<float>(static_cast<double>(e) * 0.001);
}

float sizeOf(int draw, float divisor, float base)
{
  // base is the smallest size of the band, and divisor stretches the draws over its width: 32767 /
  // 11298.965 + 2.4 is 5.3, the upper end. A draw of 10000 gives about 3.29.
  return static_cast<float>(draw) / divisor + base;
}

std::int64_t populationOf(float eks, float size, int d60, int d100, int d260)
{
  // The dice are multiplied as integers, at most 100 * 60 * 8000 = 48,000,000, which fits an int.
  // From there each factor is applied in its own step, since another order could round
  // differently.
  float pop = static_cast<float>(d100 * d60 * 8000);
  pop = pop * eks;
  pop = pop * size;
  pop = pop * static_cast<float>(d260);
  // The fraction is cut off, not rounded. The 64-bit result is needed: the largest dice with EKS
  // 4.87 and size 8.28 give about 84 billion.
  return static_cast<std::int64_t>(pop / 6.0f);
}

float beltSizeOf(int cap, int draw)
{
  // For cap 3 and draw 20000 the bracket is about 30908, and 3 * 30908 * 23 gives a size of about
  // 2.13 million.
  return static_cast<float>(cap) * (static_cast<float>(draw) / 0.6687143f + 1000.0f) * 46.0f * 0.5f;
}



// One planet from a script of draws; the expected values come from the
// rules above and the draws, not from the generator.
TEST(UniverseGeneration, MakesThePlanetItsDrawsDescribe)
{
  WorldFixture fixture({"Vesta"});
  {
    SCOPED_TRACE("EKS 2.5: a size inside the usual range at the first draw, three defenses, a shield, a belt");
    const int eDraw = 14890, kDraw = 10000, beltDraw = 20000;
    // A die shows its draw plus one: 99 is J 100; 29, 49 and 129 are the population's 30, 50 and
    // 130; 71 is the 72 that decides the defenses and 40 the 41 that decides the shields.
    ScriptedRandom dice{0, 1, 5, eDraw, 99, kDraw, 29, 49, 129, 71, 40};
    // The remainders of 8, 0 and 13 by 9 are 8, 0 and 4, hence the ids 109, 101 and 105 in that
    // order.
    dice.add({8, 0, 13});   // defenses: draw % 9 + 101
    // 20 % 9 + 1 is 3. The 9 fits this EKS: three kinds for each whole step, 3 * (2 + 1).
    dice.add({20});         // the shield: draw % 9 + 1
    dice.add({1, 0, beltDraw});  // one belt of cap 3
    for(int a = 0; a < 3; ++a)   // three small lithium rocks at three places
      dice.add({0, 0, 0, a + 13, a + 8, a + 10});
    const float eks = eksOf(eDraw);
    // Guards the script itself: the divisor and base used below belong to this EKS band, so a draw
    // outside it would make the expected size meaningless.
    ASSERT_GE(eks, 2.0f);
    ASSERT_LT(eks, 3.0f);
    const float size = sizeOf(kDraw, 11298.965f, 2.4f);
    ASSERT_TRUE(size >= 2.8f && size <= 4.1f) << "J 100 wants a size inside the range";

    World world = generatedWorld();
    ASSERT_EQ(world.planets.size(), 1u);
    const Planet& planet = world.planets[0];
    EXPECT_EQ(planet.getId(), 1);
    EXPECT_EQ(planet.getName(), "Vesta");
    EXPECT_EQ(planet.getDisposition(), "Neutral");
    EXPECT_EQ(planet.getAffiliation(), "Prokl Unity");
    EXPECT_EQ(planet.getRace(), "Prokl");
    // Floats are compared exactly here, so the formulas above must round at the same steps as the
    // generator.
    EXPECT_EQ(planet.getEks(), eks);
    EXPECT_EQ(planet.getPlanetSize(), size);
    EXPECT_EQ(planet.getCurrentPop(), populationOf(eks, size, 30, 50, 130));
    EXPECT_EQ(planet.getMaxPop(), planet.getCurrentPop());
    EXPECT_EQ(defenseIds(planet), (std::vector<int>{109, 101, 105})) << "d100 72 gives three";
    EXPECT_EQ(shieldIds(planet), std::vector<int>{3}) << "d100 41 gives one";
    ASSERT_EQ(planet.belts.size(), 1u);
    EXPECT_EQ(planet.belts[0].getSize(), beltSizeOf(3, beltDraw));
    EXPECT_EQ(planet.belts[0].asteroids.size(), 3u);
    EXPECT_FALSE(planet.isDestroyed());
    EXPECT_TRUE(world.planetNames.empty());
  }
  {
    SCOPED_TRACE("EKS 4.87, J 530: an outside size found at the fourth draw; a forced disposition");
    const int eDraw = 29000;
    const int kDraws[] = {15000, 20000, 12000, 30000};
    // J 530 asks for a size outside 7.5 to 7.9. The first three size draws give about 7.64, 7.85
    // and 7.51 and are refused; 30000 gives 8.28 and is kept. The dice after them come out right
    // only if exactly four draws were used.
    ScriptedRandom dice{0, 3, 1, eDraw, 529, kDraws[0], kDraws[1], kDraws[2], kDraws[3], 59, 99, 259, 10, 5, 0};
    const float eks = eksOf(eDraw);
    ASSERT_GE(eks, 4.0f);
    ASSERT_LE(eks, 4.9f);
    for(int k = 0; k < 3; ++k) {
      const float refused = sizeOf(kDraws[k], 23405.006f, 7.0f);
      ASSERT_TRUE(refused >= 7.5f && refused <= 7.9f) << "draw " << k + 1 << " falls inside the range";
    }
    const float size = sizeOf(kDraws[3], 23405.006f, 7.0f);
    ASSERT_FALSE(size >= 7.5f && size <= 7.9f);

    World world = generatedWorld();
    ASSERT_EQ(world.planets.size(), 1u);
    const Planet& planet = world.planets[0];
    EXPECT_EQ(planet.getDisposition(), "Hostile") << "no disposition drawn, the Imperium's forced";
    EXPECT_EQ(planet.getAffiliation(), "Sluikan Imperium");
    EXPECT_EQ(planet.getRace(), "Sluikan");
    EXPECT_EQ(planet.getEks(), eks);
    EXPECT_EQ(planet.getPlanetSize(), size);
    EXPECT_EQ(planet.getCurrentPop(), populationOf(eks, size, 60, 100, 260)) << "the largest dice";
    EXPECT_EQ(planet.getMaxPop(), planet.getCurrentPop());
    EXPECT_TRUE(defenseIds(planet).empty()) << "d100 11 gives none";
    EXPECT_TRUE(shieldIds(planet).empty()) << "d100 6 gives none";
    EXPECT_TRUE(planet.belts.empty());
  }
}



// The dice at the edges the rules draw them to: the disposition die at its
// top (3 keeps the planet before's), the faction die at its top (the
// seventh), and the d100s and J at the first value past an edge, since a roll
// one short lands on the other side of it. Each is a draw the rule's die
// turns into that value, not the value itself.
TEST(UniverseGeneration, ReadsEveryDieAtItsEdge)
{
  WorldFixture fixture({"Vesta", "Ceres"});
  const int keepDisposition = 3;     // % 4: the top face
  const int seventhFaction = 6;      // % 7: the top face, the Groz Hermiteag
  const int j450 = 449;              // % 1000 + 1 = 450, the first J that wants an outside size
  const int defenses36 = 35;         // % 100 + 1 = 36, one past the 35 of no defense
  const int shields61 = 60;          // % 100 + 1 = 61, one past the 60 of no shield
  const int insideDraw = 10000, outsideDraw = 30000;
  ScriptedRandom dice{0, 2, 3, 14890, 99, insideDraw, 0, 0, 0, 0, 0, 0};  // Vesta: Hostile Visar, nothing built
  dice.add({0, keepDisposition, seventhFaction, 0, j450, insideDraw, outsideDraw, 59, 99, 259});
  dice.add({defenses36, shields61, 2, 2, 0});  // one defense, one shield, each of the band's last kind; no belt

  const float eks = eksOf(0);
  ASSERT_LT(eks, 1.0f);
  const float refused = sizeOf(insideDraw, 21844.666f, 1.0f);
  ASSERT_TRUE(refused >= 1.2f && refused <= 1.8f);
  const float size = sizeOf(outsideDraw, 21844.666f, 1.0f);
  ASSERT_FALSE(size >= 1.2f && size <= 1.8f);

  World world = generatedWorld();
  ASSERT_EQ(world.planets.size(), 2u);
  const Planet& ceres = world.planets[1];
  EXPECT_EQ(ceres.getName(), "Ceres");
  EXPECT_EQ(world.planets[0].getDisposition(), "Hostile");
  EXPECT_EQ(ceres.getDisposition(), "Hostile") << "a 3 keeps Vesta's";
  EXPECT_EQ(ceres.getAffiliation(), "Groz Hermiteag");
  EXPECT_EQ(ceres.getRace(), "Groz");
  EXPECT_EQ(ceres.getPlanetSize(), size) << "J 450 refuses a size inside the range";
  EXPECT_EQ(ceres.getCurrentPop(), populationOf(eks, size, 60, 100, 260));
  EXPECT_EQ(defenseIds(ceres), std::vector<int>{103}) << "d100 36 gives one";
  EXPECT_EQ(shieldIds(ceres), std::vector<int>{3}) << "d100 61 gives one";
}



TEST(UniverseGeneration, GivesEveryNameOnePlanetNumberedFromOne)
{
  WorldFixture fixture(numberedPlanetNames(30));
  World world = generatedWorld(5);
  ASSERT_EQ(world.planets.size(), 30u);
  std::set<std::string> names;
  for(std::size_t k = 0; k < world.planets.size(); ++k) {
    EXPECT_EQ(world.planets[k].getId(), static_cast<int>(k + 1));
    names.insert(world.planets[k].getName());
  }
  EXPECT_EQ(names.size(), 30u);
  EXPECT_TRUE(world.planetNames.empty());
  // Drawn in random order, not the table's.
  EXPECT_NE(world.planets[0].getName(), "Planet 1");
}



TEST(UniverseGeneration, KeepsEveryPlanetWithinItsRanges)
{
  WorldFixture fixture(numberedPlanetNames(40));
  for(std::uint32_t seed : {2u, 3u, 11u}) {
    SCOPED_TRACE(seed);
    World world = generatedWorld(seed);
    for(const Planet& planet : world.planets) {
      SCOPED_TRACE(planet.getName());
      // The bounds are the two ends of the EKS formula, for the draws 0 and 32767.
      EXPECT_GE(planet.getEks(), 0.001f);
      EXPECT_LE(planet.getEks(), 5.5f);
      EXPECT_GE(planet.getPlanetSize(), 1.0f);
      EXPECT_LE(planet.getPlanetSize(), 10.0f);
      EXPECT_GT(planet.getCurrentPop(), 0);
      EXPECT_LE(planet.belts.size(), 10u);
      // Factions that force a disposition always have it.
      if(planet.getAffiliation() == "Earth Alliance") {
        EXPECT_EQ(planet.getDisposition(), "Allied");
      }
      if(planet.getAffiliation() == "Sluikan Imperium" || planet.getAffiliation() == "Juslorth Empire") {
        EXPECT_EQ(planet.getDisposition(), "Hostile");
      }
      // Poorer planets afford only the first installations.
      int kinds = 3 * (std::min(static_cast<int>(planet.getEks()), 5) + 1);
      for(int id : defenseIds(planet)) {
        EXPECT_GE(id, 101);
        EXPECT_LE(id, 100 + kinds);
      }
      for(int id : shieldIds(planet)) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, kinds);
      }
      for(std::size_t b = 0; b < planet.belts.size(); ++b) {
        static const char* numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
        // Belts are numbered in list order, so the second belt of Planet 4 is "Planet 4 Asteroid
        // Belt II".
        EXPECT_EQ(planet.belts[b].getName(), planet.getName() + " Asteroid Belt " + numerals[b]);
      }
    }
  }
}



TEST(UniverseGeneration, SameSeedMakesTheSameUniverse)
{
  WorldFixture fixture(numberedPlanetNames(10));
  World first = generatedWorld(77);
  // generatedWorld seeds anew, so this run starts from the same point and not where the first one
  // stopped.
  World second = generatedWorld(77);
  ASSERT_EQ(first.planets.size(), second.planets.size());
  for(std::size_t k = 0; k < first.planets.size(); ++k) {
    EXPECT_EQ(first.planets[k].getName(), second.planets[k].getName());
    EXPECT_EQ(first.planets[k].getCurrentPop(), second.planets[k].getCurrentPop());
    EXPECT_EQ(first.planets[k].belts.size(), second.planets[k].belts.size());
  }
}



TEST(UniverseGeneration, WithoutPlanetNamesMakesNoPlanet)
{
  WorldFixture fixture(std::vector<std::string>{});
  // Planets are made from names alone, so an empty table has to end in an empty world, not in
  // planets without a name.
  World world = generatedWorld(1);
  EXPECT_TRUE(world.planets.empty());
}



TEST(UniverseGeneration, CountsDefensesAndShieldsAtTheBandEdges)
{
  struct Case {
    float eks;
    int d100;
    int defenses, shields;
  };
  // Rows sit on both sides of a step: below EKS 1, a 35 gives no defense and a 36 one, and an 86
  // gives one shield and an 87 two. Pairs such as 0.999 and 1.0 do the same for the EKS bands.
  const Case cases[] = {
    {0.001f, 1, 0, 0}, {0.999f, 35, 0, 0}, {0.5f, 36, 1, 0}, {0.5f, 60, 1, 0}, {0.5f, 61, 2, 1},
    {0.5f, 86, 3, 1}, {0.5f, 87, 3, 2}, {0.5f, 99, 6, 2}, {0.5f, 100, 6, 2},
    {1.0f, 28, 0, 0}, {1.0f, 52, 1, 0}, {1.0f, 53, 1, 1}, {1.999f, 97, 6, 2},
    {2.0f, 35, 1, 0}, {2.0f, 36, 1, 1}, {2.5f, 88, 4, 3},
    {3.0f, 20, 0, 0}, {3.0f, 21, 1, 0}, {3.5f, 99, 7, 3},
    {4.0f, 96, 7, 4}, {4.999f, 89, 5, 4}, {4.999f, 18, 0, 0},
    {5.0f, 12, 0, 0}, {5.0f, 98, 8, 4}, {5.5f, 100, 8, 4}, {5.5f, 18, 1, 0}, {5.5f, 19, 1, 1},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "EKS " << c.eks << ", d100 " << c.d100);
    EXPECT_EQ(World::rollDefenseCount(c.eks, c.d100), c.defenses);
    EXPECT_EQ(World::rollShieldCount(c.eks, c.d100), c.shields);
  }
}



TEST(UniverseGeneration, DrawsSizesInsideOrOutsideTheBandsRange)
{
  // spanLow to spanHigh is all that the band can give, low to high the usual range within it.
  // bInside tells which part of the span J asks for.
  struct Case {
    float eks;
    int j;
    float spanLow, spanHigh, low, high;
    bool bInside;
  };
  // J 449 and 450 fall on different sides of the choice below EKS 1, and likewise from 4.95 up.
  // EKS 4.9 still has the span 7.0 to 8.4, while 4.95 already has 8.0 to 10.0.
  const Case cases[] = {
    {0.9f, 449, 1.0f, 2.5f, 1.2f, 1.8f, true},
    {0.95f, 450, 1.0f, 2.5f, 1.2f, 1.8f, false},
    {1.5f, 625, 1.9f, 3.0f, 2.0f, 2.3f, false},
    {2.5f, 626, 2.4f, 5.3f, 2.8f, 4.1f, true},
    {3.5f, 1, 4.2f, 7.7f, 4.8f, 6.9f, true},
    {4.9f, 500, 7.0f, 8.4f, 7.5f, 7.9f, false},
    {4.9f, 1000, 7.0f, 8.4f, 7.5f, 7.9f, true},
    {4.95f, 449, 8.0f, 10.0f, 8.8f, 9.7f, true},
    {5.5f, 450, 8.0f, 10.0f, 8.8f, 9.7f, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "EKS " << c.eks << ", J " << c.j);
    // Sizes are redrawn until they suit J, so many seeds are tried to reach both first hits and
    // redraws.
    for(std::uint32_t seed = 1; seed <= 20; ++seed) {
      kdSrand(seed);
      float size = World::rollPlanetSize(c.eks, c.j);
      EXPECT_GE(size, c.spanLow);
      EXPECT_LE(size, c.spanHigh);
      // An outside size must still lie within the span: for EKS 4.9 that leaves 7.0 up to 7.5 and
      // above 7.9 up to 8.4.
      EXPECT_EQ(size >= c.low && size <= c.high, c.bInside) << size;
    }
  }
}

}
