/*
 * Lets the player pick a planet or a station to travel to: the names are listed, the known details
 * of the pick are printed, and the trip is confirmed. Both pickers return -1 when nothing is in
 * range, when the list gives no pick or when the trip is declined. On success their results
 * differ: the planet picker returns an index into the list it was given, the station picker an
 * index into world.stations.
 */
#include "world/TravelLists.h"

#include "pilots/Player.h"
#include "platform/Console.h"
#include "ui/Menu.h"
#include "world/World.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {
std::string twoDecimals(float value)
{
  // A local stream keeps the fixed format and the precision away from std::cout, where they would
  // stay set for later numbers.
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << value;
  return text.str();
}

const Relationship* findRelationship(const Player& player, const std::string& faction)
{
  auto found = std::find_if(player.relationships.begin(), player.relationships.end(),
    [&faction](const Relationship& relation) { return relation.getRecordName() == faction; });
  // The pointer leads into player.relationships, so it is good only until that list changes;
  // nullptr means the faction has not been met.
  return found == player.relationships.end() ? nullptr : &*found;
}

// The player's standing with a faction, or "Unknown" when he has not met it.
void printAffiliation(const Player& player, const std::string& faction, const std::string& statusLabel)
{
  // The faction's name is printed only when a relation exists, so an unmet faction is not
  // revealed.
  if(const Relationship* relation = findRelationship(player, faction)) {
    std::cout << "Affiliation:\t\t" << faction << "\n";
    std::cout << statusLabel << relation->getAffinityName() << "\n";
  }
  else
    std::cout << "Affiliation:\t\tUnknown\n";
}

// The slot names, for the numbered list.
template <class Slot>
std::vector<std::string> slotNames(const std::vector<Slot>& slots)
{
  std::vector<std::string> names;
  for(const Slot& slot : slots)
    names.push_back(slot.getName());
  return names;
}

void printPlanet(const Planet& planet, const Player& player)
{
  std::cout << "Displaying known information:\n";
  std::cout << "Planet Name:\t\t" << planet.getName() << "\n";
  std::cout << "Planet EKS Rating:\t\t" << twoDecimals(planet.getEks()) << "\n";
  std::cout << "Planet Population:\t\t" << planet.formatCurrentPop() << "/" << planet.formatMaxPop() << "\n";
  printAffiliation(player, planet.getAffiliation(), "Relation Status:\t\t");

  std::cout << "Planet Defenses:\n";
  // Structures are numbered from 0, as are the shields below, so the first one reads "Defensive
  // Structure 0".
  for(std::size_t k = 0; k < planet.defenses.size(); ++k) {
    const PlanetaryDefense& defense = planet.defenses[k];
    std::cout << "Defensive Structure " << k << ":\t\t\n";
    std::cout << "Defense Name:\t\t" << defense.getName() << "\n";
    std::cout << "Defense Integrity:\t" << twoDecimals(defense.integrity) << "\n\n";
  }
  if(planet.defenses.empty())
    std::cout << "No defenses detected." << "\n\n";

  std::cout << "Planet Shields:\n";
  for(std::size_t k = 0; k < planet.shields.size(); ++k) {
    const PlanetaryShield& shield = planet.shields[k];
    std::cout << "Planetary Shield " << k << ":\t\t\n";
    std::cout << "Module Name:\t\t" << shield.getName() << "\n";
    std::cout << "Shield Strength:\t" << twoDecimals(shield.strength) << "\n\n";
  }
  if(planet.shields.empty())
    std::cout << "No shields detected." << "\n\n";
}

void printStation(const Station& station, const Player& player)
{
  std::cout << "Displaying known information:\n";
  std::cout << "Station Name:\t\t" << station.getName() << "\n";
  std::cout << "Station Level:\t\t" << station.sLevel << "\n";
  std::cout << "Technology Level:\t" << station.tLevel << "\n";
  printAffiliation(player, station.getAffiliation(), "Relation Status:\t");
  std::cout << "Cost Multiplier:\t" << twoDecimals(station.getCostMultiplier()) << "\n\n";
}

// An empty list: a notice the player can read before the game menu returns.
int nothingInRange(const std::string& notice)
{
  std::cout << notice << "\n";
  console::pause();
  return -1;
}

bool confirmTrip(Menu& menu, const std::string& question)
{
  std::cout << question << "\n";
  std::cout << "(Y/y)es|(N/n)o\n";
  return menu.readYesNo(">");
}
}



int pickPlanetToVisit(Menu& menu, std::vector<Planet> slots, const Player& player)
{
  if(slots.empty())
    return nothingInRange("No planets are within range.");
  std::cout << "Please choose one of the following planets to travel to:\n";
  int i = pickFromList(menu, slotNames(slots), 2);
  if(i < 0)
    return -1;
  // Negative picks have returned above, so the cast cannot turn one into a huge index.
  printPlanet(slots[static_cast<std::size_t>(i)], player);
  return confirmTrip(menu, "Are you sure you wish to travel to this planet?") ? i : -1;
}



int pickStationToVisit(Menu& menu, std::vector<Station> slots, Player& player, World& world)
{
  if(slots.empty())
    return nothingInRange("No stations are within range.");
  std::cout << "Please choose one of the following stations to travel to:\n";
  int i = pickFromList(menu, slotNames(slots), 0);
  if(i < 0)
    return -1;

  // The pick is matched to the world's stations by name, because its place in the list says
  // nothing about its place there: slot 0 may be world station 3, and then 3 is returned.
  std::string name = slots[static_cast<std::size_t>(i)].getName();
  auto found = std::find_if(world.stations.begin(), world.stations.end(),
    [&name](const Station& station) { return station.getName() == name; });
  if(found == world.stations.end()) {
    // The station is created before the trip is confirmed, since its details are printed first;
    // declining does not remove it.
    world.createStation(name, player);
    // The iterator is taken anew because growing the vector can invalidate the old one. This
    // relies on createStation adding the station at the end.
    found = world.stations.end() - 1;
  }
  int j = static_cast<int>(found - world.stations.begin());

  // The details come from the world's entry; the slot serves only for its name.
  printStation(*found, player);
  return confirmTrip(menu, "Are you sure you wish to travel to this station?") ? j : -1;
}
