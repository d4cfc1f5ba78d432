/*
 * Sells goods and ships from the captain's hold or the station's storage. runSellMenu asks for the
 * class of goods, sellFromChosenPlace for the place and the stack, and sellItem carries out the
 * sale. The index found by pickStackToSell is used on the same list afterwards, so nothing may
 * alter that list in between. The preview in confirmSale and the payment in sellItem both come
 * from saleValues, which keeps the shown and the paid amounts alike.
 */
#include "stations/MarketSales.h"

#include "data/Messages.h"
#include "pilots/Player.h"
#include "platform/Console.h"
#include "stations/StoredGoods.h"
#include "ui/Menu.h"
#include "world/Station.h"
#include "world/World.h"

#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {
// The resources a sale pays, with their labels: ships pay no Lithium,
// resources and ores only Xarn.
const struct {
  // Serves as the index into a Price. The order of the entries is the order of the printed lines.
  TradeResource resource;
  const char* label;
} saleLines[] = {
  {XARN, "Xarn: "}, {RUBIES, "Rubies: "}, {DIAMONDS, "Diamonds: "}, {DRACONIC, "Draconic: "},
  {LITHIUM, "Lithium: "}, {URANIUM, "Uranium: "}, {PLUTONIUM, "Plutonium: "},
};

// What quantity units of the goods pay, per resource.
Price saleValues(const GoodsRow& goods, int quantity)
{
  Price value;
  // The value is worked out for each resource by itself, from the cost of one unit and the
  // quantity.
  for(int r = 0; r < TRADE_RESOURCES; ++r)
    value[r] = saleValue(goods.costs[r], quantity);
  return value;
}

// The tail of the sell menus: "0) Cancel" and the two options, then "Pause"
// and "CLS".
int chooseOfTwoAndClear(Menu& menu, const std::vector<std::string>& options)
{
  int choice = chooseOptionOrCancel(menu, options);
  clearScreen(true);
  return choice;
}

// The stacks the "Ship" or "Not Ship" selling lists offer.
bool sellsAsShip(const InventoryItem& item) { return isShipStack(item) && item.amount > 0; }

// The hold's or the storage's selling list of the class.
int pickStackToSell(Menu& menu, const std::vector<InventoryItem>& items, bool isShip, bool fromCargo)
{
  printMsg(msg::CHOOSE_ONE);
  std::string none;
  if(isShip)
    none = fromCargo ? "There are no ships in your cargohold.  Ending sell proceedures."
                     : "There are no ships in your station inventory.  Ending sell proceedures.";
  else
    none = fromCargo ? "There are no items to sell in your cargohold." : "There are no items to sell in your station inventory.";
  // Only the filter differs between the two lists. The index returned counts in the whole vector,
  // not in the filtered list, and -1 means that nothing was chosen.
  int index = isShip ? pickStack(menu, world::gDataStore, items, sellsAsShip, none)
                     : pickStack(menu, world::gDataStore, items, isListedGoods, none);
  clearScreen(true);
  return index;
}

// Sells from the hold or from the storage, as the player chooses.
void sellFromChosenPlace(Menu& menu, Station& station, bool isShip)
{
  int where = chooseShipOrStation(menu);
  // Cancelling the choice of a place goes back to the item or ship menu, not out of selling.
  if(where != 1 && where != 2)
    return;
  bool fromCargo = where == 1;
  int index = pickStackToSell(menu, fromCargo ? gPlayer.cargoHold : station.storage, isShip, fromCargo);
  if(index != -1)
    sellItem(menu, station, fromCargo, isShip, index);
}
}



void runSellMenu(Menu& menu, Station& station)
{
  // Each sale or cancelled step returns here; an answer other than 1 or 2 ends selling.
  for(;;) {
    int choice = chooseItemOrShip(menu);
    if(choice == 1)
      sellFromChosenPlace(menu, station, false);
    else if(choice == 2)
      sellFromChosenPlace(menu, station, true);
    else
      return;
  }
}



int chooseItemOrShip(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  std::cout << getMsgText(msg::WHAT_KIND_OF_ITEM) << "\n\n";
  return chooseOfTwoAndClear(menu, {"Weapons, equipment, or resources", "Ship"});
}



