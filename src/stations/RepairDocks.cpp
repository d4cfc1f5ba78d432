/*
 * Sells repairs of armor and hull at a station and opens the weapon spread editor. runRepairDocks
 * asks for an option, turns the player's affinity with the station's owner into a price band,
 * converts the damage of each chosen layer into percentage points and multiplies the two. No
 * repair is charged or made until the player has confirmed it and canAfford has passed. The four
 * prices of a band keep one order throughout, shared by the labels and repairPrice.
 */
#include "stations/RepairDocks.h"

#include "data/Messages.h"
#include "pilots/Player.h"
#include "pilots/PlayerRelationships.h"
#include "platform/Saturating.h"
#include "ships/SpreadEditor.h"
#include "stations/Price.h"
#include "ui/Menu.h"
#include "world/Station.h"

#include <cmath>
#include <iostream>
#include <string>

namespace {
// The bands from the friendliest down: the lowest affinity of each and its prices.
const struct {
  // repairPricesFor takes the first band whose lowest value is not above the affinity, so the rows
  // must stay in falling order. An affinity of 30 fails 77 and 52 and stops at 26, with prices 5,
  // 3, 3 and 8; 0 has a band of its own, and -75 falls through to enemyPrices.
  int lowest;
  RepairPrices prices;
} repairBands[] = {
  {77, {2, 1, 1, 3}}, {52, {4, 2, 1, 7}}, {26, {5, 3, 3, 8}}, {1, {8, 5, 4, 10}}, {0, {10, 6, 7, 11}},
  {-22, {13, 9, 8, 12}}, {-48, {18, 11, 10, 16}}, {-74, {22, 16, 14, 20}},
};
const RepairPrices enemyPrices{28, 19, 20, 35};

const char* const costLabels[] = {"Xarn Cost: ", "Ruby Cost: ", "Diamond Cost: ", "Draconic Cost: "};

void printCosts(const RepairPrices& prices, int points)
{
  for(std::size_t k = 0; k < prices.size(); ++k)
    std::cout << costLabels[k] << prices[k] * points << "\n";
  std::cout << "\n";
}

// The price of points in the four resources.
Price repairPrice(const RepairPrices& prices, int points)
{
  // A new Price starts at 0 throughout, so the resources not set here cost nothing.
  Price price;
  price[XARN] = prices[0] * points;
  price[RUBIES] = prices[1] * points;
  price[DIAMONDS] = prices[2] * points;
  price[DRACONIC] = prices[3] * points;
  return price;
}

// Which layers a repair restores.
struct Repair {
  bool bArmor = false;
  bool bHull = false;
};

// The confirm screen of a repair; true for yes.
bool confirmRepair(Menu& menu, int affinity, const RepairPrices& prices, Repair repair, int armorPoints,
  int hullPoints)
{
  const char* layers = repair.bArmor && repair.bHull ? "armor and hull" : (repair.bArmor ? "armor" : "hull");
  std::cout << "Due to your current affinity with the entity that owns this station, " << affinity
            << ", the cost for repairing your " << layers
            << " to full strength will be, per percentage point (rounded):\n";
  printCosts(prices, 1);
  if(repair.bArmor && repair.bHull) {
    std::cout << "Your armor is damaged by " << armorPoints << "%.  The cost to repair will be: \n";
    printCosts(prices, armorPoints);
    std::cout << "Your hull is damaged by " << hullPoints << "%.  The cost to repair will be: \n";
    printCosts(prices, hullPoints);
    std::cout << "The total cost to repair will be: \n";
    printCosts(prices, armorPoints + hullPoints);
  }
  else {
    std::cout << "Your " << layers << " is damaged by " << (repair.bArmor ? armorPoints : hullPoints)
              << "%.  The total cost to repair will be: \n";
    printCosts(prices, repair.bArmor ? armorPoints : hullPoints);
  }
  std::cout << "Continue with Repair?\n";
  if(menu.readYesNo("(Y/y)es, (N/n)o\n>")) {
    std::cout << "\n";
    return true;
  }
  std::cout << "\n";
  printMsg(msg::NOTHING_CHANGED);
  return false;
}
}



