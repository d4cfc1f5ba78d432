/*
 * Runs a visit to a station's mission office, where the captain takes a mission from the
 * Mission_Data rows his level allows or hands in one he holds. runMissionOffice leads: taking goes
 * through the list, the pick and the confirmation to acceptMission, while handing in goes through
 * evaluateMission to the handler for the mission's type. The two halves meet in Mission_State,
 * which countBountyKill raises from 0 to 1 and which the bounty and duty handlers require to be 1
 * before they pay. Mining contracts skip that state and compare the pilot's holdings instead. Each
 * handler pays first and calls completeMission last.
 */
#include "stations/MissionOffices.h"

#include "data/Database.h"
#include "data/DataStore.h"
#include "data/Messages.h"
#include "pilots/MissionRow.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "pilots/PlayerMissions.h"
#include "platform/Random.h"
#include "platform/Saturating.h"
#include "ui/Menu.h"
#include "world/World.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {
// What each office says and which mission types it offers.
struct OfficeText {
  const char* welcome;
  const char* notice;
  // The order is tied to runMissionOffice, which takes a mission on 1 and hands one in on 2; any
  // other choice ends the visit.
  std::array<const char*, 3> options;
  // Both slots must hold a string, since officeOffers may compare a mission's type with either. An
  // office with a single type therefore names it twice, as comparing a std::string with a null
  // pointer is undefined.
  std::array<const char*, 2> types;
};

const OfficeText bountyOffice{
  "Welcome to the Bounty Procurement offices aboard this station.  Here you can undertake missions from any "
  "number of entities who will reward you for your valued assisstance in helping them with their needs.",
  "Please note that the mission provider is not responbible for any damages or injuries your ship or crew may "
  "sustain during the court of a mission and that under law you have no rights to seek recompense for such events.",
  {"Undertake a new bounty", "Request bounty evaluation", "Leave the bounty office"},
  {"Bounty", "Bounty"}};
const OfficeText earthAllianceOffice{
  "Welcome to the Earth Alliance Field offices aboard this station.  Here you can undertake missions for the "
  "Earth Alliance.",
  "Please note that if your ship should be destroyed while undertaking a mission for the Earth Alliance it cannot "
  "be replaced due to the current nature of the EA economy due to the attempted coup.  You will, however, be "
  "compensated for some of the loss.",
  {"Undertake a new mission", "Request mission evaluation", "Leave the Earth Alliance Field office"},
  {"Main", "EA"}};

const OfficeText& textOf(Office office)
{
  // Any value other than BOUNTY gets the Earth Alliance text, so a further Office value would need
  // its own case here.
  return office == Office::BOUNTY ? bountyOffice : earthAllianceOffice;
}

// What a "Mining" contract asks, in the order it is handed in.
const struct {
  // Here the reward columns hold what the captain must bring, the reverse of allianceRewards,
  // where the same columns are paid out. Each row has to join the column, the holding and the
  // change function of one resource, or the check would test one stock and the deduction lower
  // another.
  std::int32_t Mission::*asked;
  std::int32_t Pilot::*held;
  void (*change)(int, const std::string&);
} miningGoods[] = {
  {&Mission::Ruby_Reward, &Pilot::Rubies, changeRubies},
  {&Mission::Diamond_Reward, &Pilot::Diamonds, changeDiamonds},
  {&Mission::Draconic_Reward, &Pilot::Draconic, changeDraconic},
  {&Mission::Lithium_Reward, &Pilot::Lithium, changeLithium},
  {&Mission::Platinum_Reward, &Pilot::Platinum, changePlatinum},
  {&Mission::Uranium_Reward, &Pilot::Uranium, changeUranium},
  {&Mission::Plutonium_Reward, &Pilot::Plutonium, changePlutonium},
};

