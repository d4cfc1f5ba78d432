/*
 * Offers the captain's choices for each planetary battle phase; the place of a text in its list is
 * the number the caller gets back, so reordering a list changes what the caller does.
 */
#include "combat/PlanetBattleMenus.h"

#include "ui/Menu.h"

#include <string>
#include <vector>

int chooseShieldBattleAction(Menu& menu)
{
  return chooseOption(menu, {"Attack Shield", "Check Ship Status", "Check Current Target Status", "Retreat"}, "> ");
}



int chooseDefenseBattleAction(Menu& menu, int defenses)
{
  bool canChange = defenses > 1;
  printOption(1, "Attack Targeted Defense");
  if(canChange)
    printOption(2, "Change Target");
  printOptions({"Check Ship Status", "Check Current Target Status", "Retreat"}, 3);
  // Option numbers stay put when "Change Target" is hidden: with one defense the list shows 1, 3,
  // 4 and 5, and an answer of 2 is refused.
  return menu.readChoice("> ", [canChange](int n) { return n >= 1 && n <= 5 && (n != 2 || canChange); }, 1);
}



int choosePlanetAssaultAction(Menu& menu)
{
  return chooseOption(menu, {"Planetary Information", "Launch bombs", "Retreat"}, "> ");
}



int chooseBombMode(Menu& menu)
{
  return chooseOption(menu, {"Fire all bombs", "Fire weapon spread", "Fire specific weapon system", "Fire specific weapons"}, "> ");
}
