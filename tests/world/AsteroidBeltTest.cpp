/*
 * Checks how asteroid belts are named, filled, restored and changed. The random tests call kdSrand
 * before generating, so that a seed repeats the same draws, and then hold the belt against limits
 * worked out from the ore rows that WorldFixture provides. Two tests pass the fixture SQL that
 * changes or deletes those rows to reach the edge cases. Generation has to end with isFull() true
 * even when it kept few asteroids or none, so the flag and the asteroid list are checked
 * separately.
 */
#include "world/AsteroidBelt.h"

#include "platform/Random.h"
#include "world/Planet.h"
#include "world/WorldFixture.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

float totalSize(const AsteroidBelt& belt)
{
  float total = 0;
  for(const Asteroid& asteroid : belt.asteroids)
    total += asteroid.getSize();
  return total;
}

// Compares each asteroid only with the one before it; two asteroids further apart in the list may
// share a place. The loop starts at 1, so a belt with one asteroid or none passes.
void expectNoNeighbourAtTheSamePlace(const AsteroidBelt& belt)
{
  for(std::size_t i = 1; i < belt.asteroids.size(); ++i) {
    const Asteroid& a = belt.asteroids[i - 1];
    const Asteroid& b = belt.asteroids[i];
    EXPECT_FALSE(a.getX() == b.getX() && a.getY() == b.getY() && a.getZ() == b.getZ()) << "asteroid " << i;
  }
}



TEST(AsteroidBelt, NamesANewPlanetsBeltsWithRomanNumeralsInOrder)
{
  WorldFixture fixture({"Vesta"});
  for(std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ConsoleCapture console;
    Planet planet(1, "Vesta", "Allied", "Earth Alliance", "Human");
    kdSrand(seed);
    planet.generateBelts();
    // An ASSERT, because the loop below uses the belt number as an index into ten numerals.
    ASSERT_LE(planet.belts.size(), 10u);
    static const char* numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    std::string expected;
    for(std::size_t b = 0; b < planet.belts.size(); ++b) {
      std::string name = std::string("Vesta Asteroid Belt ") + numerals[b];
      EXPECT_EQ(planet.belts[b].getName(), name);
      EXPECT_TRUE(planet.belts[b].isFull());
      EXPECT_GE(planet.belts[b].getSize(), 23000.0f * 3);
      // The text grows belt by belt, so the comparison after the loop also checks that the
      // announcements come in belt order. A planet that got no belts must print nothing.
      expected += "MSG2047 " + name + "\nMSG2048\n\n";
    }
    EXPECT_EQ(console.output(), expected) << "each new belt is announced, then reported charted";
  }
}



TEST(AsteroidBelt, NumeralsRunFromOneToTen)
{
  ASSERT_EQ(gRomanNumerals.size(), 10u);
  EXPECT_EQ(gRomanNumerals.front(), "I");
  EXPECT_EQ(gRomanNumerals[3], "IV");
  EXPECT_EQ(gRomanNumerals[8], "IX");
  EXPECT_EQ(gRomanNumerals.back(), "X");
}



TEST(AsteroidBelt, RestoresABeltFullEmptyAndSilently)
{
  ConsoleCapture console;
  Planet planet;
  planet.addAsteroidBelt(0, true, "Vesta Asteroid Belt I", 1234.5f);
  ASSERT_EQ(planet.belts.size(), 1u);
  EXPECT_TRUE(planet.belts[0].isFull());
  // Full does not mean that the list has entries: a restored belt is marked full at once and its
  // asteroids are added separately.
  EXPECT_TRUE(planet.belts[0].asteroids.empty());
  EXPECT_FLOAT_EQ(planet.belts[0].getSize(), 1234.5f);
  EXPECT_EQ(console.output(), "");
}



