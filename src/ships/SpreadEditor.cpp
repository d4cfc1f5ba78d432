// The player's spread operations and the spread editor's flow; the screens
// it shows are in SpreadScreens.cpp.

#include "ships/SpreadEditor.h"

#include "data/Messages.h"
#include "ships/Ship.h"
#include "ui/Menu.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

// The editor's kinds 1..4 as hardpoint kinds: laser, missile, rail, heavy.
constexpr std::array<int, 4> EDITOR_KINDS = {1, 2, 4, 5};
constexpr int RAIL_KIND = 4;

void printDuplicateNotice(int kind)
{
  if(kind == RAIL_KIND)
    printMsg(msg::RAIL_ALREADY_IN_SPREAD);
  else
    std::cout << "This weapon has already been included in this weapon spread.  Please choose a different weapon.\n";
  std::cout << "\n";
}



bool isInScratchSpread(const Ship& ship, const std::string& kindText, int hardpointIndex)
{
  return std::any_of(ship.scratchSpread.begin(), ship.scratchSpread.end(),
    [&](const HardpointEntry& entry) {
      return entry.weaponType == kindText && entry.hardpointIndex == hardpointIndex;
    });
}



// Offers the armed hardpoints of a kind one by one; the first one accepted
// that is not in the spread yet joins it.
void offerWeaponsOfKind(Menu& menu, Ship& ship, int kind)
{
  const std::string& kindText = hardpointKindText(kind);
  for(const WeaponSlot* slot : ship.hardpointsOf(kind)) {
    if(!slot->weapon.isArmed())
      continue;
    const char answer = confirmSpreadWeapon(menu, slot->weapon);
    if(isInScratchSpread(ship, kindText, slot->hardpointIndex)) {
      printDuplicateNotice(kind);
      continue;
    }
    if(answer == 'Y' || answer == 'y') {
      ship.scratchSpread.push_back(HardpointEntry{slot->hardpointIndex, kindText});
      return;
    }
  }
}



// "0) Done": the spread built so far goes into the slot taken. The number of
// slots offered stays, so the other named spreads stay in sight.
void completeSpread(Ship& ship)
{
  std::cout << "Completing weapon spread creation...\n";
  ship.bSpreadDone = true;
  if(ship.scratchSpread.empty()) {
    ship.spreadInUse = 0;
    return;
  }
  for(const HardpointEntry& entry : ship.scratchSpread)
    ship.appendToSpread(ship.spreadInUse, entry.weaponType, entry.hardpointIndex);
}
}



void setSingleWeaponSpread(Ship& ship, int hardpointIndex, const std::string& weaponType)
{
  ship.clearSpread(TEMPORARY_SPREAD);
  ship.appendToSpread(TEMPORARY_SPREAD, weaponType, hardpointIndex);
  ship.spreadInUse = TEMPORARY_SPREAD;
}



void setWeaponSystemSpread(Ship& ship, int kind)
{
  ship.buildVolleyOfKind(kind);
}



void resetWeaponSpreads(Ship& ship)
{
  for(int slot = 1; slot <= SPREAD_SLOTS; ++slot)
    ship.clearSpread(slot);
  ship.scratchSpread.clear();
  ship.currentEntry = HardpointEntry();
  ship.spreadInUse = 0;
}



void accessWeaponSpreadSystem(Menu& menu, Ship& ship)
{
  createWeaponSpread(menu, ship);
  while(!ship.bSpreadDone) {
    switch(chooseSpreadAction(menu)) {
    case 1:
      createWeaponSpread(menu, ship);
      break;
    case 2:
      if(const int slot = pickSpreadToDelete(menu, ship, ship.Max_Weapon_Spreads); slot != 0)
        ship.clearSpread(slot);
      break;
    case 3:
      // Editing is not offered yet: the pick only shows the spreads.
      pickWeaponSpread(menu, ship, ship.Max_Weapon_Spreads);
      printMsg(msg::FEATURE_NOT_AVAILABLE);
      break;
    default:
      return;
    }
  }
  // A completed spread closes the editor; the player reads that it was made
  // before the docks redraw their menu.
  clearScreen(true);
}



void createWeaponSpread(Menu& menu, Ship& ship)
{
  ship.bSpreadDone = false;
  ship.scratchSpread.clear();
  const int slot = pickEmptySpread(menu, ship, ship.Max_Weapon_Spreads);
  if(slot == 0)
    return;
  ship.spreadInUse = slot;
  if(!hasNonBombWeapon(ship)) {
    printMsg(msg::SPREAD_NEEDS_WEAPON);
    std::cout << "\n";
    return;
  }
  for(;;) {
    const int kind = chooseSpreadWeaponType(menu, ship.ULB, ship.UMT, ship.URM, ship.UHWB);
    if(kind == 0) {
      completeSpread(ship);
      return;
    }
    offerWeaponsOfKind(menu, ship, EDITOR_KINDS[static_cast<std::size_t>(kind - 1)]);
  }
}
