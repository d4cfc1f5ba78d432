#pragma once

// An asteroid belt around a planet: the asteroids the player can mine there.
// A new belt fills itself with random asteroids of the three ores until it
// holds its cap or its size is used up; a restored belt gets its asteroids
// from the save.

#include "data/DataStore.h"
#include "world/Asteroid.h"

#include <string>
#include <vector>

class AsteroidBelt {
public:
  // A restored belt (from a save): full, no asteroids yet.
  AsteroidBelt(const std::string& name, bool bFull, float size);
  // A new belt that will hold at most cap asteroids.
  AsteroidBelt(const std::string& name, int cap, bool bFull, float size);

  // Fills a new belt with random asteroids; ends with the belt full.
  void generateAsteroids();
  void addAsteroid(int oreId, int x, int y, int z, const std::string& aName,
    const std::string& oName, const std::string& aDesc, float size, float amount);

  std::string getName() const { return BName; }
  float getSize() const { return BSize; }
  bool isFull() const { return BFull; }

  // Draws a new belt gives up after, so that ore values too large for the
  // belt's room cannot keep it drawing forever. Normal data fills a belt in
  // a few dozen draws.
  static constexpr int maxAsteroidDraws = 1000;

private:
  // Draws one asteroid into the belt and returns its amount; bAdded stays
  // false when the size roll fell between two classes and nothing was added.
  float drawAsteroid(bool& bAdded);
  // Removes an asteroid at the same position as the one before it; returns
  // the amount removed.
  float removeNeighbourDuplicates();

public:
  std::vector<Asteroid> asteroids;
  bool BFull = false;  // generation has ended
  float BSize = 0;     // the most ore (summed asteroid sizes) it may hold
  std::string BName;   // "<planet> Asteroid Belt <numeral>"
  int asteroidCap = 0; // the most asteroids a new belt gets
};

namespace belts { extern DataStore gDataStore; }  // asteroid generation
