/*
 * Sells storage space in fixed units and sees to it that goods fit before they are stored.
 * ensureStorageSpace asks the station whether the goods fit and calls buyStorageSpace until they
 * do or the player gives up. buyStorageSpace hands the station's figures to buyCargoSpace, which
 * holds the dialogue and takes the Xarn. The capacity grows only after that dialogue has returned
 * a positive amount, so charging and enlarging lie in two different functions.
 */
#include "stations/CargoSpace.h"

#include "data/Messages.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "platform/Console.h"
#include "platform/Saturating.h"
#include "stations/StorageDesk.h"
#include "ui/Menu.h"
#include "world/Station.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>

namespace {
// Reads a number of units after ">"; an answer that is no number, below 0
// or above the limit prints message 5 and is asked again.
std::int64_t readUnits(Menu& menu, std::int64_t already)
{
  for(;;) {
    std::cout << ">";
    bool isNumber = console::readInt(menu.choice);
    std::cout << "\n";
    // Units chosen earlier count towards the limit: with 1500 already chosen, 500 more pass and
    // 501 do not. 0 is accepted as well, so a player can answer without buying.
    if(isNumber && menu.choice >= 0 && already + menu.choice <= MAX_CARGO_UNITS)
      return menu.choice;
    printMsg(msg::INVALID_CHOICE);
  }
}
}



float buyCargoSpace(Menu& menu, float used, float capacity, float required)
{
  const float freeSpace = capacity - used;
  const float shortfall = std::fabs(required - freeSpace);
  std::cout << std::fixed << std::setprecision(2);
  std::cout << "You currently have " << used << "sg² of " << capacity
            << "sg² cargohold space used.  You require at least " << shortfall
            << " sg² more cargo space to store your current purchase.\n";
  std::cout << "Cargohold space is sold in 500 sg² increments at 100 Xarn per increment.  Rent for cargohold "
               "space, however, is calculated by 1000 sg² increments at 250 Xarn per 1000 sg² of cargohold "
               "space used (rounded to highest thousand) up to a max of 1,000,000 sg² per customer.\n";
  std::cout << "To learn more about the terms of use of our cargo services please enter '3' into the menu "
               "prompt below.\n\n";
  // Part units round up: a shortfall of 1200 gives 2.4, hence 3 units for 300 Xarn. The saturating
  // cast bounds a quotient too large for an int, whose plain conversion would be undefined.
  const std::int64_t unitsNeeded = saturatingCast<int>(std::ceil(shortfall / static_cast<float>(CARGO_UNIT_SPACE)));
  std::cout << "The total cost for the required space will be " << unitsNeeded * CARGO_UNIT_PRICE << " Xarn.\n";
  std::cout << "How many units of 500 sg² cargohold space do you want to buy?\n";
  std::int64_t units = readUnits(menu, 0);
  // Without a number of units that is both enough and paid for, the screen
  // would ask for ever: a lower number is too little, a higher one too dear.
  const bool anyNumberWorks = unitsNeeded <= MAX_CARGO_UNITS && unitsNeeded * CARGO_UNIT_PRICE <= gPlayer.Xarn;
  const char* const backToTheStoreMenu =
    "You do not have enough space to store the item.  Returning you to the 'store item' menu.\n";

  for(;;) {
    if(static_cast<float>(units * CARGO_UNIT_SPACE) < shortfall) {
      std::cout << "We are sorry, you have not selected enough space.  You have " << freeSpace
                << "sg² of open space.  You require an additional " << required
                << "sg² cargo space to store your item(s).  This means you need to buy at least " << shortfall
                << "sg² of cargohold space.\n";
      if(!anyNumberWorks) {
        std::cout << backToTheStoreMenu;
        return 0;
      }
      std::cout << "Do you want to buy more space?\n";
      printOptions({"Yes", "No"});
      // An answer that is neither 1 nor 2 comes back as 0, matches no branch below and repeats the
      // notice.
      int answer = menu.readChoiceInRange(">", 1, 2, 0);
      std::cout << "\n";
      if(answer == 1) {
        std::cout << "How many more units of 500 sg² cargohold space do you want to buy?\n";
        // Adds to the number chosen so far, whereas the branch for too little Xarn starts over: 2
        // units and then 1 make 3.
        units += readUnits(menu, units);
      }
      else if(answer == 2) {
        std::cout << backToTheStoreMenu;
        return 0;
      }
    }
    else if(units * CARGO_UNIT_PRICE > gPlayer.Xarn) {
      std::cout << "We are sorry, you do not have the required " << units * CARGO_UNIT_PRICE
                << " Xarn required to complete your purchase.";
      if(!anyNumberWorks) {
        std::cout << "\n" << backToTheStoreMenu;
        return 0;
      }
      std::cout << "  Please enter in a lower number of units to purchase.\n\n";
      units = readUnits(menu, 0);
    }
    else {
      std::cout << "Thank you for your purchase.  Have a nice day.\n\n";
      // The one charge of the screen, reached when the units are both enough and affordable. The
      // cast cannot overflow, since 2000 units cost 200,000 Xarn.
      changeXarn(static_cast<int>(units * CARGO_UNIT_PRICE), "sub");
      return static_cast<float>(units * CARGO_UNIT_SPACE);
    }
  }
}



bool buyStorageSpace(Station& station, float required)
{
  // The used space must be current here, because the free space and the shortfall are worked out
  // from it.
  station.updateUsedStorageSpace();
  station.spaceBought =
    buyCargoSpace(storage::gMenu, station.usedStorageSpace, station.maxPlayerStorageSpace, required);
  if(station.spaceBought <= 0)
    return false;
  station.modifyMaxPlayerStorageSpace("add", station.spaceBought);
  return true;
}



bool ensureStorageSpace(Station& station, float required)
{
  // The fit is tested again after each purchase; a refusal ends the loop, but space bought in an
  // earlier round stays.
  while(!station.fitsInStorage(required))
    if(!buyStorageSpace(station, required))
      return false;
  return true;
}
