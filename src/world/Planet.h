#pragma once

// A planet of the universe: its identity and faction, rating, size and
// population, the defenses and shields that guard it in a planetary battle,
// and the asteroid belts around it. The world holds every planet; the planet
// list of a trip holds copies.

#include "world/AsteroidBelt.h"
#include "world/PlanetaryDefense.h"
#include "world/PlanetaryShield.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Planet {
public:
  Planet() = default;
  Planet(int id, const std::string& name, const std::string& disposition,
    const std::string& affiliation, const std::string& race);

  std::string getName() const { return Name; }
  std::string getDisposition() const { return Disposition; }
  std::string getAffiliation() const { return Affiliation; }
  std::string getRace() const { return Race; }
  int getId() const { return ID; }
  float getEks() const { return EKS; }
  float getPlanetSize() const { return Planet_Size; }
  std::int64_t getCurrentPop() const { return Current_Pop; }
  std::int64_t getMaxPop() const { return Max_Pop; }
  bool isDestroyed() const { return Is_Destroyed; }

  // "set" / "add" / "sub" in 64-bit arithmetic; any other word changes nothing.
  void modifyCurrentPop(std::int64_t amount, const std::string& op);
  void modifyMaxPop(std::int64_t amount, const std::string& op);

  // The population as a short text: "12.3457 M", "1 K"; below 1000 (and past
  // 16 digits) "0" and two blanks.
  std::string formatCurrentPop() const;
  std::string formatMaxPop() const;

  // Adds a defense made from Equipment_Data row defenseId when bDefense is
  // set, otherwise a shield from row shieldId when bShield is set.
  void addInstallation(bool bDefense, int defenseId, bool bShield, int shieldId);

  // The plunder of a beaten planet, one draw per resource in the order Xarn,
  // Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium,
  // Nuclear Waste, from the band of the EKS: band k covers k <= EKS < k + 1,
  // an EKS below 0 draws from the first band and 5 and above from the last.
  // Each amount replaces the one in amounts.
  void rollPlunder(std::array<std::int32_t, 9>& amounts) const;

  // Gives a new planet 0 to 10 random belts, each filled with asteroids.
  void generateBelts();
  // Adds a belt: a restored one silently and empty, a new one announced and
  // filled with random asteroids.
  void addAsteroidBelt(int cap, bool bRestored, const std::string& name, float size);

public:
  std::vector<PlanetaryDefense> defenses;
  std::vector<PlanetaryShield> shields;
  std::vector<AsteroidBelt> belts;
  int ID = 0;                    // index in the world's planets + 1
  std::string Name;
  std::string Disposition;       // "Allied", "Neutral", "Hostile" or empty
  std::string Affiliation;       // the owning faction
  std::string Race;
  float EKS = 0;                 // rating, 0.001 to 5.5
  float Planet_Size = 0;         // 1.0 to 10.0
  std::int64_t Current_Pop = 0;
  std::int64_t Max_Pop = 0;      // the population at generation
  bool Player_Owned = false;
  bool Is_Destroyed = false;     // the planet list skips destroyed planets
  std::string battleStatus;
  int encounterLevel = 0;        // level of a trip's encounter roll (planet list only)
};

extern const std::array<std::string, 10> gRomanNumerals;  // "I" to "X", for belt names
