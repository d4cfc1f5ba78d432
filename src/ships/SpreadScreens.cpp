// The six screens of the spread editor. They print and read only; the editor
// and the battle act on what they return. Each reads one number after ">"
// and ends with two line ends before any notice of its own.

#include "ships/SpreadEditor.h"

#include "data/Messages.h"
#include "platform/Console.h"
#include "ships/Ship.h"
#include "ui/Menu.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

// The highest slot the slot screens list and accept.
int lastOfferedSlot(int count)
{
  return std::min(count, SPREAD_SLOTS) - 1;
}



// ">", one number into menu.choice, two line ends. False when the token was no number.
bool readAnswer(Menu& menu)
{
  std::cout << ">";
  const bool isNumber = console::readInt(menu.choice);
  std::cout << "\n\n";
  return isNumber;
}



// The answer is a listed slot whose emptiness is as wanted.
bool isListedSlot(const Ship& ship, int count, int slot, bool wantEmpty)
{
  return slot >= 1 && slot <= lastOfferedSlot(count) && (ship.getSpreadSize(slot) == 0) == wantEmpty;
}



// "i) Weapon Spread i" for each listed slot whose emptiness is as wanted.
void listSlots(Menu& menu, const Ship& ship, int count, bool wantEmpty)
{
  for(menu.loopIndex = 1; menu.loopIndex <= lastOfferedSlot(count); ++menu.loopIndex)
    if(isListedSlot(ship, count, menu.loopIndex, wantEmpty))
      printOption(menu.loopIndex, "Weapon Spread " + std::to_string(menu.loopIndex));
}



// The name of the weapon an entry names; the empty hardpoint's for one the ship has not got.
const std::string& weaponNameOf(const Ship& ship, const HardpointEntry& entry)
{
  const WeaponSlot* slot = ship.findHardpoint(entry);
  return slot ? slot->weapon.getName() : EMPTY_WEAPON_NAME;
}



void cancelDeletion()
{
  std::cout << "Canceling deletion...\n\n";
}
}



int chooseSpreadAction(Menu& menu)
{
  std::cout << "Please choose from the following:\n";
  printOptions({"Create a new weapon spread", "Delete a weapon spread", "Edit an existing weapon spread", "Done "});
  if(!readAnswer(menu) || menu.choice < 1 || menu.choice > 4) {
    printMsg(msg::INVALID_CHOICE);
    menu.choice = 1;
  }
  return menu.choice;
}



int chooseSpreadWeaponType(Menu& menu, int ULB, int UMT, int URM, int UHWB)
{
  const std::array<int, 4> counts = {ULB, UMT, URM, UHWB};
  const std::array<const char*, 4> labels = {"Laser", "Missile", "Rail Gun", "Heavy Weapon"};
  std::cout << "Please choose from the following weapon types: \n";
  for(std::size_t i = 0; i < counts.size(); ++i)
    if(counts[i] > 0)
      printOption(static_cast<int>(i) + 1, labels[i]);
  printOption(0, "Done");
  const bool isNumber = readAnswer(menu);
  if(isNumber && menu.choice == 0)
    return 0;
  const bool isKind = isNumber && menu.choice >= 1 && menu.choice <= 4;
  if(isKind && counts[static_cast<std::size_t>(menu.choice - 1)] > 0)
    return menu.choice;
  printMsg(msg::INVALID_CHOICE);
  std::cout << "\n\n";
  // On to the next kind with a count, from the one after the answer; an
  // answer that is no kind starts from the lasers.
  const int start = isKind ? menu.choice : 0;
  for(int step = 0; step < 4; ++step) {
    const int kind = (start + step) % 4 + 1;
    if(counts[static_cast<std::size_t>(kind - 1)] > 0)
      return menu.choice = kind;
  }
  return menu.choice = 0;
}



char confirmSpreadWeapon(Menu& menu, const InstalledWeapon& weapon)
{
  std::cout << "Weapon Name: " << weapon.getName() << "\n"
            << "Weapon Damage Range: " << weapon.damageMin << "-" << weapon.damageMax << "\n"
            << "Weapon Min/Max Range: " << weapon.minRange << "KM - " << weapon.maxRange << "\n"
            << "Weapon Min/Max Optimum Range: " << weapon.optimumMin << "KM - " << weapon.optimumMax << "\n"
            << "Weapon Damage Type: " << weapon.getDamageType() << "\n\n"
            << "Do you want to use this weapon in your weapon spread?\n"
            << "(Y/y)es|(N/n)o\n";
  if(menu.readYesNo(">"))
    return menu.answer;
  std::cout << "\n";
  return 'n';
}



int pickEmptySpread(Menu& menu, const Ship& ship, int count)
{
  std::cout << "Please choose one of the following empty weapon spreads: \n\n";
  listSlots(menu, ship, count, true);
  if(count >= 1)
    printOption(0, "Cancel");
  const bool isNumber = readAnswer(menu);
  if(isNumber && (menu.choice == 0 || isListedSlot(ship, count, menu.choice, true)))
    return menu.choice;
  printMsg(msg::INVALID_CHOICE);
  return 0;
}



int pickSpreadToDelete(Menu& menu, const Ship& ship, int count)
{
  std::cout << "Please choose a spread to clear:\n";
  printOption(0, "Cancel");
  listSlots(menu, ship, count, false);
  const bool isNumber = readAnswer(menu);
  if(isNumber && menu.choice == 0) {
    cancelDeletion();
    return 0;
  }
  if(!isNumber || !isListedSlot(ship, count, menu.choice, false)) {
    printMsg(msg::INVALID_CHOICE);
    cancelDeletion();
    return 0;
  }
  const int slot = menu.choice;
  std::cout << "Are you sure you wish to delete this weapon spread?\n\n"
            << "Weapons in this spread: ";
  for(const HardpointEntry& entry : ship.copySpread(slot))
    std::cout << weaponNameOf(ship, entry) << ", ";
  std::cout << "\n\n(Y/y)es|(N/n)o\n";
  if(menu.readYesNo(">"))
    return slot;
  cancelDeletion();
  return 0;
}



int pickWeaponSpread(Menu& menu, const Ship& ship, int count)
{
  if(!hasNonBombWeapon(ship)) {
    printMsg(msg::NO_SUITABLE_WEAPON);
    return -1;
  }
  if(lastOfferedSlot(count) < 1) {
    printMsg(msg::NO_SPREADS);
    return 0;
  }
  std::cout << "Please choose one of the following weapon spreads: \n\n";
  printOption(0, "Cancel");
  listSlots(menu, ship, count, false);
  const bool isNumber = readAnswer(menu);
  if(isNumber && (menu.choice == 0 || isListedSlot(ship, count, menu.choice, false)))
    return menu.choice;
  printMsg(msg::SPREAD_EMPTY);
  return 0;
}
