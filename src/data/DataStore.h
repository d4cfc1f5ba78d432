#pragma once

// DataStore: a module's reader of the reference database. Each module that
// reads reference rows has its own store, so one module's reads never disturb
// another's. Nothing is cached: every loadTable runs one query on the
// reference file and copies the rows here. Outside a ReferenceBatch the
// query reads the file as it is at that moment; inside one the reads share
// one read transaction and see the file as it was when that began (see
// ReferenceBatch.h). The connection to the file is kept between reads while
// the file stays the same, see Database::readReference.
//
// After loadTable(id, table, "select from") element 0 of that table's list is
// the row asked for. When no row was found every accessor gives a blank value
// (an empty text or 0), never an error.

#include "data/ReferenceRows.h"

#include <string>
#include <vector>

class Database;

class DataStore {
public:
  // Loads row `number` (0: the first row of the whole table; Planet_Names:
  // every row) of one of "Ship_Data", "Weapon_Data", "Mission_Data",
  // "Msg_Data", "Rank_Data", "Race_Data", "Dispo_Data", "Planet_Names",
  // "Equipment_Data", "Name_DB", "Resource", "Ore" (the last two read
  // Resource_Data in its two layouts). Any other name loads nothing.
  // bDbError tells afterwards whether any step failed.
  void loadTable(int number, const std::string& table, const std::string& kind);
  // The same read through another Database than the game's gDatabase.
  void loadTableFrom(Database& database, int number, const std::string& table, const std::string& kind);

  std::string getShipName() const { return first(shipRows).Name; }
  std::string getShipDescription() const { return first(shipRows).Description; }
  std::string getShipClass() const { return first(shipRows).Class; }
  int getShipXarnCost() const { return first(shipRows).XarnCost; }
  int getShipRubiesCost() const { return first(shipRows).RubiesCost; }
  int getShipDiamondsCost() const { return first(shipRows).DiamondsCost; }
  int getShipDraconicCost() const { return first(shipRows).DraconicCost; }
  int getShipUraniumCost() const { return first(shipRows).UraniumCost; }
  int getShipPlutoniumCost() const { return first(shipRows).PlutoniumCost; }

  std::string getWeaponName() const { return first(weaponRows).Name; }
  std::string getWeaponDescription() const { return first(weaponRows).Description; }
  std::string getWeaponRequiredShipClass() const { return first(weaponRows).RequiredShipClass; }
  std::string getWeaponDamageType() const { return first(weaponRows).DamageType; }
  float getWeaponUnitSize() const { return first(weaponRows).UnitSize; }
  int getWeaponXarnCost() const { return first(weaponRows).XarnCost; }
  int getWeaponRubiesCost() const { return first(weaponRows).RubiesCost; }
  int getWeaponDiamondsCost() const { return first(weaponRows).DiamondsCost; }
  int getWeaponDraconicCost() const { return first(weaponRows).DraconicCost; }
  int getWeaponLithiumCost() const { return first(weaponRows).LithiumCost; }
  int getWeaponUraniumCost() const { return first(weaponRows).UraniumCost; }
  int getWeaponPlutoniumCost() const { return first(weaponRows).PlutoniumCost; }

