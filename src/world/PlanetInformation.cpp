/*
 * Prints one status page, for a planet's shield, its defense or the planet itself, and ends it
 * with a pause. One public function picks the page from its flags, checks the index and passes the
 * object to a local printer; the printers change nothing in the planet. The defense heading is a
 * function of its own so that another screen can print it alone.
 */
#include "world/PlanetInformation.h"

#include "ui/Menu.h"
#include "ui/NumberText.h"
#include "world/Planet.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

void showShieldInformation(const PlanetaryShield& shield)
{
  const std::string& name = shield.name;
  std::cout << name << "'s Status\n\n"
    << name << "'s Strength Points: " << strengthText(shield.strength, shield.maxStrength) << "\n"
    << name << "'s Technology Level: " << shield.technologyLevel << "\n"
    << name << "'s Shield Regeneration Rate: " << floatText(shield.regenerationRate) << "\n"
    << name << "'s State: " << (shield.bDisabled ? "Disabled" : "Active") << "\n";
  if(shield.bDisabled)
    std::cout << name << " is disabled for " << shield.disabledTurns << " turns.\n";
}

void showDefenseInformation(const PlanetaryDefense& defense)
{
  printDefenseHeading(defense);
  std::cout << defense.name << "'s Technology Level: " << defense.technologyLevel << "\n"
    << defense.name << "'s State: " << defense.state << "\n";
}

void showPlanetInformation(const Planet& planet)
{
  const std::string& name = planet.Name;
  // The two counts are list sizes, so an entry counts whatever its state, a destroyed defense
  // still in the list included.
  std::cout << name << "'s Status\n\n"
    << name << "'s EKS Rating: " << floatText(planet.EKS) << "\n"
    << name << "'s Size: " << floatText(planet.Planet_Size) << "\n"
    << name << " has " << planet.defenses.size() << " defensive structures\n"
    << name << " has " << planet.shields.size() << " planetary shields\n"
    << name << "'s Population: "
    << strengthText(static_cast<float>(planet.Current_Pop), static_cast<float>(planet.Max_Pop)) << "\n";
}

template <class Entry>
bool isIndexOf(const std::vector<Entry>& list, int index)
{
  // An empty list accepts no index, and -1 already fails the first test; the caller casts the
  // index to std::size_t only after this check.
  return index >= 0 && index < static_cast<int>(list.size());
}

}



void printDefenseHeading(const PlanetaryDefense& defense)
{
  std::cout << defense.name << "'s Status\n\n"
    << defense.name << "'s Structural Integrity: " << strengthText(defense.integrity, defense.maxIntegrity) << "\n";
}



void showPlanetaryInformation(Menu&, const Planet& planet, bool bShield, int shieldIndex,
  bool bDefense, int defenseIndex, bool bPlanet)
{
  // Shield wins over defense and defense over planet when several flags are set. A bad index
  // returns at once, without a pause, and does not fall through to the next flag.
  if(bShield) {
    if(!isIndexOf(planet.shields, shieldIndex))
      return;
    showShieldInformation(planet.shields[static_cast<std::size_t>(shieldIndex)]);
  }
  else if(bDefense) {
    if(!isIndexOf(planet.defenses, defenseIndex))
      return;
    showDefenseInformation(planet.defenses[static_cast<std::size_t>(defenseIndex)]);
  }
  else if(bPlanet)
    showPlanetInformation(planet);
  else
    return;
  clearScreen(true);
}
