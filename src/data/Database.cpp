#include "data/Database.h"

#include "data/ProblemReport.h"

#include <sqlite3.h>

#include <cstring>
#include <variant>

// How a reader takes one column of a result row into a field of its record.
template <class Row>
struct Column {
  int position;
  std::variant<int Row::*, float Row::*, std::string Row::*> field;
};

namespace {
const char REFERENCE_FILE[] = "kdDatabase.sqlite";
const char SAVE_FILE[] = "kdSave.sqlite";

// The column layouts of the reference tables: position and field of every
// column each reader takes. Positions a layout leaves out are skipped, and
// extra columns in the file are ignored.
const Column<ShipDataRow> SHIP_LAYOUT[] = {
  {0, &ShipDataRow::ID}, {1, &ShipDataRow::Name}, {2, &ShipDataRow::Description},
  {3, &ShipDataRow::Class}, {4, &ShipDataRow::MSPoints}, {5, &ShipDataRow::MAPoints},
  {6, &ShipDataRow::MHPoints}, {7, &ShipDataRow::WHP}, {8, &ShipDataRow::LB},
  {9, &ShipDataRow::MT}, {10, &ShipDataRow::RM}, {11, &ShipDataRow::HWB},
  {12, &ShipDataRow::BH}, {13, &ShipDataRow::MInit}, {14, &ShipDataRow::SG2},
  {15, &ShipDataRow::MCSpace}, {16, &ShipDataRow::TLevel}, {17, &ShipDataRow::XarnCost},
  {18, &ShipDataRow::RubiesCost}, {19, &ShipDataRow::DiamondsCost}, {20, &ShipDataRow::DraconicCost},
  {21, &ShipDataRow::UraniumCost}, {22, &ShipDataRow::PlutoniumCost}};

const Column<WeaponDataRow> WEAPON_LAYOUT[] = {
  {0, &WeaponDataRow::ID}, {1, &WeaponDataRow::Name}, {2, &WeaponDataRow::Description},
  {3, &WeaponDataRow::MinDamage}, {4, &WeaponDataRow::MaxDamage}, {5, &WeaponDataRow::Weight},
  {6, &WeaponDataRow::MinTargetingDistance}, {7, &WeaponDataRow::MinOptimumDistance},
  {8, &WeaponDataRow::MaxOptimumDistance}, {9, &WeaponDataRow::MaxTargetingDistance},
  {10, &WeaponDataRow::TLevel}, {11, &WeaponDataRow::RequiredShipClass}, {12, &WeaponDataRow::UnitSize},
  {13, &WeaponDataRow::MiningCycleLength}, {14, &WeaponDataRow::OrePerCycle},
  {15, &WeaponDataRow::XarnCost}, {16, &WeaponDataRow::RubiesCost}, {17, &WeaponDataRow::DiamondsCost},
  {18, &WeaponDataRow::DraconicCost}, {19, &WeaponDataRow::LithiumCost}, {20, &WeaponDataRow::UraniumCost},
  {21, &WeaponDataRow::PlutoniumCost}, {22, &WeaponDataRow::NuclearWasteCost},
  {23, &WeaponDataRow::Reserved}, {24, &WeaponDataRow::DamageType}};

const Column<MissionDataRow> MISSION_LAYOUT[] = {
  {0, &MissionDataRow::ID}, {1, &MissionDataRow::Name}, {2, &MissionDataRow::Description},
  {3, &MissionDataRow::CBE_Lvl_Req}, {4, &MissionDataRow::Ship_Class_Req}, {5, &MissionDataRow::Item_Req},
  {6, &MissionDataRow::Duration}, {7, &MissionDataRow::Difficulty}, {8, &MissionDataRow::Locale_Sector},
  {9, &MissionDataRow::Locale_System}, {10, &MissionDataRow::Target_Name},
  {11, &MissionDataRow::Target_Ship_Class}, {12, &MissionDataRow::Bounty},
  {13, &MissionDataRow::Xarn_Reward}, {14, &MissionDataRow::Ruby_Reward},
  {15, &MissionDataRow::Diamond_Reward}, {16, &MissionDataRow::Draconic_Reward},
  {17, &MissionDataRow::Lithium_Reward}, {18, &MissionDataRow::Platinum_Reward},
  {19, &MissionDataRow::Uranium_Reward}, {20, &MissionDataRow::Plutonium_Reward},
  {21, &MissionDataRow::Nuclear_Waste_Reward}, {22, &MissionDataRow::CEXP_Reward},
  {23, &MissionDataRow::Item_Reward}, {24, &MissionDataRow::Type}};

const Column<EquipmentDataRow> EQUIPMENT_LAYOUT[] = {
  {0, &EquipmentDataRow::ID}, {1, &EquipmentDataRow::Name}, {2, &EquipmentDataRow::Description},
  {3, &EquipmentDataRow::Category}, {4, &EquipmentDataRow::Maker}, {5, &EquipmentDataRow::TLevel},
  {6, &EquipmentDataRow::Strength}, {7, &EquipmentDataRow::MaxStrength},
  {8, &EquipmentDataRow::Regeneration}, {9, &EquipmentDataRow::DamageType},
  {10, &EquipmentDataRow::MinDamage}, {11, &EquipmentDataRow::MaxDamage},
  {12, &EquipmentDataRow::DefenseValue}, {13, &EquipmentDataRow::UnitSize},
  {14, &EquipmentDataRow::XarnCost}, {15, &EquipmentDataRow::RubiesCost},
  {16, &EquipmentDataRow::DiamondsCost}, {17, &EquipmentDataRow::DraconicCost},
  {18, &EquipmentDataRow::LithiumCost}, {19, &EquipmentDataRow::UraniumCost},
  {20, &EquipmentDataRow::PlutoniumCost}, {21, &EquipmentDataRow::NuclearWasteCost},
  {22, &EquipmentDataRow::Note}, {23, &EquipmentDataRow::CEXP_Reward}};

// A resource also takes its cost per item from column 13, so the market can
// price it (the ores read the same column).
const Column<ResourceRow> RESOURCE_LAYOUT[] = {
  {1, &ResourceRow::Name}, {2, &ResourceRow::Description}, {3, &ResourceRow::UnitSize},
  {4, &ResourceRow::Note}, {13, &ResourceRow::UnitCost}};

const Column<OreRow> ORE_LAYOUT[] = {
  {1, &OreRow::Name}, {2, &OreRow::Description}, {3, &OreRow::UnitSize}, {4, &OreRow::Note},
  {5, &OreRow::Grade}, {6, &OreRow::OreValue}, {7, &OreRow::OreClass}, {8, &OreRow::OName},
  {9, &OreRow::Hardness}, {10, &OreRow::MinYield}, {11, &OreRow::MaxYield}, {12, &OreRow::Density},
  {13, &OreRow::UnitCost}};

// SQLite's memory statistics cost a lock and a count on every allocation it
// makes (several per read), and the game reads none of them. They can only
// be switched off before SQLite starts: a later call changes nothing.
void leaveOutMemoryStatistics()
{
  static const bool asked = (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0), true);
  (void)asked;
}

