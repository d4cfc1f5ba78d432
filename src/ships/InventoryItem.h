#pragma once

// One stack of units in a cargo hold or a station's storage. A stack of goods
// names what it holds by reference ID and type; a whole ship the player parked
// or carries is a stack of one whose stats travel in its record, so moving it
// between hold and storage keeps it as it was. A stack takes amount x isg2.

#include "ships/ShipRecord.h"

#include <string>

struct InventoryItem {
  InventoryItem() = default;
  // A stack of goods; the record stays default.
  InventoryItem(int iid, int amount, const std::string& type, float isg2, bool bIsShip)
    : iid(iid), amount(amount), isg2(isg2), type(type), bIsShip(bIsShip) {}
  // A ship stack: a copy of the record, taking the record's SG2 as its unit
  // space. The type is left empty for the caller to set.
  InventoryItem(const ShipRecord& record, bool bIsShip, int iid, int amount);

  int getIID() const { return iid; }
  int getAmount() const { return amount; }
  float getISG2() const { return isg2; }
  const std::string& getType() const { return type; }
  bool isShip() const { return bIsShip; }
  // value with "add", "sub" or "set"; any other word changes nothing. No
  // bound below 0; the amount stops at the 32-bit limits.
  void modifyAmount(int value, const std::string& op);
  // amount x isg2.
  float space() const { return static_cast<float>(amount) * isg2; }

  ShipRecord record;           // the stats of a whole ship when bIsShip; default otherwise
  int iid = 0;                 // Ship_Data, Weapon_Data, Equipment_Data or Resource_Data ID, by type
  int amount = 0;              // units in the stack
  float isg2 = 0;              // the space one unit takes
  std::string type = "none";   // "Ship", "Weapon", "Resource", "Ore", "Item", "PShield",
                               // "PDefense", "Module", "Clone", "Equipment"
  bool bIsShip = false;
};
