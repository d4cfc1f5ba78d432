/*
 * Asks which side the item is on; 0 means cancelled or refused.
 */
#include "stations/StorageDesk.h"

#include "data/Messages.h"



int chooseStoredItemLocation(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  return chooseOptionOrCancel(menu, {"Stored item is on station", "Stored item is in your cargohold"});
}