  std::string getMissionName() const { return first(missionRows).Name; }
  std::string getMissionDescription() const { return first(missionRows).Description; }
  std::string getMissionShipClassReq() const { return first(missionRows).Ship_Class_Req; }
  std::string getMissionDifficulty() const { return first(missionRows).Difficulty; }
  std::string getMissionType() const { return first(missionRows).Type; }
  // These five give "No Information" for a column holding exactly "Null".
  std::string getMissionItemReq() const { return informative(first(missionRows).Item_Req); }
  std::string getMissionLocaleSector() const { return informative(first(missionRows).Locale_Sector); }
  std::string getMissionLocaleSystem() const { return informative(first(missionRows).Locale_System); }
  std::string getMissionTargetName() const { return informative(first(missionRows).Target_Name); }
  std::string getMissionTargetShipClass() const { return informative(first(missionRows).Target_Ship_Class); }
  int getMissionBounty() const { return first(missionRows).Bounty; }
  int getMissionRubyReward() const { return first(missionRows).Ruby_Reward; }
  int getMissionDiamondReward() const { return first(missionRows).Diamond_Reward; }
  int getMissionDraconicReward() const { return first(missionRows).Draconic_Reward; }
  int getMissionLithiumReward() const { return first(missionRows).Lithium_Reward; }
  int getMissionPlatinumReward() const { return first(missionRows).Platinum_Reward; }
  int getMissionUraniumReward() const { return first(missionRows).Uranium_Reward; }
  int getMissionPlutoniumReward() const { return first(missionRows).Plutonium_Reward; }

  std::string getLoadedMsgText() const { return first(msgRows); }
  std::string getRaceName() const { return first(raceRows); }
  std::string getRankName() const { return first(rankRows); }
  std::string getNamePart() const { return first(nameRows); }

  std::string getEquipmentName() const { return first(equipmentRows).Name; }
  std::string getEquipmentDescription() const { return first(equipmentRows).Description; }
  std::string getEquipmentDamageType() const { return first(equipmentRows).DamageType; }
  int getEquipmentXarnCost() const { return first(equipmentRows).XarnCost; }
  int getEquipmentRubiesCost() const { return first(equipmentRows).RubiesCost; }
  int getEquipmentDiamondsCost() const { return first(equipmentRows).DiamondsCost; }
  int getEquipmentDraconicCost() const { return first(equipmentRows).DraconicCost; }
  int getEquipmentLithiumCost() const { return first(equipmentRows).LithiumCost; }
  int getEquipmentUraniumCost() const { return first(equipmentRows).UraniumCost; }
  int getEquipmentPlutoniumCost() const { return first(equipmentRows).PlutoniumCost; }
  int getEquipmentNuclearWasteCost() const { return first(equipmentRows).NuclearWasteCost; }

  std::string getResourceName() const { return first(resourceRows).Name; }
  std::string getResourceDescription() const { return first(resourceRows).Description; }
  int getResourceUnitCost() const { return first(resourceRows).UnitCost; }

  std::string getOreName() const { return first(oreRows).Name; }
  std::string getOreDescription() const { return first(oreRows).Description; }
  float getOreUnitSize() const { return first(oreRows).UnitSize; }
  std::string getOreMineralName() const { return first(oreRows).OName; }
  int getOreUnitCost() const { return first(oreRows).UnitCost; }

  // The text of the item reward of the loaded mission: "No Reward" for "0"
  // or an empty code, the ship or weapon name for "S"/"W" and a number (empty
  // when that row does not exist), otherwise the text after the letter.
  std::string describeMissionItemReward();

  // Appends every planet name of Planet_Names to names (not emptied first).
  void collectPlanetNames(std::vector<std::string>& names);

  // Element 0 of a list, or a blank row when the list is empty.
  template <class Row>
  static const Row& first(const std::vector<Row>& rows)
  {
    static const Row blank{};
    return rows.empty() ? blank : rows.front();
  }

public:
  bool bDbError = false;
  int failureCount = 0;

  std::vector<ShipDataRow> shipRows;
  std::vector<WeaponDataRow> weaponRows;
  std::vector<MissionDataRow> missionRows;
  std::vector<std::string> dispoRows;
  std::vector<NameValueRow> planetNameRows;
  std::vector<std::string> rankRows;
  std::vector<std::string> raceRows;
  std::vector<std::string> msgRows;
  std::vector<EquipmentDataRow> equipmentRows;
  std::vector<std::string> nameRows;
  std::vector<ResourceRow> resourceRows;
  std::vector<OreRow> oreRows;

private:
  static std::string informative(const std::string& text)
  {
    return text == "Null" ? "No Information" : text;
  }
};
