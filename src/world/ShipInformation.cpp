// The ship pages of the information database. The five hardpoint kinds share
// one page layout and one weapon block; only the lines about distance differ.

#include "world/ShipInformation.h"

#include "platform/Console.h"
#include "ships/Ship.h"
#include "ui/Menu.h"
#include "ui/NumberText.h"

#include <iostream>
#include <vector>

namespace {
// A layer's share of its maximum, in percent; a ship without a maximum (a
// blank one) shows 0 rather than a division by zero.
void printStrength(const char* label, float points, float maximum)
{
  std::cout << label << percentText(points, maximum) << "% (" << points << " / " << maximum << ")\n";
}



// "min(optimum min)-max(optimum max)", as the laser, railgun and heavy pages write a span.
void printSpan(const InstalledWeapon& weapon)
{
  std::cout << weapon.minRange << "(" << weapon.optimumMin << ")-" << weapon.maxRange << "("
    << weapon.optimumMax << ")";
}



void printSpanRange(const WeaponSlot& slot)
{
  std::cout << "Range:\t\t\t\t\t";
  printSpan(slot.weapon);
  std::cout << " KM\n";
}



void printMissileRange(const WeaponSlot& slot)
{
  std::cout << "Range:\t\t\t\t\t" << slot.weapon.maxRange << " KM\n";
}



void printBombWeight(const BombHold& hold)
{
  std::cout << "Weight:\t\t\t\t\t" << hold.weight << "\n";
}



void printHeavySpans(const WeaponSlot& slot)
{
  std::cout << "Damage Intensity:\t\t\t";
  printSpan(slot.weapon);
  std::cout << "\nRange:\t\t\t\t\t";
  printSpan(slot.weapon);
  std::cout << "\n";
}



// One kind's page: the count line, the heading and a block per armed
// hardpoint, then the pause that ends the page.
template <class Slot, class DistanceLines>
void showKindPage(int used, const char* words, int count, const char* heading,
  const std::vector<Slot>& slots, DistanceLines distanceLines)
{
  std::cout << used << words << count << " used.\n\n" << heading << "\n";
  for(const Slot& slot : slots) {
    const InstalledWeapon& weapon = slot.weapon;
    if(!weapon.isArmed())
      continue;
    std::cout << "Name:\t\t\t\t\t" << weapon.getName() << "\n";
    std::cout << "Damage:\t\t\t\t\t" << weapon.damageMin << "-" << weapon.damageMax << "\n";
    distanceLines(slot);
    std::cout << "Damage Type:\t\t\t\t" << weapon.getDamageType() << "\n";
    std::cout << "Class:\t\t\t\t\t" << weapon.getRequiredShipClass() << "\n";
    std::cout << "Technology Level:\t\t\t" << weapon.techLevel << "\n\n";
  }
  clearScreen(true);
}
}



void showShipInformation(const Ship& ship)
{
  std::cout << "Player Ship Information:\n";
  std::cout << "Name:\t\t\t\t" << ship.getName() << "\n";
  std::cout << "Class:\t\t\t\t" << ship.getClass() << "\n";
  printStrength("Shield Strength:\t\t", ship.SPoints, ship.MSPoints);
  printStrength("Armor Strength:\t\t\t", ship.APoints, ship.MAPoints);
  printStrength("Hull Strength:\t\t\t", ship.HPoints, ship.MHPoints);
}



void showDetailedShipInformation(const Ship& ship)
{
  showShipInformation(ship);
  std::cout << "Movement Initiative:\t\t" << ship.MInit << "\n\n";
  console::pause();
  std::cout << "Weapon Information: \n";
  showKindPage(ship.ULB, " laser banks used out of ", ship.LB, "Installed laser weapons:",
    ship.laserBanks, printSpanRange);
  showKindPage(ship.UMT, " missile turrets used out of ", ship.MT, "Installed missile weapons:",
    ship.missileTurrets, printMissileRange);
  showKindPage(ship.UBH, " bomb holds used out of ", ship.BH, "Installed bomb weapons:",
    ship.bombHolds, printBombWeight);
  showKindPage(ship.URM, " railgun mounts used out of ", ship.RM, "Installed railgun weapons:",
    ship.railgunMounts, printSpanRange);
  showKindPage(ship.UHWB, " heavy weapons bays used out of ", ship.HWB, "Installed heavy weapons weapons:",
    ship.heavyWeaponsBays, printHeavySpans);
}
