/*
 * Checks a planet's population counters, its identity, the building of installations from
 * equipment rows, and the upkeep of single defenses and shields. Amounts change through an
 * operation word ("set", "add" or "sub"), and the tests pin down that an unknown or differently
 * capitalised word leaves the value alone. Most cases work on a bare object; only the building of
 * installations needs the database that WorldFixture provides.
 */
#include "world/Planet.h"

#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Planet, ShowsItsPopulationAsAShortText)
{
  struct Case {
    std::int64_t population;
    std::string text;
    const char* why;
  };
  // The digit count picks the unit, and the number is then scaled and cut to six significant
  // digits. For example 12345678 has eight digits, so it becomes 12.345678 million and prints as
  // "12.3457 M". Values without a unit print as "0" and two spaces, whatever they hold.
  const Case cases[] = {
    {0, "0  ", "one digit: no unit"},
    {999, "0  ", "three digits: no unit"},
    {1000, "1 K", "four digits: thousands"},
    {999999, "999.999 K", "six digits: still thousands"},
    {1000000, "1 M", "seven digits: millions"},
    {12345678, "12.3457 M", "six significant digits, whatever the console's format"},
    {123456789012, "123.457 B", "twelve digits: billions"},
    {1234567890123, "1.23457 T", "thirteen digits: trillions"},
    {9999999999999999, "10000 T", "sixteen digits: still trillions"},
    {10000000000000000, "0  ", "seventeen digits: no unit"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Planet planet;
    planet.modifyCurrentPop(c.population, "set");
    planet.modifyMaxPop(c.population, "set");
    EXPECT_EQ(planet.formatCurrentPop(), c.text);
    EXPECT_EQ(planet.formatMaxPop(), c.text);
  }
}



TEST(Planet, ChangesItsPopulationIn64Bits)
{
  Planet planet;
  // 4294967295 is the largest unsigned 32-bit value, so adding 1 would wrap to 0 in a narrower
  // type.
  planet.modifyCurrentPop(4294967295, "set");
  planet.modifyCurrentPop(1, "add");
  EXPECT_EQ(planet.getCurrentPop(), 4294967296);
  // Taking 4294967297 from 4294967296 gives -1: the count is signed and is not held at zero.
  planet.modifyCurrentPop(4294967297, "sub");
  EXPECT_EQ(planet.getCurrentPop(), -1);
  // Operation words are case sensitive, so "Set" changes nothing and -1 stays.
  planet.modifyCurrentPop(5, "Set");
  EXPECT_EQ(planet.getCurrentPop(), -1);
  planet.modifyMaxPop(7, "add");
  planet.modifyMaxPop(3, "times");
  EXPECT_EQ(planet.getMaxPop(), 7);
}



TEST(Planet, KeepsItsIdentityFromConstruction)
{
  Planet planet(4, "Vesta", "Neutral", "Adent Council", "Adent");
  EXPECT_EQ(planet.getId(), 4);
  EXPECT_EQ(planet.getName(), "Vesta");
  EXPECT_EQ(planet.getDisposition(), "Neutral");
  EXPECT_EQ(planet.getAffiliation(), "Adent Council");
  EXPECT_EQ(planet.getRace(), "Adent");
  EXPECT_FALSE(planet.isDestroyed());
  EXPECT_FALSE(planet.Player_Owned);
  EXPECT_EQ(planet.getCurrentPop(), 0);
  EXPECT_TRUE(planet.defenses.empty() && planet.shields.empty() && planet.belts.empty());
}



TEST(Planet, BuildsDefensesAndShieldsFromEquipmentRows)
{
  WorldFixture fixture({"Vesta"});
  Planet planet;
  // With both flags false nothing is built, and the IDs passed along do not matter.
  planet.addInstallation(false, 0, false, 0);
  EXPECT_TRUE(planet.defenses.empty());
  EXPECT_TRUE(planet.shields.empty());

  // Both flags are true here, and the defense takes precedence. The shield with ID 7 is built only
  // by the later call whose defense flag is false.
  planet.addInstallation(true, 104, true, 7);
  ASSERT_EQ(planet.defenses.size(), 1u);
  EXPECT_TRUE(planet.shields.empty()) << "a defense is added instead of a shield, not with it";
  const PlanetaryDefense& defense = planet.defenses[0];
  EXPECT_EQ(defense.getEquipmentId(), 104);
  EXPECT_EQ(defense.getName(), "Defense 104");
  EXPECT_EQ(defense.getDamageType(), "piercing1");
  EXPECT_EQ(defense.technologyLevel, 4);
  // The expected numbers follow the equipment ID, so a wrong row would show: 104 gives an
  // integrity of 1040 and a reward of 312, three times the ID.
  EXPECT_FLOAT_EQ(defense.integrity, 1040.0f);
  EXPECT_FLOAT_EQ(defense.maxIntegrity, 1040.0f);
  EXPECT_EQ(defense.minDamage, 4) << "4.9 truncated";
  EXPECT_EQ(defense.maxDamage, 9) << "9.5 truncated";
  EXPECT_EQ(defense.cexpReward, 312);
  EXPECT_EQ(defense.getState(), "");

  planet.addInstallation(false, 0, true, 7);
  ASSERT_EQ(planet.shields.size(), 1u);
  const PlanetaryShield& shield = planet.shields[0];
  EXPECT_EQ(shield.getId(), 7);
  EXPECT_EQ(shield.getName(), "Shield 7");
  EXPECT_EQ(shield.technologyLevel, 7);
  EXPECT_FLOAT_EQ(shield.strength, 700.0f);
  EXPECT_FLOAT_EQ(shield.maxStrength, 700.0f);
  EXPECT_FLOAT_EQ(shield.regenerationRate, 17.5f);
  EXPECT_FALSE(shield.bDisabled);
}



TEST(PlanetaryDefense, SetsIntegrityAndMaximumTogether)
{
  PlanetaryDefense defense;
  // "set" writes the current value and the maximum, while "sub" and "add" touch the current value
  // alone: 50 - 20 + 5 leaves 35 of 50.
  defense.modifyIntegrity(50, "set");
  defense.modifyIntegrity(20, "sub");
  EXPECT_FLOAT_EQ(defense.integrity, 30);
  EXPECT_FLOAT_EQ(defense.maxIntegrity, 50);
  defense.modifyIntegrity(5, "add");
  defense.modifyIntegrity(99, "drop");
  EXPECT_FLOAT_EQ(defense.integrity, 35);
  defense.modifyIntegrity(0, "set");
  EXPECT_FLOAT_EQ(defense.integrity, 0);
  EXPECT_FLOAT_EQ(defense.maxIntegrity, 0);
}



TEST(PlanetaryDefense, PurgesOnlyEffectsThatRanOut)
{
  PlanetaryDefense defense;
  EXPECT_EQ(defense.purgeExpiredEffects(), 0);
  // A and B have run out side by side, which catches a loop that skips an entry after erasing one.
  // The returned 2 matches the effects still there, C and E, which keep their order.
  defense.statusEffects = {StatusEffect(0, "A", 1), StatusEffect(0, "B", 1), StatusEffect(3, "C", 1),
    StatusEffect(0, "D", 1), StatusEffect(1, "E", 1)};
  EXPECT_EQ(defense.purgeExpiredEffects(), 2);
  ASSERT_EQ(defense.statusEffects.size(), 2u);
  EXPECT_EQ(defense.statusEffects[0].getName(), "C");
  EXPECT_EQ(defense.statusEffects[1].getName(), "E");
}



TEST(PlanetaryShield, ChangesItsStrengthByOperationWord)
{
  PlanetaryShield shield;
  shield.modifyStrength(100, "set");
  shield.modifyStrength(30, "sub");
  shield.modifyStrength(5, "add");
  // The capitalised word is ignored, so the result stays 100 - 30 + 5 = 75.
  shield.modifyStrength(1000, "SET");
  EXPECT_FLOAT_EQ(shield.strength, 75);
}

}