// The bare name of this source file, for report locations.
std::string sourceFileName()
{
  const char* path = __FILE__;
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Reads one column of the current row into a field; false for a NULL text.
template <class Row>
bool readColumn(sqlite3_stmt* statement, const Column<Row>& column, Row& row)
{
  if(auto field = std::get_if<int Row::*>(&column.field))
    row.**field = sqlite3_column_int(statement, column.position);
  else if(auto field = std::get_if<float Row::*>(&column.field)) {
    // Columns the file keeps as whole numbers read as floats all the same.
    row.**field = static_cast<float>(sqlite3_column_double(statement, column.position));
  }
  else {
    const unsigned char* text = sqlite3_column_text(statement, column.position);
    if(!text)
      return false;
    row.*std::get<std::string Row::*>(column.field) = reinterpret_cast<const char*>(text);
  }
  return true;
}
}



Database::~Database()
{
  if(!keepingStatements)
    sqlite3_finalize(statement);
  sqlite3_finalize(countStatement);
  finalizeKeptStatements();
  sqlite3_close_v2(connection);
}



void Database::openReferenceDatabase(bool& failed)
{
  // The game reads from one thread: the connection needs no mutex of its own.
  open(REFERENCE_FILE, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, failed);
}



void Database::openSaveDatabase(bool& failed)
{
  open(SAVE_FILE, SQLITE_OPEN_READWRITE, failed);
}



