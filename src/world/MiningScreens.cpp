/*
 * Prints the screens of a belt stay and turns the number typed into a menu option or an index.
 * Numeric answers go through readAnswer, which leaves the accepted value in menu.choice, while the
 * list loops count in menu.loopIndex, so both fields of the caller's Menu are overwritten. The
 * asteroid lists reach an asteroid through the scan order and return a scan position, not an
 * asteroid index. The belt, the planet and the ship are only read.
 */
#include "world/MiningScreens.h"

#include "data/Messages.h"
#include "platform/Console.h"
#include "platform/Saturating.h"
#include "ships/Ship.h"
#include "ui/Menu.h"
#include "world/Asteroid.h"
#include "world/Planet.h"

#include <iostream>
#include <string>

namespace {
// The answer of every mining screen: ">", one number, two line ends; one
// outside lowest..highest (or no number) prints message 5 and takes fallback;
// a clear that follows (the asteroid details) waits until it was read.
int readAnswer(Menu& menu, int lowest, int highest, int fallback)
{
  std::cout << ">";
  const bool isNumber = console::readInt(menu.choice);
  std::cout << "\n\n";
  if(!isNumber || menu.choice < lowest || menu.choice > highest) {
    printMsg(msg::INVALID_CHOICE);
    console::markNotice();
    menu.choice = fallback;
  }
  return menu.choice;
}



// The lists that start with their cancel line: 0 and an answer off the list
// both give -1, any other answer its entry's index.
int readCancelListAnswer(Menu& menu, int entries)
{
  // The cancel line takes number 0, so entries count from 1: with 3 entries, answer 3 gives index
  // 2, while answer 4 falls back to 0 and gives -1.
  return readAnswer(menu, 0, entries, 0) - 1;
}



void printCancelLine()
{
  std::cout << getMsgText(msg::CANCEL_OPTION) << "\n\n";
}



// The result is the option's place in the list counted from 1, so the order of the strings passed
// in fixes what each number means to the caller.
int chooseMenuOption(Menu& menu, const std::vector<std::string>& options)
{
  printMsg(msg::CHOOSE_ONE);
  printOptions(options);
  return readAnswer(menu, 1, static_cast<int>(options.size()), 1);
}



float distanceTo(const Ship& ship, const Asteroid& asteroid)
{
  return distanceBetween(ship.position, asteroid.getPosition());
}



// The lines the player reads before he decides to target an asteroid.
void showAsteroidDetails(const Asteroid& asteroid, float distance)
{
  std::cout << "Details for " << asteroid.getName() << ": \n\n";
  std::cout << "Distance: " << distance << "KM\n";
  std::cout << "Size: " << asteroid.getSize() << "sg²\n";
  std::cout << "Ore Name: " << asteroid.getOName() << "\n";
  std::cout << "Minable Ore: " << asteroid.getOreAmount() << " units\n\n";
}
}



int pickAsteroidBelt(Menu& menu, const Planet& planet)
{
  printMsg(msg::SCANNING_FOR_BELTS);
  printCancelLine();
  // Without belts the screen ends after the cancel line and reads no answer, so menu.choice keeps
  // its earlier value.
  if(planet.belts.empty())
    return -1;
  for(menu.loopIndex = 1; menu.loopIndex <= static_cast<int>(planet.belts.size()); ++menu.loopIndex)
    printOption(menu.loopIndex, planet.belts[static_cast<std::size_t>(menu.loopIndex - 1)].getName());
  return readCancelListAnswer(menu, static_cast<int>(planet.belts.size()));
}



void showMiningLaserStats(float orePerCycle, int cycle, int distance)
{
  std::cout << "Detected mining laser statistics: \n";
  std::cout << "Mining cycle length: " << cycle << " seconds\n";
  std::cout << "Maximum targeting distance: " << distance << "KM\n";
  std::cout << "Ore mined per cycle: " << orePerCycle << "\n";
  clearScreen(true);
}



int chooseBeltOption(Menu& menu)
{
  return chooseMenuOption(menu, {"Scan nearby asteroids", "Target an asteroid", "Move the ship",
    "Leave asteroid belt"});
}



int chooseMiningOption(Menu& menu)
{
  return chooseMenuOption(menu, {"Mine targeted asteroid", "Stop mining targeted asteroid"});
}



// Ends only with a yes or with -2, as this list has no cancel line; a no prints the list again.
// With a maxDistance of 500, an asteroid at 500.9 km is still listed and one at 501 km is not.
int pickAsteroidToTarget(Menu& menu, const std::vector<Asteroid>& asteroids, const std::vector<int>& scanOrder,
  const Ship& ship, int maxDistance)
{
  const int positions = static_cast<int>(scanOrder.size());
  // Two lookups: with a scan order of 4, 0, 2, position 0 is asteroid 4. Neither lookup checks its
  // range, so the scan order must belong to this same asteroid list.
  const auto asteroidAt = [&](int position) -> const Asteroid& {
    return asteroids[static_cast<std::size_t>(scanOrder[static_cast<std::size_t>(position)])];
  };
  for(;;) {
    printMsg(msg::CHOOSE_ONE);
    bool anyInReach = false;
    for(menu.loopIndex = 0; menu.loopIndex < positions; ++menu.loopIndex) {
      const Asteroid& asteroid = asteroidAt(menu.loopIndex);
      // The reach is compared in whole km, the fraction cut off.
      if(saturatingCast<int>(distanceTo(ship, asteroid)) <= maxDistance) {
        printOption(menu.loopIndex + 1, asteroid.getName());
        anyInReach = true;
      }
    }
    if(!anyInReach) {
      printMsg(msg::NO_ASTEROID_IN_RANGE);
      return -2;
    }
    // At least one asteroid was listed, so the scan order is not empty and the fallback 1 names an
    // existing position. An empty scan order has already left with -2.
    const int picked = readAnswer(menu, 1, positions, 1);
    console::clear();
    const Asteroid& asteroid = asteroidAt(picked - 1);
    showAsteroidDetails(asteroid, distanceTo(ship, asteroid));
    if(menu.readYesNo("Do you wish to target this asteroid?\n(Y/y)es|(N/n)o\n>"))
      return picked - 1;
  }
}



int pickAsteroidToApproach(Menu& menu, const std::vector<int>& scanOrder, const std::vector<Asteroid>& asteroids,
  const Ship& ship)
{
  printMsg(msg::CHOOSE_ASTEROID);
  printCancelLine();
  for(menu.loopIndex = 0; menu.loopIndex < static_cast<int>(scanOrder.size()); ++menu.loopIndex) {
    // No reach test here, so the numbers run without gaps and the player can fly to asteroids the
    // lasers cannot reach yet.
    const Asteroid& asteroid = asteroids[static_cast<std::size_t>(scanOrder[static_cast<std::size_t>(menu.loopIndex)])];
    std::cout << menu.loopIndex + 1 << ") " << asteroid.getName() << " " << distanceTo(ship, asteroid) << "KM"
      << " (X:" << asteroid.getX() << ", Y:" << asteroid.getY() << ", Z:" << asteroid.getZ() << ")\n";
  }
  return readCancelListAnswer(menu, static_cast<int>(scanOrder.size()));
}
