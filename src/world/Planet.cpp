/*
 * Builds and changes the data of one planet: its population figures, its guards, its belts and the
 * loot it yields. Both population figures go through the same two local helpers, so their
 * arithmetic and their text stay alike. Belt generation rolls the figures and hands them to
 * addAsteroidBelt, which appends to the planet's own list and fills the new entry. Plunder only
 * reads the rating and writes into the caller's array.
 */
#include "world/Planet.h"

#include "data/Messages.h"
#include "platform/Random.h"
#include "platform/Saturating.h"

#include <iostream>
#include <sstream>

namespace {
// A technology band of the plunder: from EKS `lowest` up to the next band,
// each amount is (rand() % modulus + base) x factor.
struct PlunderBand {
  float lowest;
  int modulus;
  int base;
  double factor;
};

// Must stay sorted by lowest, since rollPlunder keeps the last band that the rating reaches.
const PlunderBand PLUNDER_BANDS[] = {
  {0.0f, 4491, 10, 0.98},
  {1.0f, 6541, 50, 0.92},
  {2.0f, 7735, 86, 0.85},
  {3.0f, 8841, 110, 0.80},
  {4.0f, 9650, 136, 0.74},
  {5.0f, 14401, 180, 0.68},
};

void modifyPopulation(std::int64_t& population, std::int64_t amount, const std::string& op)
{
  if(op == "set")
    population = amount;
  else if(op == "add")
    population += amount;
  else if(op == "sub")
    population -= amount;
}

// Thousands, millions, billions or trillions, chosen by the number of
// characters the population takes when written out.
std::string formatPopulation(std::int64_t population)
{
  // For 1234567890123456 this is 16, so the T branch gives "1234.57 T": the default stream format
  // keeps six significant digits.
  std::size_t digits = std::to_string(population).size();
  float reciprocal = 0;
  std::string letter = " ";
  if(digits >= 4 && digits <= 6) {
    reciprocal = 1.0f / 1e3f;
    letter = "K";
  }
  else if(digits >= 7 && digits <= 9) {
    reciprocal = 1.0f / 1e6f;
    letter = "M";
  }
  else if(digits >= 10 && digits <= 12) {
    reciprocal = 1.0f / 1e9f;
    letter = "B";
  }
  else if(digits >= 13 && digits <= 16) {
    reciprocal = 1.0f / 1e12f;
    letter = "T";
  }
  float value = static_cast<float>(population) * reciprocal;
  // A stream of its own, so the console's fixed two decimals do not apply.
  std::ostringstream text;
  text << value << " " << letter;
  return text.str();
}
}



Planet::Planet(int id, const std::string& name, const std::string& disposition,
  const std::string& affiliation, const std::string& race)
  : ID(id), Name(name), Disposition(disposition), Affiliation(affiliation), Race(race)
{
}



void Planet::modifyCurrentPop(std::int64_t amount, const std::string& op)
{
  modifyPopulation(Current_Pop, amount, op);
}



void Planet::modifyMaxPop(std::int64_t amount, const std::string& op)
{
  modifyPopulation(Max_Pop, amount, op);
}



std::string Planet::formatCurrentPop() const
{
  return formatPopulation(Current_Pop);
}



std::string Planet::formatMaxPop() const
{
  return formatPopulation(Max_Pop);
}



void Planet::addInstallation(bool bDefense, int defenseId, bool bShield, int shieldId)
{
  if(bDefense) {
    defenses.emplace_back();
    defenses.back().initFromEquipment(defenseId);
  }
  else if(bShield) {
    shields.emplace_back();
    shields.back().initFromEquipment(shieldId);
  }
}



void Planet::generateBelts()
{
  // At most 10, the number of entries in gRomanNumerals, which b - 1 indexes below.
  int count = kdRand() % 11;
  for(int b = 1; b <= count; ++b) {
    int cap = kdRand() % 13 + 3;
    int roll = kdRand();
    // Cap 3 with roll 0 gives 3 x 1000 x 46 x 0.5 = 69000.
    float size = static_cast<float>(cap) * (static_cast<float>(roll) / 0.6687143f + 1000.0f) * 46.0f * 0.5f;
    std::string name = Name + " Asteroid Belt " + gRomanNumerals[b - 1];
    addAsteroidBelt(cap, false, name, size);
  }
}



void Planet::addAsteroidBelt(int cap, bool bRestored, const std::string& name, float size)
{
  // cap goes unused for a restored belt, and returning here keeps generateAsteroids from filling
  // it with new random asteroids.
  if(bRestored) {
    belts.emplace_back(name, true, size);
    return;
  }
  belts.emplace_back(name, cap, false, size);
  std::cout << getMsgText(msg::CHARTING_ASTEROIDS) << " " << name << "\n";
  belts.back().generateAsteroids();
  std::cout << getMsgText(msg::BELT_CHARTED) << "\n\n";
}



void Planet::rollPlunder(std::array<std::int32_t, 9>& amounts) const
{
  const PlunderBand* band = &PLUNDER_BANDS[0];
  // Each band reached replaces the one before: an EKS of 2.5 passes 0, 1 and 2 and ends on the
  // third band, whose draws run from 86 to 7820 before the factor 0.85.
  for(const PlunderBand& candidate : PLUNDER_BANDS)
    if(EKS >= candidate.lowest)
      band = &candidate;
  for(std::int32_t& amount : amounts)
    amount = saturatingCast<std::int32_t>((kdRand() % band->modulus + band->base) * band->factor);
}
