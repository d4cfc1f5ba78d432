/*
 * Runs the buying side of a station's market, from the choice of a tier to the delivered goods.
 * runBuyMenu leads to a section, whose loop picks an ID with pickFromCatalogue, shows it with
 * confirmPurchase and settles it with payForPurchase. A Purchase object carries the ID, the
 * category and the charged price through these steps. The rows of the global data store are shared
 * state: purchasePrice loads the row that confirmPurchase then prints, so that order matters.
 * Goods that do not fit open the storage space screen during delivery.
 */
#include "stations/Market.h"

#include "data/DataStore.h"
#include "data/Messages.h"
#include "pilots/Player.h"
#include "platform/Console.h"
#include "ships/ShipClass.h"
#include "stations/CargoSpace.h"
#include "stations/ShipExchange.h"
#include "ui/Menu.h"
#include "world/Station.h"
#include "world/World.h"

#include <array>
#include <iostream>

namespace {
constexpr int TIERS = HIGHEST_MARKET_TIER;

// One catalogue: the reference table it names its rows from, each tier
// block's heading and its first and last ID (a block with first > last is
// empty and shows the notice instead).
struct CatalogueTable {
  // Row names are fetched from this table; rowName also decides by it whether to ask for a ship's
  // or a weapon's name.
  const char* table;
  std::array<const char*, TIERS> headings;
  // Within a catalogue the filled blocks follow each other without gaps. pickFromCatalogue relies
  // on this, as it accepts every number between the first and the last ID.
  std::array<std::array<int, 2>, TIERS> blocks;
};

// The order must be that of the Catalogue enumerators, because tableOf uses their values as
// indexes. The block {1, 0} among the bombs is the empty one for motherships.
const CatalogueTable catalogues[] = {
  {"Weapon_Data",
   {"Frigate Class Lasers:", "Destroyer Class Lasers:", "Cruiser Class Lasers:", "Battlecruiser Class Lasers:",
    "Battleship Class Lasers:", "Mothership Class Lasers:", "Titan Class Lasers:"},
   {{{1, 5}, {6, 12}, {13, 18}, {19, 21}, {22, 25}, {26, 27}, {28, 30}}}},
  {"Weapon_Data",
   {"Frigate Class Missiles:", "Destroyer Class Missiles:", "Cruiser Class Missiles:",
    "Battlecruiser Class Missiles:", "Battleship Class Missiles:", "Mothership Class Missiles:",
    "Titan Class Missiles:"},
   {{{31, 37}, {38, 44}, {45, 50}, {51, 55}, {56, 65}, {66, 87}, {88, 101}}}},
  {"Weapon_Data",
   {"Frigate Class Bombs:", "Destroyer Class Bombs:", "Cruiser Class Bombs:", "Battlecruiser Class Bombs:",
    "Battleship Class Bombs:", "", "Titan Class Bombs:"},
   {{{102, 105}, {106, 110}, {111, 113}, {114, 117}, {118, 121}, {1, 0}, {122, 125}}}},
  {"Ship_Data",
   {"Frigates:", "Destroyers:", "Cruisers:", "Battlecruisers:", "Battleships:", "Command/Motherships:", "Titans:"},
   {{{1, 5}, {6, 10}, {11, 16}, {17, 21}, {22, 26}, {27, 35}, {36, 43}}}},
};

const CatalogueTable& tableOf(Catalogue catalogue)
{
  return catalogues[static_cast<int>(catalogue)];
}

// A captain is asked before browsing above the tier of his class (the tier
// screen's 8 and 9 included); one of the highest class, or of a class outside
// the seven, never is.
bool needsTierConfirmation(const std::string& shipClass, int tier)
{
  const ShipClass* own = findShipClass(shipClass);
  // A captain of tier 2 is asked for 3 and above, but not for 1 or 2. Without the first comparison
  // a captain of the highest tier would be asked about 8 and 9, which are merely menu numbers
  // above his own.
  return own && own->marketTier < HIGHEST_MARKET_TIER && tier > own->marketTier;
}

std::string rowName(DataStore& store, const char* table, int id)
{
  store.loadTable(id, table, "select from");
  // The std::string makes this a comparison of text; two plain char pointers would be compared by
  // address.
  return std::string(table) == "Ship_Data" ? store.getShipName() : store.getWeaponName();
}

// The price lines of every resource the purchase costs.
void printPriceLines(const Price& price)
{
  // Resources that cost nothing get no line, so a price of zero throughout prints nothing.
  for(int r = 0; r < TRADE_RESOURCES; ++r)
    if(price[r] != 0)
      std::cout << priceLabel(r) << price[r] << "\n";
}

void printWeapon(const WeaponDataRow& row, const std::string& kind)
{
  std::cout << row.Name << "\nDescription:\n" << row.Description << "\n";
  std::cout << "Required Ship Class: " << row.RequiredShipClass << "\n";
  std::cout << "Minimum Damage: " << row.MinDamage << "\nMaximum Damage: " << row.MaxDamage << "\n";
  // The kind only picks the extra lines: weight for bombs, four distances for lasers, one for
  // missiles. An empty kind prints the common lines alone.
  if(kind == "bomb")
    std::cout << "Weight: " << row.Weight << "\n";
  else if(kind == "laser") {
    std::cout << "Minimum Targeting Distance: " << row.MinTargetingDistance << "\n";
    std::cout << "Minimum Optimum Targeting Distance: " << row.MinOptimumDistance << "\n";
    std::cout << "Maximum Optimum Targeting Distance: " << row.MaxOptimumDistance << "\n";
    std::cout << "Maximum Targeting Distance: " << row.MaxTargetingDistance << "\n";
  }
  else if(kind == "missile")
    std::cout << "Maximum Targeting Distance: " << row.MaxTargetingDistance << "\n";
  std::cout << "Technology Level: " << row.TLevel << "\n\nResource Cost: \n\n";
}

void printShip(const ShipDataRow& row)
{
  std::cout << row.Name << "\nDescription:\n" << row.Description << "\n";
  std::cout << "Ship Class: " << row.Class << "\n";
  std::cout << "Maximum Shield Capacity: " << row.MSPoints << "\nArmor Strength: " << row.MAPoints
            << "\nMaximum Hull Integrity: " << row.MHPoints << "\n";
  std::cout << "Total Hardpoint Locations: " << row.WHP << "\nLaser Hardpoint Locations: " << row.LB
            << "\nMissile Hardpoint Locations: " << row.MT << "\nBomb Holds: " << row.BH
            << "\nRailgun Hardpoint Locations: " << row.RM << "\nHeavy Weapons Bays: " << row.HWB
            << "\nMovement Initiative: " << row.MInit << "\nTechnology Level: " << row.TLevel
            << "\n\nResource Cost: \n\n";
}

// One unit of goods into the storage, making room first.
bool deliverGoods(Station& station, int iid, const std::string& type, float unit)
{
  // This can open the space screen and charge Xarn of its own, apart from the price of the goods.
  // On false nothing has been stored.
  if(!ensureStorageSpace(station, unit))
    return false;
  station.stackStoredGoods(iid, 1, type, unit);
  return true;
}

// How a charged purchase was delivered: not at all, into the storage, or
// taken into service (a ship the captain now flies).
enum class Delivery { REFUSED, STORED, FLOWN };

Delivery storedIf(bool bStored)
{
  return bStored ? Delivery::STORED : Delivery::REFUSED;
}

// The delivery of a charged purchase.
Delivery deliver(Menu& menu, Station& station, const Purchase& purchase)
{
  DataStore& store = world::gDataStore;
  if(purchase.category == "Weapon") {
    // The row is loaded again so that its unit size belongs to this purchase. If no row is found,
    // the delivery is refused, which leads to the refund.
    store.loadTable(purchase.id, "Weapon_Data", "select from");
    return storedIf(!store.weaponRows.empty()
      && deliverGoods(station, purchase.id, "Weapon", store.weaponRows.front().UnitSize));
  }
  if(purchase.category == "Equipment") {
    store.loadTable(purchase.id, "Equipment_Data", "select from");
    return storedIf(!store.equipmentRows.empty()
      && deliverGoods(station, purchase.id, "Equipment", store.equipmentRows.front().UnitSize));
  }
  // The last argument of processShipStorage tells the cases apart: true to fly the ship, false to
  // park it. When parking, the room is secured first, and the && keeps the exchange from starting
  // if that fails.
  if(purchase.category == "Ship") {
    // Taken into service, the old ship is what needs the room; parked, the
    // bought ship itself.
    if(askUseBoughtShip(menu))
      return processShipStorage(menu, station, purchase.id, true, true) ? Delivery::FLOWN : Delivery::REFUSED;
    store.loadTable(purchase.id, "Ship_Data", "select from");
    return storedIf(!store.shipRows.empty() && ensureStorageSpace(station, store.shipRows.front().SG2)
      && processShipStorage(menu, station, purchase.id, true, false));
  }
  // A category that none of the branches knows is refused, so the payment goes back.
  return Delivery::REFUSED;
}

// The weapons section: a kind, an item of its catalogue, the purchase.
void buyWeapon(Menu& menu, Station& station, int tier)
{
  // The order follows menu entries 1 to 3, so entry 2 reads kinds[1], the missiles. Entries 4 and
  // 5 have to be turned away before the lookup, as they would read past the end.
  const Catalogue kinds[] = {Catalogue::LASERS, Catalogue::MISSILES, Catalogue::BOMBS};
  for(;;) {
    int type = chooseWeaponType(menu);
    if(type == 6)
      return;
    if(type == 4 || type == 5) {
      std::cout << "We currently do not have any weapons of this type.\n";
      continue;
    }
    // A new object for each round keeps the kind and the charged price of the last purchase out of
    // this one.
    Purchase purchase;
    purchase.category = "Weapon";
    purchase.id = pickFromCatalogue(menu, kinds[type - 1], tier);
    // Cancelling in the catalogue returns to the choice of a weapon kind; only entry 6 there
    // leaves the section.
    if(purchase.id == 0)
      continue;
    // Must be set before the purchase screen, which selects the weapon's lines by it.
    purchase.kind = weaponKindFromId(purchase.id);
    if(confirmPurchase(menu, purchase, station))
      payForPurchase(menu, station, purchase);
  }
}

void buyShip(Menu& menu, Station& station, int tier)
{
  // Ships have no menu of kinds in between, so cancelling in the catalogue leaves the section.
  // After a purchase, or a refusal of one, the catalogue is shown again.
  for(;;) {
    Purchase purchase;
    purchase.category = "Ship";
    purchase.id = pickFromCatalogue(menu, Catalogue::SHIPS, tier);
    if(purchase.id == 0)
      return;
    if(confirmPurchase(menu, purchase, station))
      payForPurchase(menu, station, purchase);
  }
}

// The modules section: the market has no modules of any kind to sell.
void buyModule(Menu& menu)
{
  for(;;) {
    // The weapon kinds menu serves here too, and its entry 6 is the way out.
    int type = chooseWeaponType(menu);
    if(type == 6)
      return;
    if(type == 5)
      std::cout << "We currently do not have any weapons of this type.\n";
    else if(type != 4)
      std::cout << "We currently do not have any items of this type.\n";
  }
}
}



