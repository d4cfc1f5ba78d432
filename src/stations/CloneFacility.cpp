/*
 * Sells clones and spends them when the captain's ship is lost. A sale runs from chooseClone to
 * buyClone, which leaves price, payment and delivery to the market's purchase functions. After a
 * lost battle handlePlayerDeath looks for a stored clone and passes it to applyCloneRevival, which
 * uses it up, mends the ship and takes the experience. The two halves meet in the station storage,
 * and the clone fields of gPlayer carry the result on: runRevivalStep needs the station name that
 * applyCloneRevival has set.
 */
#include "stations/CloneFacility.h"

#include "data/Messages.h"
#include "pilots/ExperienceLevel.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "ships/SpreadEditor.h"
#include "stations/Market.h"
#include "stations/StoredGoods.h"
#include "ui/Menu.h"
#include "world/Station.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace {
// The menu offers this whole range and uses the number after it for going back. An ID added here
// also needs its case in cloneLossPercent, or its revival costs no experience.
constexpr int FIRST_CLONE = 201;
constexpr int LAST_CLONE = 203;

// Every hardpoint's weapon, re-enabled.
template <class Slots>
void enableWeapons(Slots& slots)
{
  for(auto& slot : slots) {
    slot.weapon.bDisabled = false;
    slot.weapon.disabledTurns = 0;
  }
}
}



int chooseClone(Menu& menu)
{
  std::cout << "Welcome to the Clone procurement facility on this station.  Please note that due to interstellar "
               "law set down by the Federation of Intergalactic Empires that the purchase of a clone represents a "
               "legally binding contract.\n";
  std::cout << "This contract holds you, or your kin if a clone dies with no replacement, personally responsibile "
               "for all damages a clone may incure and that the manufacturer of your clone(s) may not be held "
               "accountable for their actions.\n";
  std::cout << "In the event of the death of a clone you hereby agree that any charges including murder, theft, "
               "assault, or espionage will be transfered to your next of kin who will pay the fines or serve the "
               "sentence of any crimes comitted by your clone.\n\n\n";
  std::cout << "Please also be aware that the Talirath requires a 25% Xarn tax on each clone sale to cover the "
               "costs of illegal clone usage.  This tax will be automatically added into the cost report for your "
               "item(s).\n\n\n";
  printMsg(msg::CHOOSE_ONE);
  for(int id = FIRST_CLONE; id <= LAST_CLONE; ++id) {
    // The name getter takes no ID and answers for the row loaded last, so each load must come
    // right before its name.
    world::gDataStore.loadTable(id, "Equipment_Data", "select from");
    printOption(id, world::gDataStore.getEquipmentName());
  }
  printOption(LAST_CLONE + 1, "Return to station menu");
  int choice = menu.readChoiceInRange("> ", FIRST_CLONE, LAST_CLONE + 1, 0);
  std::cout << "\n";
  // Going back by 204 and the fallback for an invalid answer both end as 0.
  return choice == LAST_CLONE + 1 ? 0 : choice;
}



void buyClone(Menu& menu, Station& station, int id)
{
  Purchase purchase;
  purchase.id = id;
  // The category selects the reference table, the tax and the stack type; a clone stored under
  // another type would not be found again.
  purchase.category = "Equipment";
  purchase.kind = "Clone";
  if(confirmPurchase(menu, purchase, station))
    payForPurchase(menu, station, purchase);
}



int cloneLossPercent(int id)
{
  // A higher ID loses less: of 1000 experience, 201 costs 120, 202 costs 100 and 203 costs 70.
  switch(id) {
    case 201:
      return 12;
    case 202:
      return 10;
    case 203:
      return 7;
    default:
      return 0;
  }
}



bool findStoredClone(std::int32_t& stationIndex, std::int32_t& itemIndex, const World& world)
{
  for(std::size_t s = 0; s < world.stations.size(); ++s) {
    const std::vector<InventoryItem>& stored = world.stations[s].storage;
    for(std::size_t i = 0; i < stored.size(); ++i) {
      // A stack whose amount has run down to 0 revives nobody and is passed over.
      if(isStoredClone(stored[i]) && stored[i].amount > 0) {
        stationIndex = static_cast<std::int32_t>(s);
        itemIndex = static_cast<std::int32_t>(i);
        return true;
      }
    }
  }
  return false;
}



