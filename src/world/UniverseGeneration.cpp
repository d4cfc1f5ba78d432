// Universe generation: one planet for every name of Planet_Names, each with a
// random disposition, faction, EKS rating, size, population, defenses,
// shields and asteroid belts. Every number comes from kdRand() in a fixed
// order, in single precision where the game's arithmetic is, so one seed
// makes the same universe on every machine.

#include "world/World.h"

#include "data/ReferenceBatch.h"
#include "platform/Random.h"
#include "world/Faction.h"

#include <array>
#include <cstdint>

namespace {
// The six EKS bands of the installation tables: below 1, below 2, ... below
// 5, and 5 and above.
int eksBand(float eks)
{
  if(eks < 1.0f)
    return 0;
  if(eks < 2.0f)
    return 1;
  if(eks < 3.0f)
    return 2;
  if(eks < 4.0f)
    return 3;
  if(eks < 5.0f)
    return 4;
  return 5;
}

// The count is the first column whose upper d100 bound the roll does not
// exceed; a row ends with 100.
template <std::size_t Columns>
int countFromTable(const std::array<std::array<int, Columns>, 6>& table, float eks, int d100)
{
  const std::array<int, Columns>& row = table[static_cast<std::size_t>(eksBand(eks))];
  for(std::size_t count = 0; count < Columns; ++count)
    if(row[count] != 0 && d100 <= row[count])
      return static_cast<int>(count);
  return 0;
}

// Upper d100 bounds of 0, 1, 2, ... defenses per band (0: no such column).
const std::array<std::array<int, 9>, 6> defenseCounts{{
  {35, 60, 78, 87, 94, 98, 100, 0, 0},
  {28, 55, 71, 82, 90, 96, 100, 0, 0},
  {28, 56, 70, 82, 91, 96, 100, 0, 0},
  {20, 46, 68, 80, 89, 95, 98, 100, 0},
  {18, 35, 55, 68, 80, 89, 95, 100, 0},
  {12, 28, 48, 62, 74, 85, 92, 97, 100},
}};

const std::array<std::array<int, 5>, 6> shieldCounts{{
  {60, 86, 100, 0, 0},
  {52, 84, 100, 0, 0},
  {35, 68, 87, 100, 0},
  {27, 64, 84, 100, 0},
  {20, 48, 74, 88, 100},
  {18, 36, 65, 84, 100},
}};

// How many kinds of defense and shield a band's planets may have: the
// richer the planet, the better the installations it can afford.
int installationKinds(float eks)
{
  return 3 * (eksBand(eks) + 1);
}

// A size roll: K = rand() / divisor + base, accepted inside [low, high].
struct SizeBand {
  float divisor;
  float base;
  float low;
  float high;
};

const SizeBand& sizeBand(float eks)
{
  static const std::array<SizeBand, 6> bands{{
    {21844.666f, 1.0f, 1.2f, 1.8f},
    {29788.182f, 1.9f, 2.0f, 2.3f},
    {11298.965f, 2.4f, 2.8f, 4.1f},
    {9362.0f, 4.2f, 4.8f, 6.9f},
    {23405.006f, 7.0f, 7.5f, 7.9f},
    {16383.5f, 8.0f, 8.8f, 9.7f},
  }};
  if(eks < 1.0f)
    return bands[0];
  if(eks < 2.0f)
    return bands[1];
  if(eks < 3.0f)
    return bands[2];
  if(eks < 4.0f)
    return bands[3];
  if(eks <= 4.9f)
    return bands[4];
  return bands[5];
}
}



void World::loadPlanetNames()
{
  world::gDataStore.collectPlanetNames(planetNames);
}



void World::generatePlanets()
{
  // Thousands of reads and no answer: one batch.
  ReferenceBatch batch;
  std::string disposition;
  // Numbered on from any planets already there, so IDs stay index + 1.
  for(int n = static_cast<int>(planets.size()) + 1; !planetNames.empty(); ++n) {
    std::size_t i = static_cast<std::size_t>(kdRand() % static_cast<int>(planetNames.size()));
    switch(kdRand() % 4) {
      case 0: disposition = "Allied"; break;
      case 1: disposition = "Neutral"; break;
      case 2: disposition = "Hostile"; break;
      default: break; // keeps the previous planet's disposition
    }
    const Faction& faction = gFactions[static_cast<std::size_t>(kdRand() % 7)];
    if(!faction.forcedDisposition.empty())
      disposition = faction.forcedDisposition;
    planets.emplace_back(n, planetNames[i], disposition, faction.affiliation, faction.race);
    planetNames.erase(planetNames.begin() + static_cast<long>(i));
    Planet& planet = planets.back();

    float e = static_cast<float>(kdRand()) / 5.9587197f + 1.0f;
    int j = kdRand() % 1000 + 1;
    float eks = static_cast<float>(static_cast<double>(e) * 0.001);
    float size = rollPlanetSize(eks, j);
    auto population = static_cast<std::int64_t>(rollPopulationFactor(eks, size));
    planet.EKS = eks;
    planet.Planet_Size = size;
    planet.modifyCurrentPop(population, "set");
    planet.modifyMaxPop(population, "set");

    int defenseCount = rollDefenseCount(eks, kdRand() % 100 + 1);
    int shieldCount = rollShieldCount(eks, kdRand() % 100 + 1);
    if(defenseCount > 0)
      addPlanetDefenses(eks, n - 1, defenseCount);
    if(shieldCount > 0)
      addPlanetShields(eks, n - 1, shieldCount);
    planet.generateBelts();
  }
}



float World::rollPlanetSize(float eks, int j)
{
  const SizeBand& band = sizeBand(eks);
  bool bOutside = j >= 450 && j <= 625;
  while(true) {
    float k = static_cast<float>(kdRand()) / band.divisor + band.base;
    bool bInside = k >= band.low && k <= band.high;
    if(bInside != bOutside)
      return k;
  }
}



float World::rollPopulationFactor(float eks, float size)
{
  int d60 = kdRand() % 60 + 1;
  int d100 = kdRand() % 100 + 1;
  int d260 = kdRand() % 260 + 1;
  return static_cast<float>(d100 * d60 * 8000) * eks * size * static_cast<float>(d260) / 6.0f;
}



int World::rollDefenseCount(float eks, int d100)
{
  return countFromTable(defenseCounts, eks, d100);
}



int World::rollShieldCount(float eks, int d100)
{
  return countFromTable(shieldCounts, eks, d100);
}



void World::addPlanetDefenses(float eks, int planetIndex, int count)
{
  Planet& planet = planets.at(static_cast<std::size_t>(planetIndex));
  for(int d = 0; d < count; ++d)
    planet.addInstallation(true, kdRand() % installationKinds(eks) + 101, false, 0);
}



void World::addPlanetShields(float eks, int planetIndex, int count)
{
  Planet& planet = planets.at(static_cast<std::size_t>(planetIndex));
  for(int s = 0; s < count; ++s)
    planet.addInstallation(false, 0, true, kdRand() % installationKinds(eks) + 1);
}