void handInMining(const Mission& mission, int position)
{
  // Every resource is checked before one is taken, so a captain short of a single resource loses
  // nothing and keeps the contract. A resource that is not asked for has 0 here and passes with an
  // empty holding.
  for(const auto& goods : miningGoods) {
    if(mission.*goods.asked > gPlayer.*goods.held) {
      printMsg(msg::NOT_ENOUGH_RESOURCES);
      return;
    }
  }
  printMsg(msg::DELIVERY_ACCEPTED);
  // Drawn once for the whole contract. The pay counts units whatever the resource: 10 Rubies and 5
  // Diamonds at a multiplier of 2 bring it to 20 and then to 30 Xarn.
  int multiplier = kdRand() % 3 + 1;
  int pay = 0;
  for(const auto& goods : miningGoods) {
    int asked = mission.*goods.asked;
    if(asked == 0)
      continue;
    // The sum is formed in float and cast with saturation, where plain int arithmetic could
    // overflow on very large amounts.
    pay = saturatingCast<int>(static_cast<float>(asked) * static_cast<float>(multiplier) + static_cast<float>(pay));
    goods.change(asked, "sub");
  }
  changeXarn(pay, "add");
  completeMission(position);
}

// A bounty is paid once a kill carried it out: the kill marks the mission
// partly completed, a state the save keeps (the bounty count is not saved).
void handInBounty(const Mission& mission, int position)
{
  if(mission.Mission_State != 1) {
    printMsg(msg::BOUNTY_NOT_FULFILLED);
    return;
  }
  printMsg(msg::BOUNTY_CONFIRMED);
  changeXarn(mission.Bounty, "add");
  // The state survives a save but the count does not, so a bounty carried out before a load can be
  // handed in with the count at 0; the test keeps it from going negative.
  if(gPlayer.bountyCount > 0)
    gPlayer.bountyCount -= 1;
  completeMission(position);
}

bool isAllianceDuty(const Mission& mission)
{
  return mission.Type == "Main" || mission.Type == "EA";
}

// What an Earth Alliance duty pays, in the order of its reward columns.
const struct {
  std::int32_t Mission::*reward;
  void (*change)(int, const std::string&);
} allianceRewards[] = {
  {&Mission::Xarn_Reward, changeXarn},
  {&Mission::Ruby_Reward, changeRubies},
  {&Mission::Diamond_Reward, changeDiamonds},
  {&Mission::Draconic_Reward, changeDraconic},
  {&Mission::Lithium_Reward, changeLithium},
  {&Mission::Platinum_Reward, changePlatinum},
  {&Mission::Uranium_Reward, changeUranium},
  {&Mission::Plutonium_Reward, changePlutonium},
  {&Mission::Nuclear_Waste_Reward, changeNuclearWaste},
};

// An Earth Alliance duty is carried out once an enemy ship was destroyed
// while it was held (the kill marks it partly completed, a state the save
// keeps); handing it in then pays its rewards, CEXP last, and completes it.
void handInAllianceDuty(const Mission& mission, int position)
{
  if(mission.Mission_State != 1) {
    std::cout << "The Earth Alliance has no report of this mission being carried out yet.  "
                 "Destroy an enemy ship while the mission is active, then report back.\n";
    return;
  }
  std::cout << "Mission accomplished.  The Earth Alliance thanks you and has paid your reward.\n";
  // Rewards of 0 are passed on as well, unlike in handInMining, so the change functions have to
  // accept 0.
  for(const auto& reward : allianceRewards)
    reward.change(mission.*reward.reward, "add");
  changeCexp(mission.CEXP_Reward, "add");
  completeMission(position);
}
}



// acceptMission is reached only when a list was shown, a mission picked and the question answered
// with yes. The test of id is needed because pickOfficeMission also returns true when the player
// cancels, with id left at 0.
void runMissionOffice(Menu& menu, Office office)
{
  int choice = chooseOfficeOption(menu, office);
  if(choice == 1) {
    int id = 0;
    if(pickOfficeMission(menu, office, id) && id != 0 && confirmMission(menu, id))
      acceptMission(id);
  }
  else if(choice == 2)
    evaluateMission(menu);
}



