/*
 * Moves whole ships between the player's hold and a station's storage, and delivers a bought ship
 * either into storage or into service. processShipStorage chooses between these cases. Putting a
 * ship into service settles the storage space first and then works from a copy of the old ship:
 * its weapons and cargo are stored, the player's lists emptied, the new ship's data switched in
 * and the old ship parked. exchangeSpace must count the same things this sequence stores, or the
 * space settled would not match.
 */
#include "stations/ShipExchange.h"

#include "data/DataStore.h"
#include "data/Messages.h"
#include "pilots/Player.h"
#include "ships/SpreadEditor.h"
#include "stations/CargoSpace.h"
#include "stations/StorageDesk.h"
#include "stations/StoredGoods.h"
#include "ui/Menu.h"
#include "world/Station.h"

#include <iostream>

namespace {
// Calls visit on every installed weapon of the ship, lists in the order
// lasers, missile turrets, bomb holds, railgun mounts, heavy weapons bays.
template <class Visit>
void forEachInstalledWeapon(const Ship& ship, Visit visit)
{
  // A generic lambda, so one body serves all five lists even where their slot types differ. Both
  // exchangeSpace and storeInstalledWeapons go through this walk, which keeps the weapons counted
  // and the weapons stored the same.
  auto walk = [&visit](const auto& slots) {
    for(const auto& slot : slots)
      if(slot.weapon.isArmed())
        visit(slot.weapon);
  };
  walk(ship.laserBanks);
  walk(ship.missileTurrets);
  walk(ship.bombHolds);
  walk(ship.railgunMounts);
  walk(ship.heavyWeaponsBays);
}

// A ship stack of the record, as every stored or carried ship is kept.
InventoryItem shipStack(const ShipRecord& record, int iid)
{
  // iid is the ship's Ship_Data ID, taken from the purchase or from the SID of the ship being
  // replaced.
  InventoryItem stack(record, true, iid, 1);
  stack.type = "Ship";
  return stack;
}

// The ship list of the hold or the storage.
int pickShip(Menu& menu, const std::vector<InventoryItem>& items, const std::string& heading,
  const std::string& emptyText)
{
  std::cout << heading << "\n";
  // The index returned counts within items itself, not among the ships shown, so callers apply it
  // directly to the hold or the storage; -1 means no ship was picked.
  return pickStack(menu, storage::gDataStore, items, isShipStack,
    emptyText);
}

// A parked ship into the hold, when it fits.
bool moveShipToHold(Menu& menu, Station& station)
{
  int index = pickStoredShip(menu, station);
  if(index == -1) {
    std::cout << "No ships available or canceled.\n";
    return false;
  }
  // Copied, because the entry is erased from the storage below.
  const InventoryItem stack = station.storage[static_cast<std::size_t>(index)];
  // Refreshed first, since the test that follows depends on it. A ship that fills the hold exactly
  // still fits: with 70 of 100 used, one of 30 passes and one of 31 does not.
  gPlayer.recomputeCargoUsed();
  if(stack.isg2 + gPlayer.cargoUsed > gPlayer.MCSpace) {
    std::cout << "Cannot complete the operation.  Reason: Ship cargohold is full\n";
    return false;
  }
  gPlayer.cargoHold.push_back(stack);
  station.storage.erase(station.storage.begin() + index);
  return true;
}

// A carried ship into the storage, buying space when it does not fit.
bool moveShipToStorage(Menu& menu, Station& station)
{
  int index = pickDockedShip(menu);
  if(index == -1) {
    std::cout << "No ships available or canceled.\n";
    return false;
  }
  const InventoryItem stack = gPlayer.cargoHold[static_cast<std::size_t>(index)];
  // Leaves before either list is touched, so without the space the ship stays in the hold.
  if(!ensureStorageSpace(station, stack.isg2))
    return false;
  station.storage.push_back(stack);
  gPlayer.removeCargoStack(index);
  return true;
}

// The old ship's weapons into the storage, equal weapons in one stack.
void storeInstalledWeapons(Station& station, const Ship& ship)
{
  forEachInstalledWeapon(ship, [&station](const InstalledWeapon& weapon) {
    station.stackStoredGoods(weapon.weaponId, 1, "Weapon", weapon.unitSize);
  });
}

// Takes the bought ship into service.
bool exchangeShips(Station& station, const ShipDataRow& row, int id)
{
  std::cout << "Beginning exchange process.  Note that all equipped weapons and items in your cargo hold will "
               "be stored.  In the event that cargo space becomes an issue, you will be asked to buy more space.\n";
  std::cout << "If you choose not to buy more space your purchase will be refunded\n\n";

  // The space for everything is settled before anything moves, so a refusal returns false with
  // ship, weapons and cargo still in place.
  station.requiredStorageSpace = exchangeSpace(gPlayer);
  if(!ensureStorageSpace(station, station.requiredStorageSpace))
    return false;

  // Copies the Ship part of gPlayer, which the steps below empty and overwrite; the old weapons,
  // cargo, name and SID are read from this copy from here on.
  const Ship oldShip = gPlayer;
  storeInstalledWeapons(station, oldShip);
  for(const InventoryItem& stack : oldShip.cargoHold) {
    // A stack of nothing is dropped rather than stored.
    if(stack.amount > 0)
      station.storage.push_back(stack);
  }
  gPlayer.cargoHold.clear();

  // The weapons are in the storage by now, so the lists are emptied to keep none of them in two
  // places.
  gPlayer.laserBanks.clear();
  gPlayer.missileTurrets.clear();
  gPlayer.bombHolds.clear();
  gPlayer.railgunMounts.clear();
  gPlayer.heavyWeaponsBays.clear();
  gPlayer.ULB = gPlayer.UMT = gPlayer.UBH = gPlayer.URM = gPlayer.UHWB = 0;
  ShipRecord bought;
  bought.setFromShipData(row);
  switchPlayerShip(gPlayer, bought);
  gPlayer.SID = id;
  resetWeaponSpreads(gPlayer);

  ShipRecord parked;
  parked.setFromShipData(oldShip);
  // The old ID has to come from the copy, since gPlayer.SID already names the new ship.
  station.storage.push_back(shipStack(parked, oldShip.SID));
  std::cout << "Purchase complete.  You now fly your new " << row.Name << "; your " << oldShip.Name
            << ", its weapons and your cargo await you in this station's storage.\n";
  std::cout << "Your new ship flies with no weapons, and no station can fit weapons to it.\n";
  return true;
}
}



