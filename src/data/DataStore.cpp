#include "data/DataStore.h"

#include "data/Database.h"
#include "world/Globals.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <functional>

namespace {
// One entry per table name loadTable accepts: the table in the file, and how
// to read it and move the rows into a store.
struct TableReader {
  const char* name;
  const char* table;
  std::function<void(Database&, DataStore&, bool&)> load;
};

const TableReader TABLES[] = {
  {"Ship_Data", "Ship_Data", [](Database& db, DataStore& store, bool& failed) {
    store.shipRows.clear(); db.readShipData(failed); db.takeShipData(store.shipRows); }},
  {"Weapon_Data", "Weapon_Data", [](Database& db, DataStore& store, bool& failed) {
    store.weaponRows.clear(); db.readWeaponData(failed); db.takeWeaponData(store.weaponRows); }},
  {"Mission_Data", "Mission_Data", [](Database& db, DataStore& store, bool& failed) {
    store.missionRows.clear(); db.readMissionData(failed); db.takeMissionData(store.missionRows);
    // A mission load always leaves a row, blank when the number has none.
    if(store.missionRows.empty())
      store.missionRows.emplace_back();
  }},
  {"Msg_Data", "Msg_Data", [](Database& db, DataStore& store, bool& failed) {
    store.msgRows.clear(); db.readMsgData(failed); db.takeMsgData(store.msgRows); }},
  {"Rank_Data", "Rank_Data", [](Database& db, DataStore& store, bool& failed) {
    store.rankRows.clear(); db.readRankData(failed); db.takeRankData(store.rankRows); }},
  {"Race_Data", "Race_Data", [](Database& db, DataStore& store, bool& failed) {
    store.raceRows.clear(); db.readRaceData(failed); db.takeRaceData(store.raceRows); }},
  {"Dispo_Data", "Dispo_Data", [](Database& db, DataStore& store, bool& failed) {
    store.dispoRows.clear(); db.readDispoData(failed); db.takeDispoData(store.dispoRows); }},
  {"Planet_Names", "Planet_Names", [](Database& db, DataStore& store, bool& failed) {
    store.planetNameRows.clear(); db.readPlanetNames(failed); db.takePlanetNames(store.planetNameRows); }},
  {"Equipment_Data", "Equipment_Data", [](Database& db, DataStore& store, bool& failed) {
    store.equipmentRows.clear(); db.readEquipmentData(failed); db.takeEquipmentData(store.equipmentRows); }},
  {"Name_DB", "Name_DB", [](Database& db, DataStore& store, bool& failed) {
    store.nameRows.clear(); db.readNameDB(failed); db.takeNameDB(store.nameRows); }},
  {"Resource", "Resource_Data", [](Database& db, DataStore& store, bool& failed) {
    store.resourceRows.clear(); db.readResource(failed); db.takeResource(store.resourceRows); }},
  {"Ore", "Resource_Data", [](Database& db, DataStore& store, bool& failed) {
    store.oreRows.clear(); db.readOre(failed); db.takeOre(store.oreRows); }},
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
  bool failed = false;
  gDatabase.openReferenceDatabase(failed);
  for(const TableReader& reader : TABLES)
    if(table == reader.name) {
      gDatabase.setTableName(reader.table);
      gDatabase.buildSelectQuery(number, kind);
      reader.load(gDatabase, *this, failed);
      break;
    }
  gDatabase.close(failed);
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
