// The information database: its menu and the sections about the captain,
// his missions and his assets (the ship's pages are in ShipInformation.cpp).
// Every section ends with a pause and a clear, except the menu's own
// "9) Leave"; the ship's detailed section pauses once per page.

#include "world/PlayerDatabase.h"

#include "data/Messages.h"
#include "pilots/Player.h"
#include "platform/Console.h"
#include "ui/Menu.h"
#include "world/ShipInformation.h"
#include "world/World.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {
// A label with a whole number, one line each.
using CounterLines = std::vector<std::pair<const char*, int>>;

// The tabs belong to the labels, so a longer label needs fewer of them to keep the values in one
// column: "CEXP:" carries five, "CXP to Next Level:" three.
void printCounters(const CounterLines& lines)
{
  for(const auto& [label, value] : lines)
    std::cout << label << value << "\n";
}



// Leaves the pause to the caller, because the detailed section prints these lines as the head of a
// longer page.
void showPlayerInformation(const Player& player)
{
  std::cout << "Player Status Information:\n";
  std::cout << "Name:\t\t\t\t\t" << player.getName() << "\n";
  std::cout << "Rank:\t\t\t\t\t" << player.getRank() << "\n";
  printCounters({
    {"C.E. Level:\t\t\t\t", player.CEXPLvl},
    {"CEXP:\t\t\t\t\t", player.CEXP},
    {"CXP to Next Level:\t\t\t", player.CEXPTNL},
  });
}



void showDetailedPlayerInformation(const Player& player)
{
  showPlayerInformation(player);
  std::cout << "\nPlayer Kill Record:\n";
  printCounters({
    {"Frigate Kills:\t\t\t\t", player.FKills},
    {"Destroyer Kills:\t\t\t", player.DKills},
    {"Cruiser Kills:\t\t\t\t", player.CKills},
    {"B. Cruiser Kills:\t\t\t", player.BCKills},
    {"Battleship Kills:\t\t\t", player.BKills},
    {"Mothership Kills:\t\t\t", player.MKills},
    {"Titan Kills:\t\t\t\t", player.TKills},
  });
  std::cout << "\nPlayer Resources:\n";
  printCounters({
    {"Xarn:\t\t\t\t\t", player.Xarn},
    {"Rubies:\t\t\t\t\t", player.Rubies},
    {"Diamonds:\t\t\t\t", player.Diamonds},
    {"Draconic:\t\t\t\t", player.Draconic},
    {"Lithium:\t\t\t\t", player.Lithium},
    {"Platinum:\t\t\t\t", player.Platinum},
    {"Uranium:\t\t\t\t", player.Uranium},
    {"Plutonium:\t\t\t\t", player.Plutonium},
    {"Nuclear Waste:\t\t\t\t", player.Nuclear_Waste},
  });
}



void showRelationships(const Player& player)
{
  std::cout << "Player Relations:\n";
  if(player.relationships.empty())
    std::cout << "Player has no relations\n";
  // The relations share one page, with a single pause after the loop that also holds the notice
  // for an empty list.
  for(const Relationship& relation : player.relationships) {
    std::cout << "Name:\t\t" << relation.getRecordName() << "\n";
    std::cout << "Affinity:\t" << relation.getAffinityName() << " (" << relation.getAffinity() << ")\n\n";
  }
  clearScreen(true);
}



// Ends with a blank line and no pause, so that the rewards can follow on the same page.
void showMissionBlock(const Mission& mission)
{
  std::cout << "Name:\t\t\t\t" << mission.getName() << "\n";
  std::cout << "Type:\t\t\t\t" << mission.getType() << "\n";
  std::cout << "State:\t\t\t\t" << mission.getStateText() << "\n";
  std::cout << "Duration:\t\t\t" << mission.getDuration() << "\n";
  std::cout << "Difficulty:\t\t\t" << mission.getDifficulty() << "\n\n";
  std::cout << "Mission Requirements:\n";
  std::cout << "Required Level:\t\t\t" << mission.getCBELvlReq() << "\n";
  std::cout << "Required Ship Class:\t\t" << mission.getShipClassReq() << "\n";
  std::cout << "Required Equipment:\t\t" << mission.getItemReq() << "\n\n";
  std::cout << "Mission Location/Target:\n";
  std::cout << "Sector:\t\t\t\t" << mission.getLocaleSector() << "\n";
  std::cout << "System:\t\t\t\t" << mission.getLocaleSystem() << "\n";
  std::cout << "Target Name:\t\t\t" << mission.getTargetName() << "\n";
  std::cout << "Target Ship Class:\t\t" << mission.getTargetShipClass() << "\n\n";
}