int chooseShipOrStation(Menu& menu)
{
  printMsg(msg::WHERE_IS_ITEM_TO_SELL);
  return chooseOfTwoAndClear(menu, {"Ship", "Station"});
}



int askStackQuantity(Menu& menu, int total)
{
  // A single item needs no question. This also keeps the loop below from running with a total of
  // 0, where no number could satisfy it.
  if(total < 2)
    return 1;
  for(;;) {
    std::cout << "Detected stacked item.  Please choose how many items you wish to work with out of a total of "
              << total << ":\n\n>";
    bool isNumber = console::readInt(menu.choice);
    std::cout << "\n\n";
    if(isNumber && menu.choice > 0 && menu.choice <= total)
      break;
    std::cout << getMsgText(msg::ENTER_QUANTITY) << total << ".\n";
    clearScreen(true);
  }
  clearScreen(true);
  return menu.choice;
}



bool confirmSale(Menu& menu, int quantity, int iid, const std::string& type)
{
  // Called for the preview alone: no resources or stacks change here, and sellItem does the
  // selling after a yes.
  GoodsRow goods = lookUpGoods(world::gDataStore, iid, type);
  Price value = saleValues(goods, quantity);
  std::cout << getMsgText(msg::SELLING) << quantity << getMsgText(msg::UNITS_OF) << goods.name
            << getMsgText(msg::SELLING_END) << "\n\n";
  std::cout << "You will get:\n";
  for(const auto& line : saleLines) {
    // Goods that pay only Xarn would otherwise show a row of other resources with nothing to gain
    // from them.
    if(goods.bXarnOnly && line.resource != XARN)
      continue;
    if(type == "Ship" && line.resource == LITHIUM)
      continue;
    std::cout << line.label << value[line.resource] << "\n";
  }
  std::cout << "\n";
  bool bYes = menu.readYesNo("(Y/y)es|(N/n)o\n>");
  std::cout << "\n\n";
  clearScreen(true);
  return bYes;
}



void sellItem(Menu& menu, Station& station, bool fromCargo, bool isShip, int index)
{
  std::vector<InventoryItem>& items = fromCargo ? gPlayer.cargoHold : station.storage;
  // A copy and not a reference, because the sale changes the list while the ID and type of the
  // stack are still needed for its closing line.
  const InventoryItem stack = items.at(static_cast<std::size_t>(index));
  // Ships are sold one at a time, even from a stack of several.
  int quantity = isShip ? 1 : askStackQuantity(menu, stack.amount);
  const std::string type = isShip ? "Ship" : stack.type;
  // Up to this point nothing has been paid or removed, so a refusal can simply return.
  if(!confirmSale(menu, quantity, stack.iid, type)) {
    printMsg(msg::SALE_CANCELED);
    return;
  }
  if(!isShip)
    printMsg(msg::SALE_ACCEPTED);

  GoodsRow goods = lookUpGoods(world::gDataStore, stack.iid, type);
  // Pays for exactly the quantity that is taken from the stack below; the two must stay the same
  // variable.
  applyPrice(saleValues(goods, quantity), "add");
  // The hold is changed through the player's own method, the storage directly. The index is still
  // valid, as nothing has been removed since it was picked.
  if(fromCargo)
    gPlayer.modifyCargoStack(index, quantity, false, "sub", "");
  else
    removeItemQuantity(station.storage, index, quantity);

  // A ship is named from its stack, other goods from their reference row. The copy makes this
  // possible after the removal.
  std::string name = isShip ? stackName(world::gDataStore, stack) : goods.name;
  if(isShip)
    std::cout << "Sale of " << name << " completed.\n";
  else if(goods.bXarnOnly)
    std::cout << "Sale of " << quantity << " units of " << name << " for " << std::fixed << std::setprecision(2)
              << exactSaleValue(goods.costs[XARN], quantity) << " Xarn completed.\n";
  else
    std::cout << "Sale of " << quantity << " units of " << name << " completed.\n";
  clearScreen(true);
}