bool handlePlayerDeath(World& world)
{
  if(!findStoredClone(gPlayer.cloneStationIndex, gPlayer.cloneItemIndex, world)) {
    std::cout << "Your ship has been destroyed and your body lost to the sea of stars.\n";
    std::cout << "Gameover...\n";
    return true;
  }
  Station& station = world.stations[static_cast<std::size_t>(gPlayer.cloneStationIndex)];
  // The ID is read while the stack is still whole. The revival takes a unit from it, after which
  // the index need not point at the clone any more.
  gPlayer.cloneId = station.storage[static_cast<std::size_t>(gPlayer.cloneItemIndex)].iid;
  applyCloneRevival(world, gPlayer.cloneStationIndex, gPlayer.cloneItemIndex, gPlayer.cloneId);
  return false;
}



void applyCloneRevival(World& world, int stationIndex, int itemIndex, int id)
{
  // at() throws on a bad station index before anything has been changed.
  Station& station = world.stations.at(static_cast<std::size_t>(stationIndex));
  removeItemQuantity(station.storage, itemIndex, 1);
  gPlayer.cloneStationName = station.getName();
  restoreRevivedShip(gPlayer);

  int percent = cloneLossPercent(id);
  if(percent == 0)
    return;
  // The level the captain is at began at this total.
  std::int32_t levelStart = levelThreshold(gPlayer.CEXPLvl - 1);
  // The product is formed in 64 bits, since 12 times a large total does not fit in 32. The
  // division drops the fraction: 12 percent of 1050 is 126.
  auto loss = static_cast<std::int32_t>(static_cast<std::int64_t>(gPlayer.CEXP) * percent / 100);
  changeCexp(loss, "sub");
  // With a level that began at 1000, a fall from 1050 to 924 costs that level, and 1000 becomes
  // the total for regaining it. This is a single test and no loop, so a large loss still takes one
  // level at most.
  if(levelStart > gPlayer.CEXP) {
    gPlayer.CEXPLvl -= 1;
    gPlayer.CEXPTNL = levelStart;
  }
}



void restoreRevivedShip(Ship& ship)
{
  // No maximum hull, or an empty or blank name, marks a ship that was taken away. If its type
  // cannot be loaded, ship 1 takes its place.
  if(ship.MHPoints <= 0 || ship.Name.empty() || ship.Name == " ") {
    // Nothing left to fly: a new ship of its type, whose hardpoints the old
    // spreads do not name.
    if(!ship.loadFromShipData(ship.SID > 0 ? ship.SID : 1))
      ship.loadFromShipData(1);
    resetWeaponSpreads(ship);
  }
  // The maxima are read after the possible replacement, so they are those of the ship now flown.
  ship.modifySPoints(ship.MSPoints, "set");
  ship.modifyAPoints(ship.MAPoints, "set");
  ship.modifyHPoints(ship.MHPoints, "set");
  ship.statusEffects.clear();
  ship.bEmp = false;
  ship.empTurns = 0;
  enableWeapons(ship.laserBanks);
  enableWeapons(ship.missileTurrets);
  enableWeapons(ship.bombHolds);
  enableWeapons(ship.railgunMounts);
  enableWeapons(ship.heavyWeaponsBays);
}



void runRevivalStep(World& world, Player& player)
{
  const std::string& name = player.cloneStationName;
  // The station is looked up by name and not by the stored index, so a second one of the same name
  // is never created here.
  bool exists = std::any_of(world.stations.begin(), world.stations.end(),
    [&name](const Station& station) { return station.getName() == name; });
  if(!name.empty() && !exists)
    world.createStation(name, player);
  // The battle ended on the ship's destruction: tell the captain he lives on.
  std::cout << "Your clone at " << name << " Station has been awakened.  Welcome back, Captain "
            << player.getName() << ".\n";
}