// A bounty pays its bounty in the place of the Xarn reward.
void showMissionRewards(const Mission& mission)
{
  std::cout << "Mission Rewards:\n";
  const bool isBounty = mission.getType() == "Bounty";
  // Both arms name the pair type because a bare brace list cannot be an operand of the conditional
  // operator. Only this first line depends on the mission type; the others are printed for every
  // mission, zero amounts included.
  printCounters({
    isBounty ? CounterLines::value_type{"Bounty:\t\t\t\t", mission.getBounty()}
             : CounterLines::value_type{"Xarn:\t\t\t\t", mission.getXarnReward()},
    {"Rubies:\t\t\t\t", mission.getRubyReward()},
    {"Diamonds:\t\t\t", mission.getDiamondReward()},
    {"Draconic:\t\t\t", mission.getDraconicReward()},
    {"Lithium:\t\t\t", mission.getLithiumReward()},
    {"Platinum:\t\t\t", mission.getPlatinumReward()},
    {"Uranium:\t\t\t", mission.getUraniumReward()},
    {"Plutonium:\t\t\t", mission.getPlutoniumReward()},
    {"Nuclear Waste:\t\t\t", mission.getNuclearWasteReward()},
  });
  std::cout << "Equipment:\t\t\t" << mission.getItemReward() << "\n";
}



// One page per mission; the completed ones are listed without rewards. The
// "no missions" line reads the same for both lists.
void showMissions(const std::vector<Mission>& missions, const char* heading, bool withRewards)
{
  std::cout << heading << "\n";
  // The notice needs its own pause: the loop below pauses once per mission and so does nothing for
  // an empty list.
  if(missions.empty()) {
    std::cout << "Player has no active missions\n";
    clearScreen(true);
  }
  for(const Mission& mission : missions) {
    showMissionBlock(mission);
    if(withRewards)
      showMissionRewards(mission);
    clearScreen(true);
  }
}



// Where the name of a stored stack's reference row is read, by the stack's
// type. Bought clones are stored as "Equipment", and resources and ore by
// their Resource_Data row, so they show their name and amount like any
// other goods.
struct NameSource {
  const char* type;
  const char* table;
  // A pointer to a getter without arguments, which lets each row of the table name the reader that
  // suits its reference table.
  std::string (DataStore::*name)() const;
};

// Each type is listed once, so the order of the rows does not matter. A new stack type needs a row
// here; without one its page in showAssets shows only the station's heading.
constexpr NameSource NAME_SOURCES[] = {
  {"Ship", "Ship_Data", &DataStore::getShipName},
  {"Weapon", "Weapon_Data", &DataStore::getWeaponName},
  {"Item", "Equipment_Data", &DataStore::getEquipmentName},
  {"PDefense", "Equipment_Data", &DataStore::getEquipmentName},
  {"PShield", "Equipment_Data", &DataStore::getEquipmentName},
  {"Clone", "Equipment_Data", &DataStore::getEquipmentName},
  {"Module", "Equipment_Data", &DataStore::getEquipmentName},
  {"Equipment", "Equipment_Data", &DataStore::getEquipmentName},
  {"Resource", "Resource", &DataStore::getResourceName},
  {"Ore", "Ore", &DataStore::getOreName},
};

// The reference name of a stored stack; false for a type that names no
// reference row.
bool storedStackName(const InventoryItem& item, std::string& name)
{
  for(const NameSource& source : NAME_SOURCES) {
    if(item.getType() != source.type)
      continue;
    // The load has to come before the getter, which takes no id and can only read what the store
    // holds at that moment.
    screens::gDataStore.loadTable(item.getIID(), source.table, "select from");
    // The parentheses around the member access are required, because a call binds tighter than the
    // .* operator.
    name = (screens::gDataStore.*source.name)();
    return true;
  }
  // The name is left untouched here, so the caller must test the result before printing it.
  return false;
}