void Database::open(const char* file, int flags, bool& failed)
{
  // An open replaces the connection, so the old one is closed first rather
  // than leaked; a failed open leaves no connection behind.
  dropKeptConnection();
  if(connection)
    close(failed);
  leaveOutMemoryStatistics();
  if(sqlite3_open_v2(file, &connection, flags, nullptr) != SQLITE_OK) {
    failed = true;
    report("SQL Code 1", errorMessage(), __LINE__);
    sqlite3_close(connection);
    connection = nullptr;
  }
}



void Database::close(bool& failed)
{
  if(!connection)
    return;
  finalizeKeptStatements();
  connectionKept = false;
  inReadTransaction = false;
  if(sqlite3_close(connection) != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __LINE__);
    return;
  }
  connection = nullptr;
}



void Database::buildSelectQuery(int id, const std::string& kind)
{
  if(kind != "select from" || id < 0)
    queryRows = QueryRows::None;
  else
    queryRows = id > 0 ? QueryRows::ById : QueryRows::WholeTable;
  queryNumber = id;
}



std::string Database::getQuery() const
{
  return queryText(false);
}



std::string Database::queryText(bool forKeptStatement) const
{
  if(queryRows == QueryRows::None)
    return "";
  std::string text = std::string("Select * From ") + referenceTableName(tableName);
  if(queryRows == QueryRows::ById)
    text += forKeptStatement ? " Where ID = ?" : " Where ID = " + std::to_string(queryNumber);
  return text;
}



void Database::setReferenceReads(ReferenceReads how)
{
  referenceReads = how;
  dropKeptConnection();
}



bool Database::startKeptRead()
{
  if(!connectionKept)
    return false;
  // Inside a batch's transaction the file's identity was checked when it
  // began, and the lock it holds keeps other connections' writes out.
  if(!inReadTransaction) {
    FileIdentity identity;
    if(!readFileIdentity(REFERENCE_FILE, identity) || !(identity == keptIdentity))
      return false;
    joinBatch();
  }
  keepingStatements = true;
  return true;
}



void Database::startFreshRead(bool& failed)
{
  // The identity is taken before the open, so a file replaced in between
  // shows as changed at the next read.
  dropKeptConnection();
  keepingStatements = referenceReads != ReferenceReads::OpenPerRead;
  freshIdentified = readFileIdentity(REFERENCE_FILE, freshIdentity);
  openReferenceDatabase(failed);
  if(keepingStatements)
    joinBatch();
}



void Database::endFreshRead(bool& failed)
{
  if(keepingStatements && freshIdentified && !failed && connection) {
    connectionKept = true;
    keptIdentity = freshIdentity;
  }
  else
    close(failed);
  keepingStatements = false;
}



void Database::finalizeKeptStatements()
{
  for(auto& byRows : keptStatements)
    for(sqlite3_stmt*& kept : byRows) {
      sqlite3_finalize(kept);
      kept = nullptr;
    }
}



void Database::dropKeptConnection()
{
  if(!connectionKept)
    return;
  finalizeKeptStatements();
  sqlite3_close_v2(connection);
  connection = nullptr;
  connectionKept = false;
  inReadTransaction = false;
}



