#pragma once

// Moving goods between the ship's hold and a station's storage: the
// "8) Store an item" menu and "9) Get an item from storage". Ships are moved
// by the ship storage (ShipExchange.h); a move that does not fit is refused,
// or, into the storage, offered more space first.

#include <string>

class Menu;
class Station;

// "8) Store an item": move a ship, or move goods either way.
void storeAtStation(Menu& menu, Station& station);
// "1) Move a ship" / "2) Move a non-ship item": 0 to 2.
int chooseTransferKind(Menu& menu);

// Stored goods into the hold, asked for how many; false when cancelled or
// the hold has no room for them.
bool retrieveItemToCargoHold(Menu& menu, Station& station);
// Goods of the hold into the storage, buying space when they do not fit.
void transferCargoToStation(Menu& menu, Station& station);

// "9) Get an item from storage".
void retrieveFromStorage(Menu& menu, Station& station);
// "Are you sure you want to store ..." for quantity units of a stack; true for yes.
bool confirmStore(Menu& menu, int quantity, int iid, const std::string& type);