void runBuyMenu(Menu& menu, Station& station)
{
  // When a section ends, the player chooses a tier anew. Going back from the section menu,
  // however, leaves buying altogether and does not return to the tier screen.
  for(;;) {
    int tier = chooseShipClassTier(menu, gPlayer);
    if(tier == 9)
      return;
    int section = chooseMarketSection(menu);
    if(section == 1)
      buyWeapon(menu, station, tier);
    else if(section == 2)
      buyShip(menu, station, tier);
    else if(section == 3)
      buyModule(menu);
    else
      return;
  }
}



int chooseShipClassTier(Menu& menu, const Ship& ship)
{
  int tier = 9;
  for(;;) {
    std::cout << getMsgText(msg::WHICH_SHIP_CLASS) << "\n\n";
    // The highest tier is offered as 8; 7 is taken for it too.
    for(const ShipClass& shipClass : allShipClasses())
      printOption(shipClass.marketTier == HIGHEST_MARKET_TIER ? 8 : shipClass.marketTier, shipClass.name);
    printOption(9, "Back to station menu");
    std::cout << ">";
    bool isNumber = console::readInt(menu.choice);
    std::cout << "\n";
    tier = menu.choice;
    // An invalid answer is not asked again: it becomes 9, which runBuyMenu takes as leaving.
    if(!isNumber || tier < 1 || tier > 9) {
      printMsg(msg::NOT_A_SHIP_CLASS);
      tier = 9;
      break;
    }
    if(!needsTierConfirmation(ship.getClass(), tier))
      break;
    std::cout << getMsgText(msg::CLASS_MAY_BE_BEYOND) << " (Y/y)es or (N/n)o\n";
    // On no, the loop shows the tier screen again, so a captain can settle for a lower tier.
    if(menu.readYesNo(">"))
      break;
    std::cout << "\n";
  }
  clearScreen(true);
  // Callers use the tier as a number of blocks, so menu number 8 has to become the highest tier
  // here.
  return tier == 8 ? HIGHEST_MARKET_TIER : tier;
}



