/*
 * Prints the two text menus and hands back the number the player picks, with 1 as the fallback.
 */
#include "game/MainMenu.h"

#include "ui/Menu.h"

#include <iostream>



int chooseMainMenuOption(Menu& menu)
{
  std::cout << "||===========================||\n"
    << "||KESTREVALDINE V0.5A Build 4||\n"
    << "||===========================||\n";
  printOptions({"New Game", "Continue Game", "Quit"});
  return menu.readChoiceInRange("> ", 1, 3, 1);
}



int chooseGameMenuOption(Menu& menu)
{
  printOption(1, "Show planets within 50LY");
  printOption(2, "Show stations within 200LY");
  printOption(3, "Seach for ships");
  printOption(4, "Ship Status");
  printOption(6, "Save Game");
  printOption(8, "Quit");
  // The printed numbers skip 5 and 7, so a range check would accept both.
  return menu.readChoice("> ", [](int n) { return n == 1 || n == 2 || n == 3 || n == 4 || n == 6 || n == 8; }, 1);
}
