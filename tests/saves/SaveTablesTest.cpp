// The save tables' descriptors against the shipped schema, and the small
// rules of the format: the INSERT text, the planet-name exchange and the
// progress dots.

#include "saves/SaveFixture.h"
#include "saves/SaveFile.h"
#include "saves/SaveTables.h"
#include "saves/SaveWriter.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

namespace {

std::vector<std::string> queryColumn(sqlite3* db, const std::string& sql, int column)
{
  std::vector<std::string> values;
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
  while(sqlite3_step(statement) == SQLITE_ROW)
    values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
  sqlite3_finalize(statement);
  return values;
}

// A column out of order would put every value of a row into the wrong
// field, and a key on ID would refuse the second ship row (every ship row
// has ID 1).
TEST(SaveTables, TheShippedSchemaHasEveryDescribedColumnInOrderAndNoKeys)
{
  SaveFixture fixture;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(fixture.savePath().c_str(), &db), SQLITE_OK);
  SaveRows none;
  std::vector<std::string> described;
  forEachTable(none, [&](const auto& table, const auto&) {
    SCOPED_TRACE(table.name);
    described.push_back(table.name);
    std::vector<std::string> expected;
    for(const auto& column : table.columns)
      expected.push_back(column.name);
    std::string info = std::string("PRAGMA table_info(") + table.name + ")";
    EXPECT_EQ(queryColumn(db, info, 1), expected);
    for(const std::string& pk : queryColumn(db, info, 5))
      EXPECT_EQ(pk, "0");
  });
  EXPECT_EQ(described.size(), 19u);
  EXPECT_EQ(queryColumn(db, "Select name From sqlite_master Where type = 'table'", 0).size(), 19u);
  EXPECT_TRUE(queryColumn(db, "Select name From sqlite_master Where type = 'index'", 0).empty());
  sqlite3_close(db);
}

// A number column without a range would fail every load of its table, and
// a range naming no column would guard nothing.
TEST(SaveTables, EveryNumberColumnHasOneRange)
{
  std::set<std::string> numbers;
  SaveRows none;
  forEachTable(none, [&](const auto& table, const auto&) {
    for(const auto& column : table.columns) {
      // The int, float and 64-bit fields come first in a column's variant.
      if(column.field.index() > 2)
        continue;
      numbers.insert(column.name);
      EXPECT_NE(columnRange(column.name), nullptr) << table.name << " " << column.name;
    }
  });
  std::set<std::string> ranged;
  for(const ColumnRange& range : saveranges::COLUMN_RANGES) {
    EXPECT_TRUE(ranged.insert(range.column).second) << range.column << " twice";
    EXPECT_EQ(numbers.count(range.column), 1u) << range.column;
    EXPECT_LT(range.lowest, range.highest) << range.column;
  }
}

TEST(SaveTables, InsertTextsListTheColumnsAndOneMarkEach)
{
  EXPECT_EQ(insertSql(savetables::PSHIP_WSPREADS),
    "Insert Into PShip_WSpreads (ID, HPWeapType, Spread_ID) Values (?,?,?);");
  EXPECT_EQ(insertSql(savetables::PLANETARY_SHIELDS), "Insert Into Planetary_Shields (TID, PID, MID) Values (?,?,?);");
}

TEST(SaveTables, OnlyTheFirstApostropheOfAPlanetNameIsExchanged)
{
  struct Case { const char* name; const char* stored; const char* loaded; } cases[] = {
    {"Kel'mar", "Kel\"mar", "Kel'mar"},
    {"A'b'c", "A\"b'c", "A'b'c"},
    {"A\"b", "A\"b", "A'b"},  // no name of ours has a double quote: it would come back changed
    {"Plain", "Plain", "Plain"},
    {"", "", ""},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(swapFirst(c.name, '\'', '"'), c.stored);
    EXPECT_EQ(swapFirst(c.stored, '"', '\''), c.loaded);
  }
}

TEST(SaveTables, BeltsAndAsteroidsPrintADotEveryNineAndEvery199Rows)
{
  struct Case { int mark; int rows; int dots; } cases[] = {
    {9, 9, 0}, {9, 10, 1}, {9, 18, 1}, {9, 19, 2}, {9, 25, 2}, {9, 28, 3},
    {199, 199, 0}, {199, 200, 1}, {199, 398, 1}, {199, 399, 2},
    {0, 1, 1}, {0, 5, 5},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mark) + " " + std::to_string(c.rows));
    int dots = 0;
    for(int row = 1; row <= c.rows; ++row)
      dots += dotAfterRow(c.mark, row) ? 1 : 0;
    EXPECT_EQ(dots, c.dots);
  }
}

// The content keeps every planet name free of double quotes, so the
// exchange always gives the name back.
TEST(SaveTables, NoShippedPlanetNameHoldsADoubleQuote)
{
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> names = queryColumn(db, "Select Name From Planet_Names", 0);
  sqlite3_close(db);
  ASSERT_FALSE(names.empty());
  for(const std::string& name : names)
    EXPECT_EQ(name.find('"'), std::string::npos) << name;
}

TEST(SaveTables, ANewCaptainsSavePrintsEachTableOnItsOwnLine)
{
  SaveFixture fixture;
  SaveRows rows;
  rows.playerData.emplace_back();
  rows.pshipData.emplace_back();
  rows.pshipWHPVect = {{0, 999999, "laser"}, {0, 999999, "missile"}};
  rows.generatedPlanets.push_back({1, "Plain", "", "", "", 0, 0, 1, 1, 1, 1});
  ConsoleCapture console;
  ASSERT_TRUE(writeSaveRows(rows));
  EXPECT_EQ(console.output(),
    "Saving player data. Done\n\nSaving ship data.Done\n\nSaving ship weapon data..Done\n\n"
    "Saving planet data.Done\n\nSaving save flags................Done\n\n");
}

}
