/*
 * Turns a stack's iid and type into a name and costs, sorts stacks into ships, listed goods and
 * clones, and lets the player pick one. lookUpGoods loads the matching table into the DataStore
 * and copies what it needs out of the first row, so a result outlives the next load. stackName
 * builds on it, and pickStack calls stackName for each stack its filter accepts.
 */
#include "stations/StoredGoods.h"

#include "data/DataStore.h"
#include "ships/InventoryItem.h"
#include "ui/Menu.h"

#include <iostream>

namespace {
bool isEquipmentType(const std::string& type)
{
  return type == "PShield" || type == "PDefense" || type == "Equipment" || type == "Clone"
    || type == "Item" || type == "Module";
}

// The goods of a row that was read, or none.
template <class Row>
GoodsRow goodsFrom(const std::vector<Row>& rows, Price (*costs)(const Row&))
{
  // Without a row the defaults stand: bFound false and an empty name.
  GoodsRow goods;
  if(rows.empty())
    return goods;
  goods.bFound = true;
  goods.name = rows.front().Name;
  goods.costs = costs(rows.front());
  return goods;
}

// Gives goodsFrom a function of exactly the pointer type it takes; the row type settles which
// costsOf is called.
template <class Row>
Price costsOfRow(const Row& row)
{
  return costsOf(row);
}

// Resources and ores pay only their Xarn per unit.
template <class Row>
Price xarnPerUnit(const Row& row)
{
  Price price;
  price[XARN] = row.UnitCost;
  return price;
}
}



GoodsRow lookUpGoods(DataStore& store, int iid, const std::string& type)
{
  GoodsRow goods;
  if(type == "Weapon") {
    store.loadTable(iid, "Weapon_Data", "select from");
    goods = goodsFrom(store.weaponRows, costsOfRow<WeaponDataRow>);
  }
  else if(isEquipmentType(type)) {
    store.loadTable(iid, "Equipment_Data", "select from");
    goods = goodsFrom(store.equipmentRows, costsOfRow<EquipmentDataRow>);
  }
  else if(type == "Ship") {
    store.loadTable(iid, "Ship_Data", "select from");
    goods = goodsFrom(store.shipRows, costsOfRow<ShipDataRow>);
  }
  else if(type == "Resource" || type == "Ore") {
    // The type doubles as the table name here, and the rows read below must be those of the same
    // table.
    store.loadTable(iid, type, "select from");
    goods = type == "Ore" ? goodsFrom(store.oreRows, xarnPerUnit<OreRow>)
                          : goodsFrom(store.resourceRows, xarnPerUnit<ResourceRow>);
    // Set even when no row was found, so bFound is the flag that tells whether the goods exist.
    goods.bXarnOnly = true;
  }
  // A sale never pays Nuclear Waste.
  goods.costs[NUCLEAR_WASTE] = 0;
  return goods;
}



bool isShipStack(const InventoryItem& item)
{
  return item.bIsShip || item.type == "Ship";
}



bool isListedGoods(const InventoryItem& item)
{
  const std::string& type = item.type;
  // Narrower than the types lookUpGoods can price: "Equipment", "Clone", "Item" and "Module" have
  // costs but are not listed.
  bool isGoods = type == "Weapon" || type == "PShield" || type == "PDefense" || type == "Resource"
    || type == "Ore";
  return isGoods && !item.bIsShip && item.amount > 0;
}



bool isStoredClone(const InventoryItem& item)
{
  return item.type == "Equipment" && !item.bIsShip && item.iid >= 201 && item.iid <= 203;
}



std::string stackName(DataStore& store, const InventoryItem& item)
{
  // A ship without a name of its own falls through and is looked up as "Ship", whatever its type
  // field says.
  if(item.bIsShip && !item.record.Name.empty())
    return item.record.Name;
  return lookUpGoods(store, item.iid, item.bIsShip ? "Ship" : item.type).name;
}



int pickStack(Menu& menu, DataStore& store, const std::vector<InventoryItem>& items,
  const std::function<bool(const InventoryItem&)>& listed, const std::string& emptyText)
{
  // Runs parallel to names and leads from a shown row back to items. With only items 1 and 3
  // listed it holds {1, 3}; answer 2 gives pick 1, which returns 3.
  std::vector<int> indexes;
  std::vector<std::string> names;
  for(std::size_t k = 0; k < items.size(); ++k) {
    if(listed(items[k])) {
      indexes.push_back(static_cast<int>(k));
      names.push_back(stackName(store, items[k]));
    }
  }
  if(indexes.empty()) {
    if(!emptyText.empty())
      std::cout << emptyText << "\n";
    return -1;
  }
  int pick = pickFromList(menu, names, 2);
  return pick < 0 ? -1 : indexes[static_cast<std::size_t>(pick)];
}