int Database::countRows(bool& failed, const std::string& table)
{
  countQuery = "Select Count(*) From " + table;
  if(sqlite3_prepare_v2(connection, countQuery.c_str(), -1, &countStatement, nullptr) != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __LINE__);
    finalizeStatement(countStatement, failed);
    return 0;
  }
  lastStepResult = sqlite3_step(countStatement);
  int count = 0;
  if(lastStepResult == SQLITE_ROW)
    count = sqlite3_column_int(countStatement, 0);
  else {
    failed = true;
    report("SQL Code 5", "No row(s) returned, check for problems", __LINE__);
  }
  finalizeStatement(countStatement, failed);
  return count;
}



void Database::deleteAllRows(bool& failed, const std::string& table)
{
  countQuery = "Delete From " + table;
  if(sqlite3_prepare_v2(connection, countQuery.c_str(), -1, &countStatement, nullptr) == SQLITE_OK)
    sqlite3_step(countStatement);
  else {
    failed = true;
    report("SQL Code 3", errorMessage(), __LINE__);
  }
  finalizeStatement(countStatement, failed);
}



void Database::finalizeStatement(sqlite3_stmt*& stmt, bool& failed)
{
  if(!stmt)
    return;
  int result = sqlite3_finalize(stmt);
  stmt = nullptr;
  reportEndOfStatement(result, failed);
}



void Database::endQuery(bool& failed)
{
  if(!keepingStatements) {
    finalizeStatement(statement, failed);
    return;
  }
  if(!statement)
    return;
  int result = sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  statement = nullptr;
  reportEndOfStatement(result, failed);
}



void Database::reportEndOfStatement(int result, bool& failed)
{
  // Both give the result of the statement's last step when that failed.
  if(result != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __LINE__);
  }
}



template <class Row, std::size_t N>
void Database::readFirstRow(bool& failed, std::vector<Row>& rows, const Column<Row> (&layout)[N])
{
  if(!prepareQuery(failed))
    return;
  lastStepResult = sqlite3_step(statement);
  if(lastStepResult != SQLITE_ROW) {
    failed = true;
    report("SQL Code 8", "No row queried", __LINE__);
  }
  else if(sqlite3_column_count(statement) == 0) {
    failed = true;
    report("SQL Code 7", "No column queried", __LINE__);
  }
  else {
    int columnCount = sqlite3_column_count(statement);
    Row& row = rows.emplace_back();
    for(const Column<Row>& column : layout)
      if(column.position < columnCount && !readColumn(statement, column, row)) {
        failed = true;
        report("SQL Code 6", "Data returned equals NULL", __LINE__);
      }
  }
  endQuery(failed);
}



void Database::readFirstText(bool& failed, std::vector<std::string>& rows, bool isMessage)
{
  // A message read always gives one text, empty when the number has no row.
  if(isMessage)
    rows.emplace_back();
  if(!prepareQuery(failed))
    return;
  lastStepResult = sqlite3_step(statement);
  if(lastStepResult != SQLITE_ROW) {
    failed = true;
    report("SQL Code 8", isMessage ? errorMessage() : "No row queried", __LINE__);
  }
  else if(sqlite3_column_count(statement) < 2) {
    failed = true;
    report("SQL Code 7", "No column queried", __LINE__);
  }
  else {
    if(!isMessage)
      rows.emplace_back();
    const unsigned char* text = sqlite3_column_text(statement, 1);
    if(text)
      rows.back() = reinterpret_cast<const char*>(text);
    else {
      failed = true;
      report("SQL Code 6", "Data returned equals NULL", __LINE__);
    }
  }
  endQuery(failed);
}



bool Database::prepareQuery(bool& failed)
{
  // No query (a negative number or an unknown kind) reads no row at all,
  // rather than whatever was asked last.
  if(queryRows == QueryRows::None) {
    failed = true;
    report("SQL Code 8", "No row queried", __LINE__);
    return false;
  }
  int result = keepingStatements ? takeKeptStatement()
                                 : sqlite3_prepare_v2(connection, queryText(false).c_str(), -1, &statement, nullptr);
  if(result != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __LINE__);
    if(!keepingStatements)
      finalizeStatement(statement, failed);
    return false;
  }
  return true;
}