// One page per stored stack, headed by its station.
void showAssets(Menu& menu, const World& world)
{
  std::cout << "Player Assets and Location\n";
  if(world.stations.empty()) {
    std::cout << "Player has not visited any stations\n";
    clearScreen(true);
    return;
  }
  // Visited stations can all have empty storage, in which case the loops print nothing; this flag
  // tells that case apart so the notice below can be shown.
  bool holdsAnything = false;
  // Both loop counters live in the menu passed in, not in locals, so nothing called from the loop
  // bodies may change loopIndex or secondIndex, or stacks would be skipped or shown twice.
  for(menu.loopIndex = 0; menu.loopIndex < static_cast<int>(world.stations.size()); ++menu.loopIndex) {
    const Station& station = world.stations[static_cast<std::size_t>(menu.loopIndex)];
    for(menu.secondIndex = 0; menu.secondIndex < static_cast<int>(station.storage.size()); ++menu.secondIndex) {
      const InventoryItem& item = station.storage[static_cast<std::size_t>(menu.secondIndex)];
      // Set before the name lookup, so a stack whose type has no row in NAME_SOURCES still counts
      // as an asset.
      holdsAnything = true;
      std::cout << station.getName() << "'s Inventory:\n";
      std::string name;
      if(storedStackName(item, name)) {
        std::cout << "Item Name:\t\t\t\t" << name << "\n";
        std::cout << "Number of Items:\t\t\t" << item.getAmount() << "\n\n";
      }
      // Outside the name test, so a stack without a known name still gets its page and pause.
      clearScreen(true);
    }
  }
  if(!holdsAnything) {
    std::cout << "Player has no assets stored in any station inventory\n";
    clearScreen(true);
  }
}



// Returns a number from 0 to 9. 0 passes the range test although the printed options start at 1,
// and browsePlayerDatabase answers it by showing the menu again.
int readDatabaseChoice(Menu& menu)
{
  std::cout << "Select one of the following options:\n";
  printOptions({"Basic Player Information", "Basic Player Ship Information", "Detailed Player Information",
    "Detailed Ship Information", "Relationships", "Active Missions", "Inactive Missions", "Player Assets",
    "Leave Information Database"});
  std::cout << ">";
  // The read is tested first, so the range is checked only for a number that was really read.
  if(!console::readInt(menu.choice) || menu.choice < 0 || menu.choice > 9) {
    printMsg(msg::INVALID_CHOICE);
    console::markNotice();
    // The choice is replaced, not asked for again: an answer of 12 prints the message and then
    // goes on as 1.
    menu.choice = 1;
  }
  console::clear();
  return menu.choice;
}
}



void browsePlayerDatabase(Menu& menu, World& world)
{
  // Bound as const, so the sections can read the captain but not change him through this
  // reference.
  const Player& player = gPlayer;
  // Must be set before the loop: the flag is kept in the menu, and leaving through option 9 on an
  // earlier visit has set it to false.
  menu.bKeepAsking = true;
  while(menu.bKeepAsking) {
    // The first three sections only print, so their cases add the pause and the clear. Sections 4
    // to 8 pause by themselves, and a further clearScreen there would make the player confirm
    // twice.
    switch(readDatabaseChoice(menu)) {
      case 1:
        showPlayerInformation(player);
        clearScreen(true);
        break;
      case 2:
        showShipInformation(player);
        clearScreen(true);
        break;
      case 3:
        showDetailedPlayerInformation(player);
        clearScreen(true);
        break;
      case 4:
        showDetailedShipInformation(player);
        break;
      case 5:
        showRelationships(player);
        break;
      case 6:
        showMissions(player.activeMissions, "Player's Active Missions:", true);
        break;
      case 7:
        // Inactive means completed here: the list is completedMissions, shown without rewards.
        showMissions(player.completedMissions, "Player's Inactive Missions:", false);
        break;
      case 8:
        showAssets(menu, world);
        break;
      case 9:
        // The break below leaves only the switch; it is this flag that ends the loop.
        menu.bKeepAsking = false;
        break;
      // Reached only by 0, since readDatabaseChoice returns nothing else outside 1 to 9.
      default:
        break;
    }
  }
}