int chooseMarketSection(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  printOptions({"Weapons", "Ships", "Modules", "Back to station menu"});
  // The last argument is the fallback, so an invalid answer opens the weapons section.
  int section = menu.readChoiceInRange(">", 1, 5, 1);
  clearScreen(true);
  return section;
}



int chooseWeaponType(Menu& menu)
{
  printMsg(msg::CHOOSE_ONE);
  printOptions({"Lasers", "Missiles", "Bombs", "Heavy Weapons", "Railguns", "Back to market menu"});
  return menu.readChoiceInRange(">", 1, 6, 1);
}



void catalogueRange(Catalogue catalogue, int tier, int& first, int& last)
{
  const CatalogueTable& table = tableOf(catalogue);
  first = table.blocks[0][0];
  // Starts as an empty range, which is what a tier below 1 leaves: for bombs 102 to 101, so no ID
  // matches.
  last = first - 1;
  // An empty block leaves the end where it was. Bombs at tier 6 end at 121, as at tier 5, and at
  // tier 7 they end at 125. The second bound keeps a larger tier within the table.
  for(int b = 0; b < tier && b < TIERS; ++b)
    if(table.blocks[static_cast<std::size_t>(b)][0] <= table.blocks[static_cast<std::size_t>(b)][1])
      last = table.blocks[static_cast<std::size_t>(b)][1];
}