int Database::takeKeptStatement()
{
  statement = nullptr;
  bool byId = queryRows == QueryRows::ById;
  sqlite3_stmt*& kept = keptStatements[static_cast<int>(tableName)][byId ? 1 : 0];
  if(!kept) {
    int result = sqlite3_prepare_v2(connection, queryText(true).c_str(), -1, &kept, nullptr);
    if(result != SQLITE_OK) {
      sqlite3_finalize(kept);
      kept = nullptr;
      return result;
    }
  }
  if(byId) {
    int result = sqlite3_bind_int(kept, 1, queryNumber);
    if(result != SQLITE_OK)
      return result;
  }
  statement = kept;
  return SQLITE_OK;
}



void Database::readShipData(bool& failed) { readFirstRow(failed, shipRows, SHIP_LAYOUT); }
void Database::readWeaponData(bool& failed) { readFirstRow(failed, weaponRows, WEAPON_LAYOUT); }
void Database::readMissionData(bool& failed) { readFirstRow(failed, missionRows, MISSION_LAYOUT); }
void Database::readEquipmentData(bool& failed) { readFirstRow(failed, equipmentRows, EQUIPMENT_LAYOUT); }
void Database::readResource(bool& failed) { readFirstRow(failed, resourceRows, RESOURCE_LAYOUT); }
void Database::readOre(bool& failed) { readFirstRow(failed, oreRows, ORE_LAYOUT); }
void Database::readMsgData(bool& failed) { readFirstText(failed, msgRows, true); }
void Database::readRankData(bool& failed) { readFirstText(failed, rankRows, false); }
void Database::readRaceData(bool& failed) { readFirstText(failed, raceRows, false); }
void Database::readDispoData(bool& failed) { readFirstText(failed, dispoRows, false); }
void Database::readNameDB(bool& failed) { readFirstText(failed, nameRows, false); }



void Database::readPlanetNames(bool& failed)
{
  if(!prepareQuery(failed))
    return;
  int rowCount = countRows(failed, "Planet_Names");
  if(rowCount == 0) {
    failed = true;
    report("SQL Code 8", "No row queried", __LINE__);
  }
  for(int cursor = 0; cursor < rowCount; ++cursor) {
    // The count was taken apart from the query; stop where the rows really end.
    if(sqlite3_step(statement) != SQLITE_ROW)
      break;
    if(sqlite3_column_count(statement) < 2) {
      failed = true;
      report("SQL Code 7", "No column queried", __LINE__);
      continue;
    }
    NameValueRow& row = planetNameRows.emplace_back();
    const unsigned char* text = sqlite3_column_text(statement, 1);
    if(text)
      row.name = reinterpret_cast<const char*>(text);
    else {
      failed = true;
      report("SQL Code 6", "Data returned equals NULL", __LINE__);
    }
  }
  endQuery(failed);
}



void Database::report(const std::string& code, const std::string& description, int line)
{
  // A read on the kept connection reports nothing: a failure there is read
  // again on a fresh connection, whose reports are the read's.
  if(quiet)
    return;
  static const std::string file = sourceFileName();
  reportProblem(code, description, file, line);
}



std::string Database::errorMessage() const
{
  return connectionErrorMessage(connection);
}



std::string referenceDatabaseProblem()
{
  leaveOutMemoryStatistics();
  sqlite3* db = nullptr;
  std::string problem;
  if(sqlite3_open_v2(REFERENCE_FILE, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    problem = db ? sqlite3_errmsg(db) : "cannot open";
  else {
    sqlite3_stmt* probe = nullptr;
    if(sqlite3_prepare_v2(db, "Select Count(*) From Msg_Data", -1, &probe, nullptr) != SQLITE_OK
        || sqlite3_step(probe) != SQLITE_ROW)
      problem = sqlite3_errmsg(db);
    sqlite3_finalize(probe);
  }
  sqlite3_close(db);
  return problem;
}
