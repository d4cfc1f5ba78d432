#pragma once

// Mission: a task the captain has taken, with the fixed content of its
// Mission_Data row and its state. The same record is loaded from the
// reference row, shown, saved and restored, so its fields follow the columns
// of the saved Mission_Data table.

#include <cstdint>
#include <string>
#include "data/DataStore.h"

struct Mission {
  // Fills the record from Mission_Data row `id` (state 0, "In Progress").
  // Returns false, leaving the record blank but for its ID, when there is no
  // such row.
  bool loadFromRef(int id);

  // "In Progress", "Partially Completed", "Completed", "Closed", "Failed"
  // for the states 0 to 4; an empty text for any other state.
  std::string getStateText() const;

  int getID() const { return ID; }
  std::string getName() const { return Name; }
  std::string getDescription() const { return Description; }
  std::string getType() const { return Type; }
  int getCBELvlReq() const { return CBE_Lvl_Req; }
  std::string getShipClassReq() const { return Ship_Class_Req; }
  std::string getItemReq() const { return Item_Req; }
  int getDuration() const { return Duration; }
  std::string getDifficulty() const { return Difficulty; }
  std::string getLocaleSector() const { return Locale_Sector; }
  std::string getLocaleSystem() const { return Locale_System; }
  std::string getTargetName() const { return Target_Name; }
  std::string getTargetShipClass() const { return Target_Ship_Class; }
  int getBounty() const { return Bounty; }
  int getXarnReward() const { return Xarn_Reward; }
  int getRubyReward() const { return Ruby_Reward; }
  int getDiamondReward() const { return Diamond_Reward; }
  int getDraconicReward() const { return Draconic_Reward; }
  int getLithiumReward() const { return Lithium_Reward; }
  int getPlatinumReward() const { return Platinum_Reward; }
  int getUraniumReward() const { return Uranium_Reward; }
  int getPlutoniumReward() const { return Plutonium_Reward; }
  int getNuclearWasteReward() const { return Nuclear_Waste_Reward; }
  int getCEXPReward() const { return CEXP_Reward; }
  std::string getItemReward() const { return Item_Reward; }
  int getMissionState() const { return Mission_State; }

public:
  std::int32_t ID = 0;              // the Mission_Data ID
  std::string Name;                 // two active missions never share a name
  std::string Description;
  std::string Type;                 // "Mining", "Transport", "Stock", "Survey", "Bounty", "Main", ...
  std::int32_t CBE_Lvl_Req = 0;     // captain level required
  std::string Ship_Class_Req;
  std::string Item_Req;             // "No Information" when the row holds "Null"
  std::int32_t Duration = 0;
  std::string Difficulty;
  std::string Locale_Sector;        // "No Information" when the row holds "Null"
  std::string Locale_System;        // likewise
  std::string Target_Name;          // likewise
  std::string Target_Ship_Class;    // likewise
  std::int32_t Bounty = 0;
  std::int32_t Xarn_Reward = 0;
  std::int32_t Ruby_Reward = 0;
  std::int32_t Diamond_Reward = 0;
  std::int32_t Draconic_Reward = 0;
  std::int32_t Lithium_Reward = 0;
  std::int32_t Platinum_Reward = 0;
  std::int32_t Uranium_Reward = 0;
  std::int32_t Plutonium_Reward = 0;
  std::int32_t Nuclear_Waste_Reward = 0;
  std::int32_t CEXP_Reward = 0;
  std::string Item_Reward;          // the reward item's name, or "No Reward"
  std::int32_t Mission_State = 0;   // 0 in progress, 1 partly, 2 completed, 3 closed, 4 failed
};

extern Mission gBlankMission;                        // copied for each mission taken
namespace missions { extern DataStore gDataStore; }  // mission loading