int pickFromCatalogue(Menu& menu, Catalogue catalogue, int tier)
{
  const CatalogueTable& table = tableOf(catalogue);
  printMsg(msg::CHOOSE_ONE);
  std::cout << getMsgText(msg::CANCEL_OPTION) << "\n\n";
  // Lists the blocks of all tiers up to the chosen one, so a higher tier adds to the lower ones
  // and does not replace them.
  for(int b = 0; b < tier && b < TIERS; ++b) {
    const auto& block = table.blocks[static_cast<std::size_t>(b)];
    if(block[0] > block[1])
      std::cout << "No weapons currently available for this class\n\n";
    else {
      std::cout << table.headings[static_cast<std::size_t>(b)] << "\n\n";
      for(int id = block[0]; id <= block[1]; ++id)
        printOption(id, rowName(world::gDataStore, table.table, id));
    }
    if(b < TIERS - 1)
      std::cout << "\n";
  }
  int first = 0;
  int last = 0;
  // Takes the accepted numbers from the same table as the list above, so the two cannot drift
  // apart.
  catalogueRange(catalogue, tier, first, last);
  // A number the catalogue does not list goes back rather than to its first item.
  int id = menu.readChoice("> ", [first, last](int n) { return n == 0 || (n >= first && n <= last); }, 0);
  std::cout << "\n";
  return id;
}