TEST(AsteroidBelt, PlacesOresInsideTheBeltsBounds)
{
  WorldFixture fixture({"Vesta"});
  for(std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    kdSrand(seed);
    // The size limit is far out of reach here: fifteen asteroids of at most 4.71 * 120 = 565.2
    // come to 8478, well under 1e6. It is the cap of 15 that bounds the belt.
    AsteroidBelt belt("Belt", 15, false, 1e6f);
    belt.generateAsteroids();
    EXPECT_TRUE(belt.isFull());
    EXPECT_GE(belt.asteroids.size(), 1u);
    EXPECT_LE(belt.asteroids.size(), 15u);
    EXPECT_LE(totalSize(belt), belt.getSize());
    expectNoNeighbourAtTheSamePlace(belt);
    for(const Asteroid& asteroid : belt.asteroids) {
      EXPECT_GE(asteroid.getX(), -10); EXPECT_LE(asteroid.getX(), 30);
      EXPECT_GE(asteroid.getY(), -8); EXPECT_LE(asteroid.getY(), 21);
      EXPECT_GE(asteroid.getZ(), -13); EXPECT_LE(asteroid.getZ(), 32);
      // These two are ASSERTs because the id minus 31 is the index into the three-entry arrays
      // below: ids 31 to 33 become 0 to 2.
      ASSERT_GE(asteroid.getOreId(), 31);
      ASSERT_LE(asteroid.getOreId(), 33);
      // The fixture's ores: value 40, 80, 120 and unit size 2, 4, 5.
      static const float values[] = {40, 80, 120};
      static const float unitSizes[] = {2, 4, 5};
      float value = values[asteroid.getOreId() - 31];
      // The size range scales with the ore's value: ore 32 has value 80, so its asteroids measure
      // from 12 to 376.8.
      EXPECT_GE(asteroid.getSize(), 0.15f * value);
      EXPECT_LE(asteroid.getSize(), 4.71f * value);
      // The amount follows from the size: an asteroid of ore 33 with size 20 and unit size 5 holds
      // 4 units.
      EXPECT_FLOAT_EQ(asteroid.getOreAmount(), asteroid.getSize() / unitSizes[asteroid.getOreId() - 31]);
    }
  }
}



TEST(AsteroidBelt, CopiesTheOreRowIntoEachAsteroid)
{
  WorldFixture fixture({"Vesta"});
  kdSrand(3);
  AsteroidBelt belt("Belt", 10, false, 1e6f);
  belt.generateAsteroids();
  for(const Asteroid& asteroid : belt.asteroids) {
    static const char* names[] = {"Carbonaceous Asteroid", "Silicate Asteroid", "Metallic Asteroid"};
    static const char* ores[] = {"Lithium Ore", "Uranium Ore", "Platinum Ore"};
    static const char* descriptions[] = {"Dark rock", "Stony rock", "Iron and nickel"};
    // One index serves all three arrays, so a name, ore or description taken from another ore's
    // row shows up as a mismatch.
    int k = asteroid.getOreId() - 31;
    EXPECT_EQ(asteroid.getName(), names[k]);
    EXPECT_EQ(asteroid.getOName(), ores[k]);
    EXPECT_EQ(asteroid.getDescription(), descriptions[k]);
  }
}



// Seeds found by working the draws out by hand: the asteroid that reaches the
// cap lands where the one before it is, so the belt is full with one less.
TEST(AsteroidBelt, DropsAnAsteroidAtTheSamePlaceAsTheOneBefore)
{
  struct Case {
    std::uint32_t seed;
    int cap;
    std::size_t left;
    int x, y, z;  // the last asteroid kept
  };
  const Case cases[] = {{32008, 2, 1, -9, 14, -13}, {215680, 3, 2, -10, 11, -11}};
  WorldFixture fixture({"Vesta"});
  for(const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    kdSrand(c.seed);
    AsteroidBelt belt("Belt", c.cap, false, 1e6f);
    belt.generateAsteroids();
    EXPECT_TRUE(belt.isFull());
    // Has to stop the test on a mismatch, since calling back() on an empty vector is undefined.
    ASSERT_EQ(belt.asteroids.size(), c.left);
    EXPECT_EQ(belt.asteroids.back().getX(), c.x);
    EXPECT_EQ(belt.asteroids.back().getY(), c.y);
    EXPECT_EQ(belt.asteroids.back().getZ(), c.z);
  }
}