bool processShipStorage(Menu& menu, Station& station, int id, bool bPurchase, bool bUseShip)
{
  // Without a purchase, id and bUseShip play no part: place 1 brings a parked ship into the hold,
  // 2 parks a carried one, and any other answer returns false with nothing moved.
  if(!bPurchase) {
    std::cout << "Begining the storage process...\n";
    int place = chooseStoredItemLocation(menu);
    if(place == 1)
      return moveShipToHold(menu, station);
    if(place == 2)
      return moveShipToStorage(menu, station);
    return false;
  }

  DataStore& store = storage::gDataStore;
  store.loadTable(id, "Ship_Data", "select from");
  if(store.shipRows.empty())
    return false;
  // A copy, so a later load into the shared store cannot change the row while the exchange still
  // needs it.
  const ShipDataRow row = store.shipRows.front();
  if(bUseShip)
    return exchangeShips(station, row, id);

  std::cout << "Storing your purcahse...\n";
  ShipRecord record;
  record.setFromShipData(row);
  station.storage.push_back(shipStack(record, id));
  return true;
}



bool askUseBoughtShip(Menu& menu)
{
  // Said before the choice is made, which is final.
  std::cout << "A bought ship you use flies with no weapons, and no station can fit weapons to it.\n";
  printMsg(msg::CHOOSE_ONE);
  printOptions({"Use bought ship", "Store bought ship"});
  int choice = menu.readChoiceInRange(">", 1, 2, 2);
  std::cout << "\n";
  return choice == 1;
}



int pickDockedShip(Menu& menu)
{
  return pickShip(menu, gPlayer.cargoHold, "Please choose from the following docked ships: ",
    "There are no ships in your cargo hold.");
}



int pickStoredShip(Menu& menu, Station& station)
{
  return pickShip(menu, station.storage, "Please choose from the following stored ships: ",
    "There are no ships in your inventory.");
}



// Starts from SG2 because the old ship is parked too, then adds each armed weapon's unit size and
// each stack with an amount above 0, the same stacks exchangeShips keeps. An SG2 of 50 with two
// weapons of 2.5 and a stack taking 10 gives 65.
float exchangeSpace(const Ship& ship)
{
  float space = ship.SG2;
  forEachInstalledWeapon(ship, [&space](const InstalledWeapon& weapon) { space += weapon.unitSize; });
  for(const InventoryItem& stack : ship.cargoHold)
    if(stack.amount > 0)
      space += stack.space();
  return space;
}