int chooseOfficeOption(Menu& menu, Office office)
{
  const OfficeText& text = textOf(office);
  std::cout << text.welcome << "\n" << text.notice << "\n";
  std::cout << "Please choose from the following options:\n\n";
  printOptions({text.options.begin(), text.options.end()});
  // The last argument is the answer used for invalid input, so a mistyped choice goes on to the
  // mission list, where the player can still cancel.
  return menu.readChoiceInRange(">", 1, 3, 1);
}



// The level requirement is inclusive: a "Bounty" row asking for level 3 is offered at level 3 and
// held back at 2.
bool officeOffers(Office office, const std::string& type, int levelRequired, int level)
{
  const OfficeText& text = textOf(office);
  return level >= levelRequired && (type == text.types[0] || type == text.types[1]);
}



// IDs are appended to ids without clearing it, so the caller passes an empty vector.
bool listOfficeMissions(Office office, int level, std::vector<int>& ids)
{
  bool failed = false;
  gMissionBoardDatabase.openReferenceDatabase(failed);
  // The row count serves as the highest ID to try, which relies on Mission_Data being numbered
  // from 1. Counting is skipped when the database did not open.
  int count = failed ? 0 : gMissionBoardDatabase.countRows(failed, "Mission_Data");
  gMissionBoardDatabase.close(failed);
  if(failed) {
    std::cout << "An error has occured.  Check the log and notify the developer's.\n";
    return false;
  }
  DataStore& store = world::gDataStore;
  for(int id = 1; id <= count; ++id) {
    store.loadTable(id, "Mission_Data", "select from");
    // front() below needs a loaded row, so an ID that has none is passed over first.
    if(!hasMissionRow(store, id))
      continue;
    // The reference points into the shared store, so it is used before the next loadTable and only
    // the ID is kept.
    const MissionDataRow& row = store.missionRows.front();
    if(officeOffers(office, row.Type, row.CBE_Lvl_Req, level))
      ids.push_back(id);
  }
  return true;
}



bool pickOfficeMission(Menu& menu, Office office, int& id)
{
  id = 0;
  std::cout << "Here are the currently available missions.  Please choose one from the list:\n";
  std::vector<int> ids;
  if(!listOfficeMissions(office, gPlayer.CEXPLvl, ids))
    return false;
  std::vector<std::string> names;
  // Names are built in the order of ids, so a place in one is the same place in the other: with
  // ids 3, 7 and 9, a pick of 1 means mission 7. getMissionName takes no ID and relies on the row
  // just loaded, so each name needs its own load.
  for(int listed : ids) {
    world::gDataStore.loadTable(listed, "Mission_Data", "select from");
    names.push_back(world::gDataStore.getMissionName());
  }
  // Only a listed mission can be taken: the pick is a place on the list.
  int pick = pickFromList(menu, names, 1);
  if(pick >= 0)
    id = ids[static_cast<std::size_t>(pick)];
  return true;
}