// A belt too small for any asteroid used to draw forever: every asteroid
// overfilled it and was dropped, so neither the cap nor the size was reached.
TEST(AsteroidBelt, StopsDrawingWhenNoAsteroidFits)
{
  // With this value even the smallest asteroid, 0.15 * 1e9 = 1.5e8, is far larger than the belt's
  // 23000, so none can be kept.
  WorldFixture fixture({"Vesta"}, "UPDATE Resource_Data SET OreValue = 1e9;");
  kdSrand(1);
  AsteroidBelt belt("Belt", 5, false, 23000.0f);
  belt.generateAsteroids();
  EXPECT_TRUE(belt.isFull());
  EXPECT_TRUE(belt.asteroids.empty());
}



// Without ore rows every asteroid is empty; generation still ends and no
// amount is left undefined by a unit size of 0.
TEST(AsteroidBelt, EndsWithEmptyAsteroidsWhenTheOreRowsAreMissing)
{
  WorldFixture fixture({"Vesta"}, "DELETE FROM Resource_Data;");
  kdSrand(1);
  AsteroidBelt belt("Belt", 4, false, 1e6f);
  belt.generateAsteroids();
  EXPECT_TRUE(belt.isFull());
  EXPECT_LE(belt.asteroids.size(), 4u);
  for(const Asteroid& asteroid : belt.asteroids) {
    EXPECT_EQ(asteroid.getSize(), 0.0f);
    // Dividing a size of 0 by a unit size of 0 would give NaN, which the size check above would
    // not notice.
    EXPECT_FALSE(std::isnan(asteroid.getOreAmount()));
  }
}



TEST(Asteroid, ChangesItsOreAmountWithoutABound)
{
  // The amount starts at 4. Taking off 6 gives -2, adding 3 gives 1, the unknown word "take"
  // changes nothing, and "set" replaces the amount with 9.
  Asteroid asteroid("A", "Ore", "Rock", 31, 10, 4, 1, 2, 3);
  asteroid.modifyOreAmount(6, "sub");
  EXPECT_FLOAT_EQ(asteroid.getOreAmount(), -2);
  asteroid.modifyOreAmount(3, "add");
  asteroid.modifyOreAmount(100, "take");
  EXPECT_FLOAT_EQ(asteroid.getOreAmount(), 1);
  asteroid.modifyOreAmount(9, "set");
  EXPECT_FLOAT_EQ(asteroid.getOreAmount(), 9);
}



TEST(AsteroidBelt, AddsAsteroidsAsGiven)
{
  // This constructor takes the full flag and the size but no cap. The belt is already full, and
  // addAsteroid must still append to it.
  AsteroidBelt belt("Belt", true, 100);
  belt.addAsteroid(32, 1, -2, 3, "Silicate Asteroid", "Uranium Ore", "Stony rock", 12.5f, 3.0f);
  ASSERT_EQ(belt.asteroids.size(), 1u);
  const Asteroid& asteroid = belt.asteroids[0];
  EXPECT_EQ(asteroid.getOreId(), 32);
  EXPECT_EQ(asteroid.getX(), 1);
  EXPECT_EQ(asteroid.getY(), -2);
  EXPECT_EQ(asteroid.getZ(), 3);
  EXPECT_EQ(asteroid.getName(), "Silicate Asteroid");
  EXPECT_EQ(asteroid.getOName(), "Uranium Ore");
  EXPECT_EQ(asteroid.getDescription(), "Stony rock");
  EXPECT_FLOAT_EQ(asteroid.getSize(), 12.5f);
  EXPECT_FLOAT_EQ(asteroid.getOreAmount(), 3.0f);
}

}
