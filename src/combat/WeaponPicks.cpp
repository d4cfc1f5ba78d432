#include "combat/WeaponPicks.h"

#include "combat/ArmedHardpoints.h"
#include "data/Messages.h"
#include "platform/Console.h"
#include "ships/Ship.h"
#include "ui/Menu.h"

#include <array>
#include <iostream>

namespace {
struct OfferedKind {
  int number;
  const char* kind;
  const char* label;
};

// The kinds the weapon-system mode fires, in the order a refused kind walks on.
const std::array<OfferedKind, 4> SYSTEM_KINDS = {{
  {1, "laser", "Laser"},
  {2, "missile", "Missile"},
  {4, "rail", "Rail Gun"},
  {5, "heavy", "Heavy Weapon"},
}};

void refuse(int message)
{
  printMsg(message);
  std::cout << "\n";
}

// Reads the answer to a screen: false for a token that is no number.
bool readAnswer(Menu& menu)
{
  std::cout << ">";
  bool isNumber = console::readInt(menu.choice);
  std::cout << "\n\n";
  return isNumber;
}

// The list shared by the single-weapon screens: the armed hardpoints of the
// kinds, numbered from 1. Returns the hardpoint index and sets kind, or -1.
int pickArmed(Menu& menu, const Ship& ship, std::initializer_list<const char*> kinds, std::string& kind)
{
  std::cout << "Please choose from the following weapons: \n";
  std::vector<HardpointEntry> armed = armedHardpoints(ship, kinds);
  if(armed.empty()) {
    printMsg(msg::NO_SUITABLE_WEAPON);
    return -1;
  }
  int number = 1;
  for(const HardpointEntry& entry : armed)
    printOption(number++, armedHardpoint(ship, entry.weaponType, entry.hardpointIndex)->weapon.getName());
  bool isNumber = readAnswer(menu);
  if(!isNumber || menu.choice < 1 || menu.choice > static_cast<int>(armed.size())) {
    printMsg(msg::INVALID_CHOICE);
    menu.choice = 1;
  }
  const HardpointEntry& picked = armed[static_cast<std::size_t>(menu.choice - 1)];
  kind = picked.weaponType;
  return picked.hardpointIndex;
}
}



int chooseBattleWeaponType(Menu& menu, const Ship& ship)
{
  std::array<bool, SYSTEM_KINDS.size()> armed{};
  int first = -1;
  for(std::size_t i = 0; i < SYSTEM_KINDS.size(); ++i) {
    armed[i] = !armedHardpoints(ship, {SYSTEM_KINDS[i].kind}).empty();
    if(armed[i] && first < 0)
      first = static_cast<int>(i);
  }
  if(first < 0) {
    printMsg(msg::NO_SUITABLE_WEAPON);
    return -1;
  }

  std::cout << "Please choose from the following weapon types: \n";
  for(std::size_t i = 0; i < SYSTEM_KINDS.size(); ++i)
    if(armed[i])
      printOption(SYSTEM_KINDS[i].number, SYSTEM_KINDS[i].label);
  bool isNumber = readAnswer(menu);

  int at = -1;
  for(std::size_t i = 0; i < SYSTEM_KINDS.size(); ++i)
    if(isNumber && SYSTEM_KINDS[i].number == menu.choice)
      at = static_cast<int>(i);
  if(isNumber && menu.choice == 3) {
    // The bombs cannot be the weapon system against this target.
    refuse(msg::BOMBS_NOT_AT_TARGET);
    at = 0;
  } else if(at < 0) {
    refuse(msg::INVALID_CHOICE);
    at = first;
  }
  // A kind without a weapon passes the pick on to the next kind.
  while(!armed[static_cast<std::size_t>(at)]) {
    refuse(msg::INVALID_CHOICE);
    at = (at + 1) % static_cast<int>(SYSTEM_KINDS.size());
  }
  menu.choice = SYSTEM_KINDS[static_cast<std::size_t>(at)].number;
  return menu.choice;
}



int pickInstalledWeapon(Menu& menu, const Ship& ship, std::string& kind)
{
  return pickArmed(menu, ship, {"laser", "missile", "rail", "heavy"}, kind);
}



int pickBomb(Menu& menu, const Ship& ship, std::string& kind)
{
  return pickArmed(menu, ship, {"bomb"}, kind);
}
