#pragma once

// The screens of a move: where the ship and its target stand, and which way
// to spend the engines' kilometres. The battle move and the asteroid-belt
// move share them; the game calls them with ships::gMenu.

class Menu;
struct Position;
struct Ship;

// The six directions and the way back, as the direction menus number them.
enum MoveDirection {
  MOVE_UP = 1,        // z + amount
  MOVE_FORWARD = 2,   // y + amount
  MOVE_BACKWARD = 3,  // y - amount
  MOVE_LEFT = 4,      // x - amount
  MOVE_RIGHT = 5,     // x + amount
  MOVE_DOWN = 6,      // z - amount
  MOVE_BACK = 7       // back to the battle or the belt menu
};

// The km left, the six directions and "7) Return to Battle", one number
// read into menu.choice. 1 to 7 is returned; any other answer prints
// message 5 and gives 7.
int chooseBattleMoveDirection(Menu& menu, int km);
// The same in an asteroid belt, ending "7) Return to menu", with a blank
// line after the heading and two line ends after the answer.
int chooseBeltMoveDirection(Menu& menu, int km);

// "Your position: ", "Target's position: " and "Current distance to target: "
// (two decimals in the console's fixed format).
void showDistanceToShip(const Ship& own, const Ship& target);
// The same three lines with an asteroid at that position as the target.
void showDistanceToAsteroid(const Ship& own, const Position& asteroid);
