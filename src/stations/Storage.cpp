/*
 * Moves goods between gPlayer.cargoHold and station.storage, and hands whole ships to
 * processShipStorage. Each goods move takes the same path: pick a stack by index, copy it, ask for
 * a quantity, test the space, add to the destination and then reduce the source. That order
 * matters, because a cancel or a refused space test must leave the goods where they were.
 */
#include "stations/Storage.h"

#include "data/Messages.h"
#include "pilots/Player.h"
#include "stations/CargoSpace.h"
#include "stations/MarketSales.h"
#include "stations/ShipExchange.h"
#include "stations/StorageDesk.h"
#include "stations/StoredGoods.h"
#include "ui/Menu.h"
#include "world/Station.h"

#include <algorithm>
#include <iostream>

namespace {
// The goods list of the storage or the hold, under message 1 and 2036;
// emptyText (when not empty) says there is nothing to list, and is then
// all the list prints.
int pickGoods(Menu& menu, const std::vector<InventoryItem>& items, const std::string& emptyText = "")
{
  // Without a listed stack there is nothing to choose, so the heading is left out and emptyText
  // can stand alone.
  if(std::any_of(items.begin(), items.end(), isListedGoods))
    printMsg(msg::CHOOSE_ONE);
  return pickStack(menu, storage::gDataStore, items, isListedGoods, emptyText);
}

// Whether quantity units of space unit each fit into the hold.
bool fitsInHold(int quantity, float unit)
{
  // The total is brought up to date before it is read. With 70 used and an MCSpace of 100, 12
  // units of 2.5 need 30 and just fit, since an exact fill is allowed; 13 do not.
  gPlayer.recomputeCargoUsed();
  return static_cast<float>(quantity) * unit + gPlayer.cargoUsed <= gPlayer.MCSpace;
}
}



void storeAtStation(Menu& menu, Station& station)
{
  int kind = chooseTransferKind(menu);
  if(kind == 0)
    std::cout << "Ending storage processing...\n";
  else if(kind == 1) {
    if(!processShipStorage(menu, station, 0, false, false))
      std::cout << "Storage process failed...\n";
  }
  else {
    // The answer names where the item is now, so the move goes the other way: 1 fills the hold, 2
    // fills the storage.
    int place = chooseStoredItemLocation(menu);
    if(place == 1)
      retrieveItemToCargoHold(menu, station);
    else if(place == 2)
      transferCargoToStation(menu, station);
    else
      std::cout << "Ending storage proceedures.\n";
  }
}



int chooseTransferKind(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  return chooseOptionOrCancel(menu, {"Move a ship", "Move a non-ship item"});
}



bool retrieveItemToCargoHold(Menu& menu, Station& station)
{
  int index = pickGoods(menu, station.storage);
  if(index == -1) {
    std::cout << "Either no items found or operation was canceled.\n";
    return false;
  }
  // A copy, so the values used below do not depend on the element while the stacks change.
  const InventoryItem stack = station.storage[static_cast<std::size_t>(index)];
  int quantity = askStackQuantity(menu, stack.amount);
  if(!fitsInHold(quantity, stack.isg2)) {
    std::cout << "You do not have enough room in your ship cargohold to store that many items\n";
    std::cout << "Canceling storage operation...\n";
    return false;
  }
  bool merged = false;
  // Looks for a held stack to merge with. The type must match as well as the iid, because ids come
  // from several tables and one number can name different goods. The search ends with the first
  // successful merge; if modifyCargoStack returns false it goes on.
  for(std::size_t k = 0; k < gPlayer.cargoHold.size() && !merged; ++k) {
    const InventoryItem& held = gPlayer.cargoHold[k];
    if(!held.bIsShip && held.iid == stack.iid && held.type == stack.type)
      merged = gPlayer.modifyCargoStack(static_cast<int>(k), quantity, false, "add", "");
  }
  // Reached with merged false, this opens a new stack. When that fails too, the return comes
  // before the removal, so the storage keeps its goods.
  if(!merged && !gPlayer.addCargoStack(stack.iid, quantity, false, stack.type, "", stack.isg2))
    return false;
  removeItemQuantity(station.storage, index, quantity);
  return true;
}



