/*
 * Rolls for a ship first, then repeats the orbit menu until a planet battle or leaving supplies
 * the result text that the game loop acts on.
 */
#include "game/PlanetOrbit.h"

#include "combat/PlanetBattle.h"
#include "combat/ShipBattle.h"
#include "data/Messages.h"
#include "ui/Menu.h"
#include "world/AsteroidMining.h"
#include "world/Encounter.h"
#include "world/PlanetHail.h"
#include "world/PlanetInformation.h"
#include "world/World.h"

#include <iostream>



int choosePlanetOption(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  printOptions({"Hail the planet", "Search for astroid belts", "View planet information", "Attack planet", "Leave"});
  int choice = menu.readChoiceInRange(">", 1, 5, 1);
  std::cout << "\n";
  return choice;
}



std::string orbitPlanet(World& world, int planetIndex, int encounterLevel)
{
  // The index is not checked here, so the caller must pass a valid one, as travelToPlanet does;
  // the reference also needs world.planets not to be resized during the orbit.
  Planet& planet = world.planets[static_cast<std::size_t>(planetIndex)];
  if(rollEncounter(encounterLevel))
    return runShipBattle(&planet, world);

  std::string result;
  bool done = false;
  while(!done) {
    // Overwrites the slot number travelToPlanet stored here, which it has already used by now.
    world.lastChoice = choosePlanetOption(world::gMenu);
    switch(world.lastChoice) {
      case 1:
        hailPlanet(world, planet);
        break;
      case 2:
        visitAsteroidBelt(world, planet);
        break;
      case 3:
        showPlanetaryInformation(world::gMenu, planet, false, 0, false, 0, true);
        break;
      case 4:
        // A planet with no one left on it has nothing more to give.
        if(planet.getCurrentPop() <= 0) {
          std::cout << planet.getName() << " has no population left to attack.\n";
          // Leaves the switch with done still false, so the menu comes back.
          break;
        }
        result = runPlanetBattle(planet, world);
        done = true;
        break;
      default:
        // Matches neither "Destroyed" nor "Used Clone", so the game loop goes on to its menu.
        result = "No Battle";
        done = true;
        break;
    }
  }
  return result;
}