std::string weaponKindFromId(int id)
{
  // These limits repeat the outer IDs of the three weapon catalogues; a change of the blocks there
  // must be made here too.
  if(id >= 1 && id <= 30)
    return "laser";
  if(id >= 31 && id <= 101)
    return "missile";
  if(id >= 102 && id <= 125)
    return "bomb";
  return "";
}



Price purchasePrice(const Purchase& purchase, const Station& station)
{
  // Besides giving the price, this leaves the purchase's row loaded in the store, and
  // confirmPurchase prints from it.
  DataStore& store = world::gDataStore;
  Price costs;
  if(purchase.category == "Weapon") {
    store.loadTable(purchase.id, "Weapon_Data", "select from");
    costs = costsOf(DataStore::first(store.weaponRows));
  }
  else if(purchase.category == "Ship") {
    store.loadTable(purchase.id, "Ship_Data", "select from");
    costs = costsOf(DataStore::first(store.shipRows));
  }
  else if(purchase.category == "Equipment") {
    store.loadTable(purchase.id, "Equipment_Data", "select from");
    costs = costsOf(DataStore::first(store.equipmentRows));
  }
  // The last argument is true for equipment alone and brings in the tax; the station's multiplier
  // is passed for every category.
  return stationPrices(costs, station.getCostMultiplier(), purchase.category == "Equipment");
}



bool confirmPurchase(Menu& menu, const Purchase& purchase, const Station& station)
{
  // Has to come first, because it loads the row that the lines below read.
  const Price price = purchasePrice(purchase, station);
  DataStore& store = world::gDataStore;
  std::string question = "Do you want to purchase this weapon?";
  if(purchase.category == "Weapon")
    printWeapon(DataStore::first(store.weaponRows), purchase.kind);
  else if(purchase.category == "Ship")
    printShip(DataStore::first(store.shipRows));
  else {
    const EquipmentDataRow& row = DataStore::first(store.equipmentRows);
    std::cout << row.Name << "\nDescription:\n" << row.Description << "\n";
    question = "Do you want to purchase this item?";
  }
  printPriceLines(price);
  std::cout << question << "\n";
  // The question is printed before this test, but no answer is read when the resources fall short.
  if(!canAfford(gPlayer, price)) {
    std::cout << "You do not have enough resources to purchase this item.\n";
    // The catalogue shown again next would scroll the item away.
    console::holdNotice();
    return false;
  }
  // Unlike the other menus this one has no fallback: it repeats until 1 or 2 is entered, so a
  // mistyped answer neither buys nor cancels.
  for(;;) {
    printOptions({"Yes", "No"});
    std::cout << ">";
    bool isNumber = console::readInt(menu.choice);
    std::cout << "\n\n";
    if(isNumber && (menu.choice == 1 || menu.choice == 2))
      return menu.choice == 1;
    printMsg(msg::ANSWER_YES_OR_NO);
  }
}



bool payForPurchase(Menu& menu, Station& station, Purchase& purchase)
{
  purchase.charged = purchasePrice(purchase, station);
  // Charged before delivery, because making room may cost Xarn as well. With 1000 Xarn and a price
  // of 900, the space screen sees the 100 that remain, so the same Xarn is not spent twice.
  applyPrice(purchase.charged, "sub");
  const Delivery delivery = deliver(menu, station, purchase);
  // A ship taken into service is not in the storage; the exchange has said
  // what became of it.
  if(delivery == Delivery::STORED)
    printMsg(msg::PURCHASE_IN_STORAGE);
  if(delivery != Delivery::REFUSED)
    return true;
  printMsg(msg::PURCHASE_REFUNDED);
  // Gives back the stored price and not a newly worked one. Xarn paid for storage space during the
  // delivery is not part of it, and that space remains bought.
  applyPrice(purchase.charged, "add");
  return false;
}
