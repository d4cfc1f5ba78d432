/*
 * Prints the battle menus and returns the chosen number.
 */
#include "combat/BattleMenus.h"

#include "ui/Menu.h"

int chooseShipBattleAction(Menu& menu, int vessels)
{
  const bool canChangeTarget = vessels > 1;
  printOption(1, "Attack Targeted Ship");
  if(canChangeTarget)
    printOption(2, "Change Target");
  printOptions({"Check Ship Status", "Check Current Target Status", "Move the Ship", "Retreat"}, 3);
  return menu.readChoice("> ", [canChangeTarget](int n) {
    // With one vessel, 2 is refused but 3 to 6 keep their numbers, so callers can use the same
    // values either way.
    return n >= 1 && n <= 6 && (n != 2 || canChangeTarget);
  }, 1);
}



int chooseFireMode(Menu& menu)
{
  return chooseOption(menu, {"Fire all weapons", "Fire weapon spread", "Fire weapon system", "Fire specific weapons"}, "> ");
}
