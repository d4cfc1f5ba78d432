#pragma once

// What the station screens know of a stack in a hold or a station's storage:
// its name and sale costs from its reference row, whether the goods lists
// offer it, and the numbered list the player picks a stack from. Every list
// offers only the stacks it shows, numbered 1 to n under "0) Cancel", so an
// answer can never reach a stack of another kind.

#include "stations/Price.h"

#include <functional>
#include <string>
#include <vector>

class DataStore;
class Menu;
struct InventoryItem;

// A stack's reference row as the market reads it.
struct GoodsRow {
  bool bFound = false;     // the row exists
  std::string name;
  Price costs;             // what the sale pays a quarter of, per unit
  bool bXarnOnly = false;  // resources and ores: paid in Xarn only
};

// The row of iid for a stack of type: "Weapon" (Weapon_Data, no Nuclear
// Waste in the sale), "PShield", "PDefense", "Equipment", "Clone", "Item",
// "Module" (Equipment_Data, no Nuclear Waste), "Resource", "Ore"
// (Resource_Data, Xarn per unit), "Ship" (Ship_Data). Any other type: none.
GoodsRow lookUpGoods(DataStore& store, int iid, const std::string& type);

// A whole ship: a parked or carried ship, or a ship bought as goods.
bool isShipStack(const InventoryItem& item);
// Goods the selling and storage lists offer: weapons, planetary shields and
// defenses, resources and ores, with at least one unit. Clones stay where
// they were bought, so the clone search finds them.
bool isListedGoods(const InventoryItem& item);
// A bought clone: an "Equipment" stack of Equipment_Data 201 to 203.
bool isStoredClone(const InventoryItem& item);

// The name a screen shows for a stack: a whole ship's own record name (or
// its Ship_Data name), a clone's name, the reference name of goods.
std::string stackName(DataStore& store, const InventoryItem& item);

// The numbered list of the stacks of items that pass listed, named by
// stackName. With none, prints emptyText (when not empty) and gives -1
// without asking. Returns the index in items of the stack picked, or -1 for
// 0 or an answer off the list (message 5).
int pickStack(Menu& menu, DataStore& store, const std::vector<InventoryItem>& items,
  const std::function<bool(const InventoryItem&)>& listed, const std::string& emptyText);
