/*
 * Prints pilot status to the console and runs the question loops in which the player picks a
 * vessel or a planetary defense. The status screens share one printed block. Both walks first make
 * sure that something can be targeted, because only an answer ends their loops, and they return an
 * index that the caller has to store.
 */
#include "combat/StatusScreens.h"

#include "combat/BattleState.h"
#include "pilots/Opponent.h"
#include "pilots/Pilot.h"
#include "pilots/Player.h"
#include "ui/Menu.h"
#include "ui/NumberText.h"
#include "world/Planet.h"
#include "world/PlanetInformation.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>

namespace {

// Only a vessel still fighting can be targeted.
bool isTargetable(const Opponent& vessel)
{
  return vessel.getHPoints() > 0 && vessel.getBattleStatus() == "In Battle";
}

// The question closing a walk's entry, with the answer read: true for yes.
bool askTarget(Menu& menu, const char* question)
{
  std::cout << "\n\n" << question << "\n" << "(Y/y)es/(N/n)o\n";
  const bool yes = menu.readYesNo("> ");
  std::cout << "\n\n";
  return yes;
}

}



void printShipStatusBlock(const Pilot& pilot)
{
  const std::string name = pilot.getName();
  // The qualified call is needed to get the ship's name, as plain getName() gives the pilot's.
  const std::string& ship = pilot.Ship::getName();
  std::cout << name << "'s Status\n"
    << name << "'s Rank: " << pilot.rank << "\n"
    << name << "'s Ship: " << ship << "\n"
    << ship << "'s Status: " << (pilot.bEmp ? "Disabled" : "Green") << "\n";
  if(pilot.bEmp)
    std::cout << ship << "'s Downtime: " << pilot.empTurns << "\n";
  std::cout << ship << "'s Shield Strength: " << strengthText(pilot.SPoints, pilot.MSPoints) << "\n";
  std::cout << ship << "'s Armor Strength: " << strengthText(pilot.APoints, pilot.MAPoints) << "\n";
  std::cout << ship << "'s Hull Strength: " << strengthText(pilot.HPoints, pilot.MHPoints) << "\n";
}



void showPlayerShipStatus(Menu&)
{
  printShipStatusBlock(gPlayer);
  clearScreen(true);
}



void showPlayerAndWingmenStatus(Menu&, int count)
{
  printShipStatusBlock(gPlayer);
  // A negative count becomes 0 before the cast, which would otherwise make it huge and show every
  // wingman. With 2 wingmen, 5 shows 2 and -1 shows none.
  const std::size_t members = std::min(gPlayer.wingmen.size(), static_cast<std::size_t>(std::max(count, 0)));
  for(std::size_t k = 0; k < members; ++k)
    printShipStatusBlock(gPlayer.wingmen[k]);
  clearScreen(true);
}



void showTargetStatus(Menu&, const Pilot& pilot)
{
  printShipStatusBlock(pilot);
  clearScreen(true);
}



int pickTargetVessel(Menu& menu, int vessels)
{
  const int listed = static_cast<int>(gOpponent.escorts.size()) + 1;
  const int count = std::clamp(vessels, 0, listed);
  bool anyTargetable = false;
  for(int index = 0; index < count; ++index)
    anyTargetable = anyTargetable || isTargetable(enemyVessel(index));
  // This also catches a count of 0, so the modulo below never divides by zero.
  if(!anyTargetable)
    return gBattleState.playerTarget;

  for(int index = 0; ; index = (index + 1) % count) {
    const Opponent& vessel = enemyVessel(index);
    if(!isTargetable(vessel))
      continue;
    std::cout << "Target " << index + 1 << " of " << listed << "\n";
    printShipStatusBlock(vessel);
    // The last vessel is still asked about, though either answer picks it. With 3 vessels and the
    // third destroyed, declining the first two leads back to the first.
    if(askTarget(menu, "Do you wish to target this vessle?") || index == count - 1)
      return index;
  }
}



int pickTargetDefense(Menu& menu, Planet& planet)
{
  const int count = static_cast<int>(planet.defenses.size());
  const bool anyStanding = std::any_of(planet.defenses.begin(), planet.defenses.end(),
    [](const PlanetaryDefense& defense) { return defense.integrity > 0; });
  // An empty list ends here too, since any_of is then false, which keeps count above 0 in the
  // loop.
  if(!anyStanding)
    return 0;

  for(int index = 0; ; index = (index + 1) % count) {
    const PlanetaryDefense& defense = planet.defenses[static_cast<std::size_t>(index)];
    if(defense.integrity <= 0)
      continue;
    // Numbers follow the full list: with the first of 3 destroyed, the walk opens at "Target 2 of
    // 3".
    std::cout << "Target " << index + 1 << " of " << count << "\n";
    printDefenseHeading(defense);
    if(askTarget(menu, "Do you wish to target this defense?"))
      return index;
  }
}

