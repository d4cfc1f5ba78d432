/*
 * Keeps a station's identity and prices and the player's stacks on it. The used space is a stored
 * sum that adding goods does not refresh; fitsInStorage recomputes it before comparing, while code
 * that reads usedStorageSpace directly has to call updateUsedStorageSpace first.
 */
#include "world/Station.h"

#include "platform/Saturating.h"
#include "ships/OperationWord.h"



void Station::assignFromTemplate(const StationTemplate& t)
{
  id = t.id;
  name = t.name;
  tLevel = t.tLevel;
  sLevel = t.sLevel;
  costMultiplier = t.costMultiplier;
  disposition = t.disposition;
  affiliation = t.affiliation;
  usedStorageSpace = 0;
  requiredStorageSpace = 0;
  maxPlayerStorageSpace = 1000;
}



bool Station::isHostileToEarthAlliance() const
{
  return affiliation == "Juslorth Empire" || affiliation == "Sluikan Imperium";
}



void Station::modifyMaxPlayerStorageSpace(const std::string& op, float value)
{
  applyOperationWord(maxPlayerStorageSpace, value, op);
}



bool Station::addStoredItem(int iid, int amount, const std::string& type, float isg2)
{
  storage.emplace_back(iid, amount, type, isg2, false);
  return true;
}



void Station::stackStoredGoods(int iid, int amount, const std::string& type, float isg2)
{
  for(InventoryItem& stored : storage) {
    // Ships are never merged, even with the same iid and type. A match keeps its own unit space;
    // the isg2 passed in counts only for a new stack.
    if(!stored.bIsShip && stored.iid == iid && stored.type == type) {
      stored.modifyAmount(amount, "add");
      return;
    }
  }
  addStoredItem(iid, amount, type, isg2);
}



void Station::updateUsedStorageSpace()
{
  usedStorageSpace = 0;
  for(const InventoryItem& item : storage)
    usedStorageSpace += static_cast<float>(item.amount) * item.isg2;
}



bool Station::fitsInStorage(float space)
{
  updateUsedStorageSpace();
  return usedStorageSpace + space <= maxPlayerStorageSpace;
}



int Station::priceOf(int cost) const
{
  return stationPrice(cost, costMultiplier);
}



void removeItemQuantity(std::vector<InventoryItem>& items, int index, int count)
{
  // at throws for an index outside the list, before erase could be given a bad position.
  InventoryItem& item = items.at(static_cast<std::size_t>(index));
  // Taking 5 from a stack of 5 or of 3 erases it, so no stack is left at zero and a shortfall is
  // not reported.
  if(count < item.amount)
    item.modifyAmount(count, "sub");
  else
    items.erase(items.begin() + index);
}



bool isWeaponType(const std::string& type)
{
  return type == "Weapon";
}



int stationPrice(int cost, float multiplier)
{
  // A cost of 15 at a multiplier of 1.5 is 22.5 and gives 22.
  return saturatingCast<int>(static_cast<float>(cost) * multiplier);
}
