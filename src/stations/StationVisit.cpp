/*
 * Runs a visit as a loop: each pass reads one menu number and runs its service on the world's own
 * Station, held by reference, so what one service changes is there for the next. The two storage
 * services are given storage::gMenu, the others that ask something world::gMenu. Choosing DEPART
 * leaves the loop, and only then is world.departStation called, once.
 */
#include "stations/StationVisit.h"

#include "data/Messages.h"
#include "stations/CloneFacility.h"
#include "stations/Market.h"
#include "stations/MarketSales.h"
#include "stations/MissionOffices.h"
#include "stations/RepairDocks.h"
#include "stations/Storage.h"
#include "stations/StorageDesk.h"
#include "ui/Menu.h"
#include "world/Station.h"
#include "world/World.h"

#include <iostream>

namespace {
// The upper bound of the menu's range and the number that ends the visit; it must match the last
// option printed by chooseStationOption.
constexpr int DEPART = 10;

void runEmporium(Menu& menu, Station& station)
{
  // A 0 passes both tests below, so a cancel leads straight back to the station menu.
  int choice = chooseBuyOrSell(menu);
  if(choice == 1)
    runBuyMenu(menu, station);
  else if(choice == 2)
    runSellMenu(menu, station);
}

void runCloneFacility(Menu& menu, Station& station)
{
  int clone = chooseClone(menu);
  if(clone != 0)
    buyClone(menu, station, clone);
}

// Runs service n of the station menu (1 to 9).
void runService(int n, Station& station)
{
  Menu& menu = world::gMenu;
  switch(n) {
    case 1:
      runRepairDocks(menu, station);
      break;
    case 2:
      runEmporium(menu, station);
      break;
    case 4:
      runMissionOffice(menu, Office::BOUNTY);
      break;
    case 5:
      runMissionOffice(menu, Office::EARTH_ALLIANCE);
      break;
    case 6:
      runCloneFacility(menu, station);
      break;
    case 8:
      storeAtStation(storage::gMenu, station);
      break;
    case 9:
      retrieveFromStorage(storage::gMenu, station);
      break;
    default:
      showUnavailableNotice();
      break;
  }
}
}



void visitStation(World& world, int stationIndex)
{
  // at() throws for an index outside the list; a negative one becomes a huge size_t and throws
  // too.
  Station& station = world.stations.at(static_cast<std::size_t>(stationIndex));
  for(;;) {
    int n = chooseStationOption(world::gMenu, station);
    if(n == DEPART)
      break;
    runService(n, station);
  }
  world.departStation(stationIndex, station);
}



int chooseStationOption(Menu& menu, const Station& station)
{
  bool hostile = station.isHostileToEarthAlliance();
  std::cout << "Welcome to " << station.getName() << " Station.\n";
  printMsg(msg::CHOOSE_ONE);
  printOptions({"Repair Docks", "Station Emporium", "Bar", "Bounty Office"});
  // Printed apart from the rest, so that leaving it out does not renumber the others: the next
  // list starts at 6 either way and ends with Depart at 10.
  if(!hostile)
    printOption(5, "Earth Alliance Field Office");
  printOptions({"E-Med Facility", "Casino", "Store an item", "Get an item from storage", "Depart"}, 6);
  std::cout << "\n";
  int n = menu.readChoiceInRange(">", 1, DEPART, 1);
  std::cout << "\n";
  // The range check accepts 5 even when the option was not printed, so it is turned into 1 here;
  // otherwise runService would open the office. Only n changes: menu.choice still holds 5.
  if(n == 5 && hostile) {
    std::cout << "This station is currently enemies with the Earth Alliance.  Defaulting to the first menu option...\n";
    n = 1;
  }
  clearScreen(true);
  return n;
}



int chooseBuyOrSell(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  printMsg(msg::CANCEL_OPTION);
  printOptions({"Buy", "Sell"});
  int choice = menu.readChoiceInRange(">", 0, 2, 0);
  std::cout << "\n";
  clearScreen(true);
  return choice;
}



void showUnavailableNotice()
{
  printMsg(msg::FEATURE_NOT_AVAILABLE);
}
