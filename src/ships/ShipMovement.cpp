// How ships move in a battle and in an asteroid belt: the player's move,
// spent in amounts on the direction menus, and the AI's one-km step.

#include "ships/Ship.h"

#include "data/Messages.h"
#include "platform/Console.h"
#include "platform/Random.h"
#include "ships/MovementScreens.h"
#include "ui/Menu.h"

#include <functional>
#include <iostream>

namespace {
// The axis and sign each direction of the menus changes.
void moveAlong(Position& position, int direction, int amount)
{
  switch(direction) {
    case MOVE_UP: position.z += amount; break;
    case MOVE_FORWARD: position.y += amount; break;
    case MOVE_BACKWARD: position.y -= amount; break;
    case MOVE_LEFT: position.x -= amount; break;
    case MOVE_RIGHT: position.x += amount; break;
    case MOVE_DOWN: position.z -= amount; break;
    default: break;
  }
}



// Asks the km to go until the answer is 0 to km; a token that is no number
// is refused like an amount out of range.
int readMoveAmount(int km)
{
  int amount = 0;
  for(;;) {
    printMsg(msg::HOW_MANY_KM);
    std::cout << "> ";
    if(console::readInt(amount) && amount >= 0 && amount <= km)
      return amount;
    printMsg(msg::DISTANCE_NOT_POSSIBLE);
  }
}



// The player's move: until the km are spent or he turns back, show where
// the target is, ask a direction and an amount, and go. The loop runs while
// km are left rather than until they reach exactly 0, so a ship with no km
// to spend asks nothing instead of refusing every amount for ever.
void spendMoveKm(Ship& ship, const std::function<void()>& showDistance,
  const std::function<int(Menu&, int)>& chooseDirection)
{
  int km = ship.MInit;
  bool turnedBack = false;
  while(km > 0) {
    showDistance();
    const int direction = chooseDirection(ships::gMenu, km);
    if(direction == MOVE_BACK) {
      printMsg(msg::MOVE_ENDED);
      turnedBack = true;
      break;
    }
    const int amount = readMoveAmount(km);
    printMsg(msg::COURSE_SET);
    moveAlong(ship.position, direction, amount);
    km -= amount;
  }
  if(!turnedBack)
    printMsg(msg::ENGINES_SPENT);
  std::cout << "\n";
}



// One coordinate a step of 1 towards or away from the target's; equal
// coordinates give no step.
void stepOnAxis(int& own, int target, bool towards)
{
  if(own == target)
    return;
  const int sideOfTarget = own < target ? 1 : -1;
  own += towards ? sideOfTarget : -sideOfTarget;
}
}



void Ship::moveInBattle(const Ship& target)
{
  spendMoveKm(*this, [this, &target] { showDistanceToShip(*this, target); }, chooseBattleMoveDirection);
}



void Ship::moveNearAsteroid(const Position& asteroid)
{
  spendMoveKm(*this, [this, &asteroid] { showDistanceToAsteroid(*this, asteroid); }, chooseBeltMoveDirection);
}



void Ship::aiManeuver(const Ship& first, const Ship& second, bool useSecond)
{
  const int r4 = kdRand() % 10 + 1;
  const int r5 = kdRand() % 20 + 1;
  const Position& target = (useSecond ? second : first).position;
  const float d = distanceBetween(position, target);
  const int axis = kdRand() % 3 + 1;

  if(d == 8.0f)
    return;
  bool towards = d < 8.0f;
  if(d > 8.0f && d <= 13.0f)
    towards = !(r4 >= 1 && r4 <= 3 && r5 >= 12 && r5 <= 18);
  if(axis == 1)
    stepOnAxis(position.x, target.x, towards);
  else if(axis == 2)
    stepOnAxis(position.y, target.y, towards);
  else
    stepOnAxis(position.z, target.z, towards);
}
