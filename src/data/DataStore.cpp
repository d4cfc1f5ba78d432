#include "data/DataStore.h"

#include "data/Database.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {
// One entry per table name loadTable accepts: the table in the file, and how
// to read it and move the rows into a store.
struct TableReader {
  std::string_view name;
  ReferenceTable table;
  void (*load)(Database&, DataStore&, bool&);
};

// Empties the store's list, reads the row and moves it there.
template <auto read, auto take, auto list>
void loadRows(Database& db, DataStore& store, bool& failed)
{
  (store.*list).clear();
  (db.*read)(failed);
  (db.*take)(store.*list);
}

const TableReader TABLES[] = {
  {"Ship_Data", ReferenceTable::ShipData,
    loadRows<&Database::readShipData, &Database::takeShipData, &DataStore::shipRows>},
  {"Weapon_Data", ReferenceTable::WeaponData,
    loadRows<&Database::readWeaponData, &Database::takeWeaponData, &DataStore::weaponRows>},
  {"Mission_Data", ReferenceTable::MissionData,
    loadRows<&Database::readMissionData, &Database::takeMissionData, &DataStore::missionRows>},
  {"Msg_Data", ReferenceTable::MsgData, loadRows<&Database::readMsgData, &Database::takeMsgData, &DataStore::msgRows>},
  {"Rank_Data", ReferenceTable::RankData,
    loadRows<&Database::readRankData, &Database::takeRankData, &DataStore::rankRows>},
  {"Race_Data", ReferenceTable::RaceData,
    loadRows<&Database::readRaceData, &Database::takeRaceData, &DataStore::raceRows>},
  {"Dispo_Data", ReferenceTable::DispoData,
    loadRows<&Database::readDispoData, &Database::takeDispoData, &DataStore::dispoRows>},
  {"Planet_Names", ReferenceTable::PlanetNames,
    loadRows<&Database::readPlanetNames, &Database::takePlanetNames, &DataStore::planetNameRows>},
  {"Equipment_Data", ReferenceTable::EquipmentData,
    loadRows<&Database::readEquipmentData, &Database::takeEquipmentData, &DataStore::equipmentRows>},
  {"Name_DB", ReferenceTable::NameDB, loadRows<&Database::readNameDB, &Database::takeNameDB, &DataStore::nameRows>},
  {"Resource", ReferenceTable::ResourceData,
    loadRows<&Database::readResource, &Database::takeResource, &DataStore::resourceRows>},
  {"Ore", ReferenceTable::ResourceData, loadRows<&Database::readOre, &Database::takeOre, &DataStore::oreRows>},
};

// The number after the reward letter, read like strtol: leading blanks and a
// sign allowed, reading stops at the first other character. 0 without digits.
int leadingNumber(const std::string& text)
{
  long value = std::strtol(text.c_str(), nullptr, 10);
  if(value > INT_MAX)
    return INT_MAX;
  if(value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}
}



void DataStore::loadTable(int number, const std::string& table, const std::string& kind)
{
  loadTableFrom(gDatabase, number, table, kind);
}



void DataStore::loadTableFrom(Database& database, int number, const std::string& table, const std::string& kind)
{
  const TableReader* reader = nullptr;
  for(const TableReader& entry : TABLES)
    if(table == entry.name) {
      reader = &entry;
      break;
    }
  // A name that matches none still reaches the file, and reads nothing.
  bool failed = false;
  database.readReference(failed, [&](bool& readFailed) {
    if(!reader)
      return;
    database.setTable(reader->table);
    database.buildSelectQuery(number, kind);
    reader->load(database, *this, readFailed);
    // A mission load always leaves a row, blank when the number has none.
    if(reader->table == ReferenceTable::MissionData && missionRows.empty())
      missionRows.emplace_back();
  });
  bDbError = failed;
}



std::string DataStore::describeMissionItemReward()
{
  std::string code = first(missionRows).Item_Reward;
  if(code.empty() || code == "0")
    return "No Reward";
  char letter = code[0];
  std::string rest = code.substr(1);
  if(letter != 'S' && letter != 'W')
    return rest;
  // A ship or weapon reward needs a number that names a row; anything else is
  // a broken code and gives no reward.
  int id = leadingNumber(rest);
  if(id <= 0)
    return "No Reward";
  if(letter == 'S') {
    loadTable(id, "Ship_Data", "select from");
    return shipRows.empty() ? "No Reward" : shipRows.front().Name;
  }
  loadTable(id, "Weapon_Data", "select from");
  return weaponRows.empty() ? "No Reward" : weaponRows.front().Name;
}



void DataStore::collectPlanetNames(std::vector<std::string>& names)
{
  loadTable(0, "Planet_Names", "select from");
  for(const NameValueRow& row : planetNameRows)
    names.push_back(row.name);
}
