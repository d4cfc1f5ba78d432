#pragma once

// A space station and the player's storage on it. The station's identity and
// economy (owning faction, levels, the factor every market price is
// multiplied by) come from its creation; the storage is a list of stacks held
// under a capacity in cargo space that the player can enlarge by buying space.
//
// Space rule: a stack takes amount x unit space; the used space is brought up
// to date before every capacity test, and s more fits when used + s <= the
// capacity.

#include "ships/InventoryItem.h"
#include "world/StationTemplate.h"

#include <string>
#include <vector>

class Station {
public:
  // Identity, levels and price factor from the template; the storage space
  // counters start again at 0 and the capacity at 1000. The storage itself is
  // not touched.
  void assignFromTemplate(const StationTemplate& t);

  std::string getName() const { return name; }
  std::string getAffiliation() const { return affiliation; }
  std::string getDisposition() const { return disposition; }
  int getId() const { return id; }
  float getCostMultiplier() const { return costMultiplier; }
  float getMaxPlayerStorageSpace() const { return maxPlayerStorageSpace; }

  // The Juslorth and the Sluikan are at war with the Earth Alliance.
  bool isHostileToEarthAlliance() const;

  // "add" / "sub" / "set" on the capacity; any other word changes nothing.
  void modifyMaxPlayerStorageSpace(const std::string& op, float value);
  // Appends a goods stack to the storage; always succeeds.
  bool addStoredItem(int iid, int amount, const std::string& type, float isg2);
  // Amount units of goods into the first stored goods stack of the same
  // iid and type, or into a new stack (addStoredItem) when there is none.
  void stackStoredGoods(int iid, int amount, const std::string& type, float isg2);

  // Brings usedStorageSpace up to date from the stored stacks.
  void updateUsedStorageSpace();
  // Whether space more fits into the storage (after bringing the used space
  // up to date); exactly at the capacity fits.
  bool fitsInStorage(float space);

  // The price here of something whose reference cost is cost.
  int priceOf(int cost) const;

public:
  std::vector<InventoryItem> storage;   // the player's stacks, in the order stored
  int id = 0;                           // index in the world's stations + 1
  std::string name = "default";         // "<planet> Alpha" ... "<planet> Epsilon"
  std::string disposition = "Default";  // band of the player's standing at creation
  std::string affiliation;              // the owning faction
  int tLevel = 0;                       // technology level
  int sLevel = 0;                       // station level
  float costMultiplier = 0;             // 1.0 for every station the game creates
  float usedStorageSpace = 0;
  float requiredStorageSpace = 0;       // what a ship exchange needs to store
  float maxPlayerStorageSpace = 1000;   // the storage capacity
  int encounterLevel = 0;               // level of the encounter roll of a trip here
  float spaceBought = 0;                // space of the last purchase here
};

// Takes count units from the stack at index: fewer than it holds are
// subtracted, otherwise the stack is erased.
void removeItemQuantity(std::vector<InventoryItem>& items, int index, int count);

// Whether a stack type is a weapon.
bool isWeaponType(const std::string& type);

// The price of one resource at a station: int(cost x multiplier), taken in
// float and truncated toward zero. Every amount here stops at the int limits
// (and a NaN is 0) rather than wrapping.
int stationPrice(int cost, float multiplier);
