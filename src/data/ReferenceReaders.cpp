// The reference readers: the query a read asks, and the readers that take its
// rows into their lists, on whichever statement the way of reading gives them.

#include "data/Database.h"

#include "data/ReferenceLayouts.h"

#include <sqlite3.h>

namespace {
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

// Reads the text of column 1 (the one after the ID) of the current row:
// false with a "SQL Code 7" report when the row has fewer than two columns
// (it gives no text at all); else true, with an empty text and a "SQL Code 6"
// report for a NULL.
bool readTextColumn(Database& database, sqlite3_stmt* statement, bool& failed, std::string& text)
{
  if(sqlite3_column_count(statement) < 2) {
    failed = true;
    database.report("SQL Code 7", "No column queried", __FILE__, __LINE__);
    return false;
  }
  const unsigned char* column = sqlite3_column_text(statement, 1);
  if(column)
    text = reinterpret_cast<const char*>(column);
  else {
    failed = true;
    database.report("SQL Code 6", "Data returned equals NULL", __FILE__, __LINE__);
  }
  return true;
}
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
  std::string text = std::string("Select * From ") + referenceTableName(table);
  if(queryRows == QueryRows::ById)
    text += forKeptStatement ? " Where ID = ?" : " Where ID = " + std::to_string(queryNumber);
  return text;
}



bool Database::prepareQuery(bool& failed)
{
  // No query (a negative number or an unknown kind) reads no row at all,
  // rather than whatever was asked last.
  if(queryRows == QueryRows::None) {
    failed = true;
    report("SQL Code 8", "No row queried", __FILE__, __LINE__);
    return false;
  }
  int result = keepingStatements ? takeKeptStatement()
                                 : sqlite3_prepare_v2(connection, queryText(false).c_str(), -1, &statement, nullptr);
  if(result != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
    if(!keepingStatements)
      finalizeStatement(statement, failed);
    return false;
  }
  return true;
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



template <class Row, std::size_t N>
void Database::readFirstRow(bool& failed, std::vector<Row>& rows, const Column<Row> (&layout)[N])
{
  if(!prepareQuery(failed))
    return;
  if(sqlite3_step(statement) != SQLITE_ROW) {
    failed = true;
    report("SQL Code 8", "No row queried", __FILE__, __LINE__);
  }
  else if(sqlite3_column_count(statement) == 0) {
    failed = true;
    report("SQL Code 7", "No column queried", __FILE__, __LINE__);
  }
  else {
    int columnCount = sqlite3_column_count(statement);
    Row& row = rows.emplace_back();
    for(const Column<Row>& column : layout)
      if(column.position < columnCount && !readColumn(statement, column, row)) {
        failed = true;
        report("SQL Code 6", "Data returned equals NULL", __FILE__, __LINE__);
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
  if(sqlite3_step(statement) != SQLITE_ROW) {
    failed = true;
    std::string description = isMessage ? errorMessage() : "No row queried";
    report("SQL Code 8", description, __FILE__, __LINE__);
  }
  else {
    std::string text;
    if(readTextColumn(*this, statement, failed, text)) {
      if(!isMessage)
        rows.emplace_back();
      rows.back() = std::move(text);
    }
  }
  endQuery(failed);
}



void Database::readPlanetNames(bool& failed)
{
  if(!prepareQuery(failed))
    return;
  int rowCount = countRows(failed, referenceTableName(ReferenceTable::PlanetNames));
  if(rowCount == 0) {
    failed = true;
    report("SQL Code 8", "No row queried", __FILE__, __LINE__);
  }
  for(int cursor = 0; cursor < rowCount; ++cursor) {
    // The count was taken apart from the query; stop where the rows really end.
    if(sqlite3_step(statement) != SQLITE_ROW)
      break;
    std::string name;
    if(readTextColumn(*this, statement, failed, name))
      planetNameRows.emplace_back().name = std::move(name);
  }
  endQuery(failed);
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
