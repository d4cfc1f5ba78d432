/*
 * Runs the console dialogue of a ship's move: one shared chooser serves the battle and belt menus,
 * and one shared printer serves ship and asteroid targets. Nothing here changes a position or
 * spends kilometres; the caller acts on the returned direction, which is also left in menu.choice.
 */
#include "ships/MovementScreens.h"

#include "data/Messages.h"
#include "platform/Console.h"
#include "ships/Ship.h"
#include "ui/Menu.h"

#include <iostream>
#include <string>

namespace {
// Both direction menus: they differ only in their spacing and the way back.
int chooseMoveDirection(Menu& menu, int km, int headingBreaks, const std::string& wayBack, int answerBreaks)
{
  std::cout << "Sir, we have " << km
    << " Kilometers left to move before the engines need to be recharged.  Which direction do you want to go?";
  std::cout << std::string(static_cast<std::size_t>(headingBreaks), '\n');
  printOptions({"Up ", "Forward", "Backward", "Left", "Right", "Down", wayBack});
  std::cout << "> ";
  // The result is held until the line ends are out, so a bad answer gets the same spacing as a
  // good one.
  const bool isNumber = console::readInt(menu.choice);
  std::cout << std::string(static_cast<std::size_t>(answerBreaks), '\n');
  // Text that is no number and a number outside the menu, such as 0 or 8, end alike as the way
  // back, so callers receive only MoveDirection values.
  if(!isNumber || menu.choice < MOVE_UP || menu.choice > MOVE_BACK) {
    printMsg(msg::INVALID_CHOICE);
    menu.choice = MOVE_BACK;
  }
  return menu.choice;
}



void showPositions(const Position& own, const Position& target)
{
  std::cout << "Your position: " << own.x << ", " << own.y << ", " << own.z << "\n";
  std::cout << "Target's position: " << target.x << ", " << target.y << ", " << target.z << "\n";
  std::cout << "Current distance to target: " << distanceBetween(own, target) << "\n";
}
}



int chooseBattleMoveDirection(Menu& menu, int km)
{
  return chooseMoveDirection(menu, km, 1, "Return to Battle", 0);
}



int chooseBeltMoveDirection(Menu& menu, int km)
{
  return chooseMoveDirection(menu, km, 2, "Return to menu", 2);
}



void showDistanceToShip(const Ship& own, const Ship& target)
{
  showPositions(own.position, target.position);
}



void showDistanceToAsteroid(const Ship& own, const Position& asteroid)
{
  showPositions(own.position, asteroid);
}