bool confirmMission(Menu& menu, int id)
{
  DataStore& store = world::gDataStore;
  // The load must come first, because the store's getMission calls below take no ID and work from
  // the mission loaded here. The row is copied, so the printed values do not depend on what those
  // calls do to missionRows.
  store.loadTable(id, "Mission_Data", "select from");
  const MissionDataRow row = DataStore::first(store.missionRows);
  std::cout << row.Name << "'s Mission Information:\n";
  std::cout << "Description: " << row.Description << "\n";
  std::cout << "Type: " << row.Type << "\n";
  std::cout << "Duration: " << row.Duration << "\n";
  std::cout << "Difficulty: " << row.Difficulty << "\n";
  std::cout << "Location: " << store.getMissionLocaleSector() << ", " << store.getMissionLocaleSystem() << "\n";
  std::cout << "CBE Level Requirement: " << row.CBE_Lvl_Req << "\n";
  std::cout << "Ship Class Requirement: " << row.Ship_Class_Req << "\n";
  std::cout << "Weapon/Module Requirement: " << store.getMissionItemReq() << "\n";
  std::cout << "Target Name: " << store.getMissionTargetName() << "\n";
  std::cout << "Target Ship Class: " << store.getMissionTargetShipClass() << "\n\n\n";
  std::cout << "Rewards: \n";
  std::cout << "Bounty: " << row.Bounty << "\n";
  const std::pair<const char*, int> rewards[] = {
    {"Xarn: ", row.Xarn_Reward}, {"Rubies: ", row.Ruby_Reward}, {"Diamonds: ", row.Diamond_Reward},
    {"Draconic: ", row.Draconic_Reward}, {"Lithium: ", row.Lithium_Reward}, {"Platinum: ", row.Platinum_Reward},
    {"Uranium: ", row.Uranium_Reward}, {"Plutonium: ", row.Plutonium_Reward},
    {"Nuclear Waste: ", row.Nuclear_Waste_Reward}, {"EXP: ", row.CEXP_Reward},
  };
  for(const auto& [label, value] : rewards)
    std::cout << label << value << "\n";
  std::cout << "Gear: " << store.describeMissionItemReward() << "\n\n\n";
  std::cout << "Are you sure you want to undertake this mission?\n";
  bool bYes = menu.readYesNo("(Y/y)es|(N/n)o\n>");
  std::cout << "\n";
  if(!bYes)
    printMsg(msg::NOTHING_CHANGED);
  return bYes;
}



int pickMissionToEvaluate(Menu& menu)
{
  std::cout << "Please choose one of the following missions to evaluate:\n";
  if(gPlayer.activeMissions.empty()) {
    std::cout << "You have not undertaken any missions yet.\n";
    return 0;
  }
  std::vector<std::string> names;
  for(const Mission& mission : gPlayer.activeMissions)
    names.push_back(mission.Name);
  // pickFromList counts places from 0, so adding 1 makes the first mission position 1 and turns
  // the -1 of a cancel into 0.
  return pickFromList(menu, names, 1) + 1;
}



void evaluateMission(Menu& menu)
{
  int position = pickMissionToEvaluate(menu);
  if(position <= 0)
    return;
  // The position counts from 1 and the list from 0, so position 2 is activeMissions[1]; the
  // handlers get the list index, which they hand to completeMission. The mission is a copy, so its
  // values stay fixed while a handler changes the player.
  const Mission mission = gPlayer.activeMissions[static_cast<std::size_t>(position - 1)];
  // The type alone selects the handler, not the office visited, so either office takes a mission
  // of any type named here. A type without a handler leaves the mission active, with no message.
  if(mission.Type == "Mining")
    handInMining(mission, position - 1);
  else if(mission.Type == "Bounty")
    handInBounty(mission, position - 1);
  else if(isAllianceDuty(mission))
    handInAllianceDuty(mission, position - 1);
}



void countBountyKill(Player& player)
{
  // The count rises while any "Bounty" is held, even when all of them are already carried out,
  // whereas the state below moves for one mission only. With two bounties in states 1 and 0, a
  // kill adds 1 to the count and sets the second to 1; a further kill raises the count alone.
  bool huntingBounty = std::any_of(player.activeMissions.begin(), player.activeMissions.end(),
    [](const Mission& mission) { return mission.Type == "Bounty"; });
  if(huntingBounty)
    player.bountyCount += 1;
  // One kill carries out one bounty: the first still in progress.
  auto open = std::find_if(player.activeMissions.begin(), player.activeMissions.end(),
    [](const Mission& mission) { return mission.Type == "Bounty" && mission.Mission_State == 0; });
  if(open != player.activeMissions.end())
    open->Mission_State = 1;
  // Duties differ from bounties in that a single kill carries out all that are still at 0, not
  // just the first.
  for(Mission& mission : player.activeMissions) {
    if(isAllianceDuty(mission) && mission.Mission_State == 0)
      mission.Mission_State = 1;
  }
}
