#include "pilots/Mission.h"

#include "pilots/MissionRow.h"

#include <array>



bool Mission::loadFromRef(int id)
{
  *this = Mission{};
  ID = id;
  DataStore& store = missions::gDataStore;
  store.loadTable(id, "Mission_Data", "select from");
  if(!hasMissionRow(store, id))
    return false;

  const MissionDataRow& row = DataStore::first(store.missionRows);
  Name = store.getMissionName();
  Description = store.getMissionDescription();
  Type = store.getMissionType();
  CBE_Lvl_Req = row.CBE_Lvl_Req;
  Ship_Class_Req = store.getMissionShipClassReq();
  Item_Req = store.getMissionItemReq();
  Duration = row.Duration;
  Difficulty = store.getMissionDifficulty();
  Locale_Sector = store.getMissionLocaleSector();
  Locale_System = store.getMissionLocaleSystem();
  Target_Name = store.getMissionTargetName();
  Target_Ship_Class = store.getMissionTargetShipClass();
  Bounty = row.Bounty;
  Xarn_Reward = row.Xarn_Reward;
  Ruby_Reward = row.Ruby_Reward;
  Diamond_Reward = row.Diamond_Reward;
  Draconic_Reward = row.Draconic_Reward;
  Lithium_Reward = row.Lithium_Reward;
  Platinum_Reward = row.Platinum_Reward;
  Uranium_Reward = row.Uranium_Reward;
  Plutonium_Reward = row.Plutonium_Reward;
  Nuclear_Waste_Reward = row.Nuclear_Waste_Reward;
  CEXP_Reward = row.CEXP_Reward;
  // Read last: describing the reward may load a ship or weapon row into the
  // same store. A code that names nothing (empty, a lone letter, or a ship or
  // weapon number without a row) is no reward at all.
  Item_Reward = store.describeMissionItemReward();
  if(Item_Reward.empty())
    Item_Reward = "No Reward";
  Mission_State = 0;
  return true;
}



std::string Mission::getStateText() const
{
  static const std::array<const char*, 5> texts = {
    "In Progress", "Partially Completed", "Completed", "Closed", "Failed"};
  if(Mission_State < 0 || Mission_State >= static_cast<int>(texts.size()))
    return "";
  return texts[Mission_State];
}
