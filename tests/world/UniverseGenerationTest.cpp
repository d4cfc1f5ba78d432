#include "world/World.h"

#include "platform/Random.h"
#include "world/WorldFixture.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

World generatedWorld(std::uint32_t seed)
{
  ConsoleCapture console;
  World world;
  kdSrand(seed);
  world.loadPlanetNames();
  world.generatePlanets();
  return world;
}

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



// The expected values were worked out by hand (in single precision) from the
// generator's first numbers for each seed, independently of this code.
TEST(UniverseGeneration, MakesThePlanetWorkedOutByHandForTwoSeeds)
{
  struct Case {
    std::uint32_t seed;
    std::string disposition, affiliation, race;
    float eks, size;
    std::int64_t population;
    std::vector<int> defenses, shields;
    std::size_t belts;
    float firstBeltSize;
    const char* why;
  };
  const Case cases[] = {
    {1, "Hostile", "Prokl Unity", "Prokl", 2.94038987159729f, 2.89801025390625f, 655115968,
      {106, 104, 101, 106}, {3}, 9, 7988138.5f, "a size inside the usual range at the first draw"},
    {99, "Hostile", "Sluikan Imperium", "Sluikan", 4.250235080718994f, 8.017816543579102f, 4694530560,
      {}, {}, 6, 6879776.0f, "an outside size (J 530) found at the fourth draw; a forced disposition"},
  };
  WorldFixture fixture({"Vesta"});
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    World world = generatedWorld(c.seed);
    ASSERT_EQ(world.planets.size(), 1u);
    const Planet& planet = world.planets[0];
    EXPECT_EQ(planet.getId(), 1);
    EXPECT_EQ(planet.getName(), "Vesta");
    EXPECT_EQ(planet.getDisposition(), c.disposition);
    EXPECT_EQ(planet.getAffiliation(), c.affiliation);
    EXPECT_EQ(planet.getRace(), c.race);
    EXPECT_EQ(planet.getEks(), c.eks);
    EXPECT_EQ(planet.getPlanetSize(), c.size);
    EXPECT_EQ(planet.getCurrentPop(), c.population);
    EXPECT_EQ(planet.getMaxPop(), c.population);
    EXPECT_EQ(defenseIds(planet), c.defenses);
    EXPECT_EQ(shieldIds(planet), c.shields);
    ASSERT_EQ(planet.belts.size(), c.belts);
    EXPECT_EQ(planet.belts[0].getSize(), c.firstBeltSize);
    EXPECT_FALSE(planet.isDestroyed());
    EXPECT_TRUE(world.planetNames.empty());
  }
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
        EXPECT_EQ(planet.belts[b].getName(), planet.getName() + " Asteroid Belt " + numerals[b]);
      }
    }
  }
}



TEST(UniverseGeneration, SameSeedMakesTheSameUniverse)
{
  WorldFixture fixture(numberedPlanetNames(10));
  World first = generatedWorld(77);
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
  struct Case {
    float eks;
    int j;
    float spanLow, spanHigh, low, high;
    bool bInside;
  };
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
    for(std::uint32_t seed = 1; seed <= 20; ++seed) {
      kdSrand(seed);
      float size = World::rollPlanetSize(c.eks, c.j);
      EXPECT_GE(size, c.spanLow);
      EXPECT_LE(size, c.spanHigh);
      EXPECT_EQ(size >= c.low && size <= c.high, c.bInside) << size;
    }
  }
}

}