void transferCargoToStation(Menu& menu, Station& station)
{
  int index = pickGoods(menu, gPlayer.cargoHold);
  if(index == -1) {
    std::cout << "Either no items found or operation was canceled.\n";
    return;
  }
  const InventoryItem stack = gPlayer.cargoHold[static_cast<std::size_t>(index)];
  // Each round asks for the quantity anew, so after buying space the player may name another
  // amount, which is tested again. The loop ends when the goods are stored or no space is bought.
  for(;;) {
    int quantity = askStackQuantity(menu, stack.amount);
    // The space for the whole quantity, which is also what buyStorageSpace is asked for: 4 units
    // of 2.5 need 10.
    float space = static_cast<float>(quantity) * stack.isg2;
    if(station.fitsInStorage(space)) {
      station.stackStoredGoods(stack.iid, quantity, stack.type, stack.isg2);
      gPlayer.modifyCargoStack(index, quantity, false, "sub", "");
      // The move is done without a question, so say that it was.
      std::cout << "Your selected item(s) were successfully transfered to the station.\n";
      return;
    }
    if(!buyStorageSpace(station, space)) {
      std::cout << "Since you do not have enough room sto store these items, canceling the storage operation...\n";
      return;
    }
  }
}



void retrieveFromStorage(Menu& menu, Station& station)
{
  if(station.storage.empty()) {
    std::cout << "You do not have anything stored on this station.\n";
    return;
  }
  int choice = chooseItemOrShip(menu);
  if(choice == 0) {
    std::cout << "Ending the retrieval process...\n";
    return;
  }
  if(choice == 2) {
    printMsg(msg::FEATURE_NOT_AVAILABLE);
    return;
  }
  // Ships and clones are not on this list: storage holding only those has
  // nothing to retrieve here.
  int index = pickGoods(menu, station.storage, "There are no items to retrieve in your station inventory.");
  // Pauses before clearing, so the empty-storage text or the notice of a refused answer can be
  // read first.
  clearScreen(true);
  if(index == -1) {
    std::cout << "Ending the retrieval process...\n";
    return;
  }
  const InventoryItem stack = station.storage[static_cast<std::size_t>(index)];
  int quantity = askStackQuantity(menu, stack.amount);
  // Asked before the space test, so a player who says yes can still be refused for lack of room.
  if(!confirmStore(menu, quantity, stack.iid, stack.type)) {
    std::cout << "Ending the retrieval process...\n";
    return;
  }
  if(!fitsInHold(quantity, stack.isg2)) {
    std::cout << "Not enough space on ship for cargo.  Ending the retrieval process...\n";
    return;
  }
  // The storage is reduced only when the hold reports that it took the goods; on false the stack
  // stays as it was.
  if(gPlayer.storeInCargoHold(stack.iid, quantity, false, stack.type)) {
    removeItemQuantity(station.storage, index, quantity);
    std::cout << "Your selected item(s) were successfully transfered to your ship.\n";
  }
  else
    std::cout << "Item transfer to ship failed.  Ending the retrieval process...\n";
}



bool confirmStore(Menu& menu, int quantity, int iid, const std::string& type)
{
  // Takes both iid and type, since the type decides which table the name is read from.
  std::cout << "Are you sure you want to store " << quantity << " of "
            << lookUpGoods(storage::gDataStore, iid, type).name << "?\n";
  // Any character other than Y or y counts as no, and the retrieval then ends with nothing moved.
  bool bYes = menu.readYesNo("(Y/y)es|(N/n)o\n>");
  std::cout << "\n\n";
  clearScreen(true);
  return bYes;
}
