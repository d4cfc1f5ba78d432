#include "world/AsteroidBelt.h"

#include "platform/Random.h"

namespace {
// How an asteroid's ore amount follows from the ore's value, by size class:
// factor = rand() / divisor + offset, then the amount is
// (value x factor x 10, scaled) x finalFactor, the scaling in single and the
// final factor in double precision.
struct AsteroidClass {
  float divisor;
  float offset;
  bool bDivide;       // scale by dividing (medium, large) or multiplying (small)
  float scale;
  double finalFactor;
};

const AsteroidClass smallClass{23744.205f, 0.3f, false, 0.25f, 1.12};
const AsteroidClass mediumClass{24823.486f, 0.2f, true, 5.0f, 1.03};
const AsteroidClass largeClass{30339.816f, 0.1f, true, 6.0f, 0.98};

float oreAmount(const AsteroidClass& kind, float oreValue)
{
  float factor = static_cast<float>(kdRand()) / kind.divisor + kind.offset;
  float base = oreValue * factor;
  float part = kind.bDivide ? base * 10.0f / kind.scale : base * 10.0f * kind.scale;
  return static_cast<float>(static_cast<double>(part) * kind.finalFactor);
}

bool samePosition(const Asteroid& a, const Asteroid& b)
{
  return a.XPos == b.XPos && a.YPos == b.YPos && a.ZPos == b.ZPos;
}
}



AsteroidBelt::AsteroidBelt(const std::string& name, bool bFull, float size)
  : BFull(bFull), BSize(size), BName(name)
{
}



AsteroidBelt::AsteroidBelt(const std::string& name, int cap, bool bFull, float size)
  : BFull(bFull), BSize(size), BName(name), asteroidCap(cap)
{
}



void AsteroidBelt::generateAsteroids()
{
  float total = 0;
  BFull = false;
  for(int draw = 0; !BFull; ++draw) {
    bool bAdded = false;
    float amount = drawAsteroid(bAdded);
    total += amount;
    if(total > BSize) {
      // The asteroid overfills the belt: drop it and draw again.
      total -= amount;
      if(bAdded)
        asteroids.pop_back();
    }
    else if(static_cast<int>(asteroids.size()) == asteroidCap || total == BSize)
      BFull = true;
    if(asteroids.size() > 1)
      total -= removeNeighbourDuplicates();
    if(draw + 1 >= maxAsteroidDraws)
      BFull = true;
  }
}



void AsteroidBelt::addAsteroid(int oreId, int x, int y, int z, const std::string& aName,
  const std::string& oName, const std::string& aDesc, float size, float amount)
{
  asteroids.emplace_back(aName, oName, aDesc, oreId, size, amount, x, y, z);
}



float AsteroidBelt::drawAsteroid(bool& bAdded)
{
  float sizeRoll = static_cast<float>(kdRand()) / 668.7143f + 1.0f;
  const AsteroidClass* kind = nullptr;
  if(sizeRoll >= 1.0f && sizeRoll <= 16.5f)
    kind = &smallClass;
  else if(static_cast<double>(sizeRoll) >= 16.6 && sizeRoll <= 33.0f)
    kind = &mediumClass;
  else if(static_cast<double>(sizeRoll) >= 33.1)
    kind = &largeClass;
  if(!kind)
    return 0;

  int oreId = kdRand() % 3 + 31;
  belts::gDataStore.loadTable(oreId, "Ore", "select from");
  const OreRow& ore = DataStore::first(belts::gDataStore.oreRows);
  float amount = oreAmount(*kind, ore.OreValue);

  int z = kdRand() % 46 - 13;
  int y = kdRand() % 30 - 8;
  int x = kdRand() % 41 - 10;
  // An ore without a unit size (a missing row) holds no minable units.
  float units = ore.UnitSize > 0 ? amount / ore.UnitSize : 0.0f;
  addAsteroid(oreId, x, y, z, ore.Name, ore.OName, ore.Description, amount, units);
  bAdded = true;
  return amount;
}



float AsteroidBelt::removeNeighbourDuplicates()
{
  // Any run of asteroids at one position shrinks to its first; the size of
  // the list is checked again after every removal.
  float removed = 0;
  std::size_t i = 1;
  while(i < asteroids.size()) {
    if(samePosition(asteroids[i], asteroids[i - 1])) {
      removed += asteroids[i].ASize;
      asteroids.erase(asteroids.begin() + static_cast<long>(i));
    }
    else
      ++i;
  }
  return removed;
}
