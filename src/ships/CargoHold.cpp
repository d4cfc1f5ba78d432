// The cargo hold of a ship: stacks of goods and carried ships under the
// ship's capacity, with the space rule every store goes through and the
// messages that tell the player what did not fit.

#include "ships/Ship.h"


#include <cmath>
#include <cstddef>
#include <iostream>
#include <optional>

namespace {

// What the hold needs to know of a reference row: its name for the messages
// and the space one unit takes.
struct GoodsInfo {
  std::string name;
  float unit = 0;
};

template <class Row>
std::optional<GoodsInfo> infoFrom(const std::vector<Row>& rows, float Row::*unitColumn)
{
  if(rows.empty())
    return std::nullopt;
  return GoodsInfo{rows.front().Name, rows.front().*unitColumn};
}



// The reference row of `id` for a stack of `type`; none for a type the hold
// does not take or an ID without a row.
std::optional<GoodsInfo> lookUpGoods(int id, const std::string& type)
{
  DataStore& store = ships::gDataStore;
  if(type == "Ship") {
    store.loadTable(id, "Ship_Data", "select from");
    return infoFrom(store.shipRows, &ShipDataRow::SG2);
  }
  if(type == "Resource") {
    store.loadTable(id, "Resource", "select from");
    return infoFrom(store.resourceRows, &ResourceRow::UnitSize);
  }
  if(type == "Ore") {
    store.loadTable(id, "Ore", "select from");
    return infoFrom(store.oreRows, &OreRow::UnitSize);
  }
  if(type == "Item" || type == "PShield" || type == "PDefense" || type == "Module") {
    store.loadTable(id, "Equipment_Data", "select from");
    return infoFrom(store.equipmentRows, &EquipmentDataRow::UnitSize);
  }
  if(type == "Weapon") {
    store.loadTable(id, "Weapon_Data", "select from");
    return infoFrom(store.weaponRows, &WeaponDataRow::UnitSize);
  }
  return std::nullopt;
}



bool isInHold(const std::vector<InventoryItem>& hold, int index)
{
  return index >= 0 && static_cast<std::size_t>(index) < hold.size();
}
}



void Ship::recomputeCargoUsed()
{
  cargoUsed = 0;
  for(const InventoryItem& item : cargoHold)
    cargoUsed += item.space();
}



int Ship::unitsThatFit(int n, float unit, bool destroyOverflow, const std::string& name)
{
  destroyedUnits = 0;
  recomputeCargoUsed();
  auto fits = [&](int units) { return static_cast<float>(units) * unit + cargoUsed <= MCSpace; };
  if(fits(n))
    return n;
  if(!destroyOverflow) {
    std::cout << "Items could not be stored.  Not enough space in cargo hold" << '\n';
    return 0;
  }

  // Units are destroyed one at a time until the rest fits: the most that fit
  // below n. Only a positive unit space lets fewer units fit; start from the
  // room left and step to the exact float answer.
  int kept = 0;
  if(unit > 0) {
    const double room = (static_cast<double>(MCSpace) - cargoUsed) / unit;
    if(room >= n - 1)
      kept = n - 1;
    else if(room >= 0)
      kept = static_cast<int>(std::floor(room));
    while(kept > 0 && !fits(kept))
      --kept;
    while(kept + 1 < n && fits(kept + 1))
      ++kept;
  }
  destroyedUnits = n - kept;
  if(kept > 0)
    std::cout << "Only " << kept << " units of " << name << " could be stored.  " << destroyedUnits
              << " units were destroyed." << '\n';
  else
    std::cout << "All units of " << name << " (" << destroyedUnits << ") were destroyed.  Reason: Full cargo hold"
              << '\n';
  return kept;
}



bool Ship::storeInCargoHold(int id, int amount, bool destroyOverflow, const std::string& type)
{
  const std::optional<GoodsInfo> goods = lookUpGoods(id, type);
  if(!goods)
    return false;
  // Ships bought as goods each take a stack of their own; the rest pile up.
  if(type != "Ship") {
    for(std::size_t index = 0; index < cargoHold.size(); ++index) {
      if(cargoHold[index].iid == id && cargoHold[index].type == type)
        return modifyCargoStack(static_cast<int>(index), amount, destroyOverflow, "add", goods->name);
    }
  }
  return addCargoStack(id, amount, destroyOverflow, type, goods->name, goods->unit);
}



bool Ship::addCargoStack(int iid, int n, bool destroyOverflow, const std::string& type,
  const std::string& name, float unit)
{
  // No stack of nothing, nor of less than nothing.
  if(n < 1)
    return false;
  const int stored = unitsThatFit(n, unit, destroyOverflow, name);
  if(stored == 0)
    return false;
  cargoHold.emplace_back(iid, stored, type, unit, false);
  return true;
}



bool Ship::modifyCargoStack(int index, int n, bool destroyOverflow, const std::string& op,
  const std::string& name)
{
  if(!isInHold(cargoHold, index))
    return false;
  InventoryItem& stack = cargoHold[static_cast<std::size_t>(index)];
  if(op == "add") {
    if(n < 1)
      return false;
    const int stored = unitsThatFit(n, stack.isg2, destroyOverflow, name);
    if(stored == 0)
      return false;
    stack.modifyAmount(stored, "add");
    return true;
  }
  if(op == "sub") {
    if(n >= stack.amount)
      removeCargoStack(index);
    else
      stack.modifyAmount(n, "sub");
    return true;
  }
  if(op == "set") {
    stack.modifyAmount(n, "set");
    return true;
  }
  return false;
}



void Ship::removeCargoStack(int index)
{
  if(isInHold(cargoHold, index))
    cargoHold.erase(cargoHold.begin() + index);
}



void Ship::storeShipInCargoHold(const std::string& type, const ShipRecord& record, int iid)
{
  InventoryItem stack(record, true, iid, 1);
  stack.type = type;
  cargoHold.push_back(stack);
}