RepairPrices repairPricesFor(int affinity)
{
  for(const auto& band : repairBands)
    if(affinity >= band.lowest)
      return band.prices;
  return enemyPrices;
}



int repairPoints(float current, float maximum)
{
  // Keeps a zero maximum out of the division below.
  if(maximum <= 0)
    return 0;
  float left = current / maximum * 100.0f;
  // Rounding to two decimals first absorbs small float errors, so a value meant as 75.5 is not
  // taken for one just below the half. With 151 of 200 points left, 75.5 has the whole part 75,
  // goes up to 76 and needs 24 points.
  float twoDecimals = std::floor(left * 100.0f + 0.5f) / 100.0f;
  int whole = saturatingCast<int>(twoDecimals);
  if(whole < 100 && twoDecimals >= static_cast<float>(whole) + 0.5f)
    ++whole;
  // A layer that rounds to nothing left, or is below zero, needs all 100 points. At the other end,
  // 99.9% left rounds to 100 and gives 0 points, so the price of that repair is 0.
  if(whole <= 0)
    return 100;
  return whole >= 100 ? 0 : 100 - whole;
}



void runRepairDocks(Menu& menu, Station& station)
{
  printMsg(msg::REPAIR_DOCKS_WELCOME);
  clearScreen(true);
  int choice = chooseRepairOption(menu, gPlayer);
  if(choice == 5)
    return;
  int affinity = getAffinity(station.getAffiliation());
  const RepairPrices prices = repairPricesFor(affinity);
  if(choice == 4) {
    accessWeaponSpreadSystem(menu, gPlayer);
    return;
  }
  if(choice < 1 || choice > 3)
    return;

  // Relies on the test above having left only 1 to 3: 1 gives armor alone, 2 hull alone and 3
  // both.
  Repair repair{choice != 2, choice != 1};
  // A layer that was not chosen counts 0 points, so one sum prices every case: 30 armor and 10
  // hull points at 10 Xarn each come to 400 Xarn.
  int armorPoints = repair.bArmor ? repairPoints(gPlayer.APoints, gPlayer.MAPoints) : 0;
  int hullPoints = repair.bHull ? repairPoints(gPlayer.HPoints, gPlayer.MHPoints) : 0;
  if(!confirmRepair(menu, affinity, prices, repair, armorPoints, hullPoints))
    return;
  const Price price = repairPrice(prices, armorPoints + hullPoints);
  if(!canAfford(gPlayer, price)) {
    printMsg(repair.bArmor && repair.bHull ? msg::NOT_ENOUGH_FOR_BOTH_REPAIRS : msg::NOT_ENOUGH_RESOURCES);
    std::cout << "\n";
    return;
  }
  // Each layer is set to its maximum rather than raised by its points, because the points are
  // rounded and would not land exactly on full.
  applyPrice(price, "sub");
  if(repair.bArmor)
    gPlayer.modifyAPoints(gPlayer.MAPoints, "set");
  if(repair.bHull)
    gPlayer.modifyHPoints(gPlayer.MHPoints, "set");
}



int chooseRepairOption(Menu& menu, const Ship& ship)
{
  bool armorDamaged = ship.MAPoints > ship.APoints;
  bool hullDamaged = ship.MHPoints > ship.HPoints;
  std::cout << "Please choose how you want to proceed:\n";
  if(armorDamaged)
    printOption(1, "Repair Armor");
  if(hullDamaged)
    printOption(2, "Repair Hull");
  if(armorDamaged && hullDamaged)
    printOption(3, "Repair Both");
  printOption(4, "Access weapon spread system");
  printOption(5, "Back to station menu");
  // Options keep their numbers even when they are not shown, so the whole range can still be
  // typed; the checks below turn a repair that was not offered into 0.
  int choice = menu.readChoiceInRange(">", 1, 5, 5);
  std::cout << "\n";
  if(choice == 1 && !armorDamaged) {
    printMsg(msg::ARMOR_AT_FULL);
    return 0;
  }
  if(choice == 2 && !hullDamaged) {
    printMsg(msg::HULL_AT_FULL);
    return 0;
  }
  if(choice == 3 && !(armorDamaged && hullDamaged)) {
    printMsg(msg::NOT_BOTH_DAMAGED);
    return 0;
  }
  return choice;
}
