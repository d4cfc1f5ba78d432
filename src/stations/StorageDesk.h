#pragma once

// The storage desk of a station: the screen state every move at the storage
// shares and the question a move starts with, where the stored item is. The
// goods moves (Storage.h), the ship moves (ShipExchange.h) and the space
// purchase (CargoSpace.h) build on it, so their calls run one way: the goods
// moves call the ship moves, both call the space purchase, and all three
// call only down to here.

#include "data/DataStore.h"
#include "ui/Menu.h"

// "1) Stored item is on station" / "2) Stored item is in your cargohold": 0 to 2.
int chooseStoredItemLocation(Menu& menu);

namespace storage { extern DataStore gDataStore; }  // the rows of stored ships and goods
namespace storage { extern Menu gMenu; }            // storage moves, space purchase
