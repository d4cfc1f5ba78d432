/*
 * Drives a DataStore against small SQLite databases and checks what its row vectors, accessors,
 * error flag and log hold afterwards. A test writes kdDatabase.sqlite first, then calls loadTable
 * with a row number, a table name and a query kind, and reads the result through accessors or
 * straight from the public row vectors. Failures show in two places: bDbError on the store, and
 * entries in KD_Log.txt that carry an "SQL Code" number. Tests on the fixture share one set of
 * reference rows, while the plain tests build narrower tables to provoke NULL values, lacking
 * columns and lacking tables.
 */
#include "data/DataStore.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

namespace {

// The values go in by position, so each row must give a value for every column of Ship_Data, in
// schema order. Row 3 has fractions and the run 1 to 5 at its end, so that a column read one place
// off shows up; number 4 is left out.
const char SHIPS[] =
  "INSERT INTO Ship_Data VALUES (2, 'Osprey', 'A light hull.', 'Frigate', 110, 60, 90, 3, 1, 1, 0, 0, 1, 6,"
  " 40, 25, 1, 900, 0, 0, 0, 0, 0);"
  "INSERT INTO Ship_Data VALUES (3, 'Rifter', 'A fast raider.', 'Frigate', 120.5, 70.25, 95, 4, 2, 1, 0, 0, 1,"
  " 7, 45.5, 30.75, 2, 1000, 1, 2, 3, 4, 5);"
  "INSERT INTO Ship_Data VALUES (5, 'Morgul', 'A heavy frigate.', 'Frigate', 150, 90, 120, 5, 2, 2, 0, 0, 1,"
  " 5, 55, 40, 3, 1500, 0, 0, 0, 0, 0);";

// Both rows are reached through reward codes: W12x has to end at weapon 12 and W31 at weapon 31.
const char WEAPONS[] =
  "INSERT INTO Weapon_Data VALUES (12, 'Mining Beam', 'Cuts ore.', 2.5, 7.9, 1, 1, 5, 20, 40, 1, 'Frigate',"
  " 2, 30, 4.5, 500, 1, 2, 3, 4, 5, 6, 7, 0, 'piercing1');"
  "INSERT INTO Weapon_Data VALUES (31, 'Calamity Lite Standard', 'A missile.', 10, 20, 1, 5, 20, 80, 120, 1,"
  " 'Frigate', 1, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 'null');";

// The spelling of the word matters here: mission 1 holds 'Null' in several columns but 'null' as
// its target's ship class, and the accessors treat the two differently.
const char MISSIONS[] =
  "INSERT INTO Mission_Data VALUES (1, 'Ore Run', 'Bring ore.', 1, 'Frigate', 'Null', 10, 'Easy', 'Null',"
  " 'Null', 'Null', 'null', 0, 100, 5, 0, 0, 0, 0, 0, 0, 0, 50, 'S3', 'Mining');"
  "INSERT INTO Mission_Data VALUES (2, 'Hunt', 'Find him.', 2, 'Frigate', 'Null', 10, 'Hard', 'Outer',"
  " 'Vess', 'Kor Dral', 'Destroyer', 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 'W31', 'Bounty');"
  "INSERT INTO Mission_Data VALUES (3, 'Broken', 'A broken reward.', 1, 'Frigate', 'Null', 1, 'Easy', 'Null',"
  " 'Null', 'Null', 'Null', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Main');";

// One table serves two load names: row 1 is read as "Resource" and row 31 as "Ore", each into its
// own row type.
const char RESOURCES[] =
  "INSERT INTO Resource_Data VALUES (1, 'Rubies', 'Red stones.', 0.5, 'gem', 0, 0, '', '', 0, 0, 0, 0, 40);"
  "INSERT INTO Resource_Data VALUES (31, 'Veldspar', 'Common ore.', 0.1, 'ore', 1, 250.5, 'common', 'Veldite',"
  " 3, 10, 20, 1.5, 12);";

// A reference database with a few rows of every table.
class ReferenceFixture : public ::testing::Test {
protected:
  // Runs after the members are constructed, so the store already exists before there is a database
  // file, and the file is there by the time a test body makes its first load.
  void SetUp() override
  {
    // Gives the names "World 1" to "World 50" with matching IDs, so a test can tell from a name
    // alone whether its position is right.
    std::string names;
    for(int i = 1; i <= 50; ++i)
      names += "INSERT INTO Planet_Names VALUES (" + std::to_string(i) + ", 'World " + std::to_string(i) + "');";
    // Equipment_Data is the one insert that names its columns, so the columns it omits take their
    // defaults. The other inserts must match the schema's column count exactly.
    makeDb("kdDatabase.sqlite", referenceSchema() + SHIPS + WEAPONS + MISSIONS + RESOURCES + names
      + "INSERT INTO Msg_Data VALUES (5, 'Invalid choice.'), (7, 'Seven.');"
      + "INSERT INTO Rank_Data VALUES (1, 'Private');"
      + "INSERT INTO Race_Data VALUES (1, 'Human');"
      + "INSERT INTO Dispo_Data VALUES (1, 'Neutral');"
      + "INSERT INTO Name_DB VALUES (1, 'Kor');"
      + "INSERT INTO Equipment_Data (ID, Name, Description, TLevel, Strength, MaxStrength, UnitSize, XarnCost,"
        " NuclearWasteCost, CEXP_Reward) VALUES (201, 'Clone Vat', 'A clone.', 1, 0, 0, 5, 9000, 3, 0);");
  }

  // Gives an empty string when no error was reported, which the ship test uses as proof of a clean
  // load.
  std::string log() const { return dir.read("KD_Log.txt"); }

  // Members are built in this order and destroyed in reverse, so the directory outlives the
  // console capture and the store.
  TempDir dir;
  ConsoleCapture console;
  DataStore store;
};

TEST_F(ReferenceFixture, ReadsAShipRowColumnByColumn)
{
  store.loadTable(3, "Ship_Data", "select from");
  // An ASSERT, because the next line takes a reference to element 0, which would be undefined on
  // an empty vector.
  ASSERT_EQ(store.shipRows.size(), 1u);
  const ShipDataRow& ship = store.shipRows[0];
  EXPECT_EQ(ship.ID, 3);
  EXPECT_EQ(ship.Name, "Rifter");
  EXPECT_EQ(ship.Class, "Frigate");
  EXPECT_FLOAT_EQ(ship.MSPoints, 120.5f);
  EXPECT_FLOAT_EQ(ship.MAPoints, 70.25f);
  EXPECT_EQ(ship.LB, 2);
  EXPECT_EQ(ship.BH, 1);
  EXPECT_EQ(ship.MInit, 7);
  EXPECT_FLOAT_EQ(ship.MCSpace, 30.75f);
  EXPECT_EQ(ship.TLevel, 2);
  EXPECT_EQ(store.getShipXarnCost(), 1000);
  EXPECT_EQ(store.getShipPlutoniumCost(), 5);
  EXPECT_FALSE(store.bDbError);
  EXPECT_EQ(log(), "");
}

TEST_F(ReferenceFixture, ASecondLoadReplacesTheFirst)
{
  store.loadTable(3, "Ship_Data", "select from");
  EXPECT_EQ(store.getShipName(), "Rifter");
  store.loadTable(5, "Ship_Data", "select from");
  EXPECT_EQ(store.getShipName(), "Morgul");
  // The name alone would not prove replacement: a load that put the new row in front of the old
  // one would also answer "Morgul".
  EXPECT_EQ(store.shipRows.size(), 1u);
}

TEST_F(ReferenceFixture, TheWholeTableKeepsOnlyItsFirstRow)
{
  // Number 0 asks for the table without choosing a row. Of ships 2, 3 and 5 only the first,
  // Osprey, is kept.
  store.loadTable(0, "Ship_Data", "select from");
  ASSERT_EQ(store.shipRows.size(), 1u);
  EXPECT_EQ(store.getShipName(), "Osprey");
}

TEST_F(ReferenceFixture, ExtraColumnsAreIgnored)
{
  // The new column lands after PlutoniumCost, and existing rows read 'x' in it. PlutoniumCost must
  // still be 5, which shows that the surplus value did not spill into the last known field.
  execSql("kdDatabase.sqlite", "ALTER TABLE Ship_Data ADD COLUMN Extra TEXT DEFAULT 'x';");
  store.loadTable(3, "Ship_Data", "select from");
  EXPECT_EQ(store.getShipName(), "Rifter");
  EXPECT_EQ(store.shipRows[0].PlutoniumCost, 5);
  EXPECT_FALSE(store.bDbError);
}

TEST_F(ReferenceFixture, ANumberWithoutARowGivesBlankValues)
{
  // Accessors on a number with no row used to end the game; they give blanks.
  struct Case { const char* table; } cases[] = {{"Ship_Data"}, {"Weapon_Data"}, {"Equipment_Data"},
    {"Rank_Data"}, {"Race_Data"}, {"Name_DB"}, {"Resource"}, {"Ore"}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // No table has a row 999, so each load finds nothing. The accessors are called only after the
    // loop, when all eight tables have been tried on the same store.
    store.loadTable(999, c.table, "select from");
    EXPECT_TRUE(store.bDbError);
  }
  EXPECT_EQ(store.getShipName(), "");
  EXPECT_EQ(store.getShipXarnCost(), 0);
  EXPECT_EQ(store.getWeaponName(), "");
  EXPECT_EQ(store.getWeaponUnitSize(), 0.0f);
  EXPECT_EQ(store.getEquipmentName(), "");
  EXPECT_EQ(store.getRankName(), "");
  EXPECT_EQ(store.getRaceName(), "");
  EXPECT_EQ(store.getNamePart(), "");
  EXPECT_EQ(store.getResourceUnitCost(), 0);
  EXPECT_EQ(store.getOreMineralName(), "");
  // The blanks come from the accessors themselves, since no placeholder ship row is stored; a
  // missing mission behaves differently and leaves one blank row.
  EXPECT_TRUE(store.shipRows.empty());
}

TEST_F(ReferenceFixture, AMissingMissionLeavesABlankRow)
{
  store.loadTable(40, "Mission_Data", "select from");
  // The blank row means missionRows[0] can be read even after a failed load. Its reward code is
  // empty, which describeMissionItemReward answers with "No Reward".
  ASSERT_EQ(store.missionRows.size(), 1u);
  EXPECT_EQ(store.getMissionName(), "");
  EXPECT_EQ(store.getMissionBounty(), 0);
  EXPECT_EQ(countReports(log()), 1);
}

TEST_F(ReferenceFixture, NullMissionColumnsReadAsNoInformation)
{
  store.loadTable(1, "Mission_Data", "select from");
  // These columns hold the four-letter text 'Null', not an SQL NULL. The accessor swaps that exact
  // word for "No Information"; a real NULL is read as an empty string and reported.
  EXPECT_EQ(store.getMissionItemReq(), "No Information");
  EXPECT_EQ(store.getMissionLocaleSector(), "No Information");
  EXPECT_EQ(store.getMissionTargetName(), "No Information");
  EXPECT_EQ(store.getMissionTargetShipClass(), "null") << "only the exact word Null";
  store.loadTable(2, "Mission_Data", "select from");
  EXPECT_EQ(store.getMissionTargetName(), "Kor Dral");
  EXPECT_EQ(store.getMissionBounty(), 900);
  EXPECT_EQ(store.getMissionType(), "Bounty");
}

TEST_F(ReferenceFixture, ANegativeNumberReadsNoRowAndNotTheLastQuery)
{
  // The last query used to stay in place for a negative number, so the read
  // ran whatever any module had asked before.
  store.loadTable(3, "Ship_Data", "select from");
  store.loadTable(-2, "Ship_Data", "select from");
  // The ship from the load before is gone too: a negative number clears the old row and does not
  // merely skip the read.
  EXPECT_TRUE(store.shipRows.empty());
  EXPECT_TRUE(store.bDbError);
  // Ship 3 exists, so only the unknown query kind can keep it from being loaded.
  store.loadTable(3, "Ship_Data", "another kind");
  EXPECT_TRUE(store.shipRows.empty());
}

TEST_F(ReferenceFixture, TableNamesAreMatchedExactly)
{
  store.loadTable(3, "Ship_Data", "select from");
  // Ship 5 exists, so a match that ignored case would change the name to "Morgul". Unlike a
  // negative number, an unknown table name leaves the earlier row in place.
  store.loadTable(5, "ship_data", "select from");
  EXPECT_EQ(store.getShipName(), "Rifter") << "an unknown name loads nothing";
}

TEST_F(ReferenceFixture, ReadsResourcesAndOresInTheirOwnLayouts)
{
  store.loadTable(31, "Ore", "select from");
  EXPECT_EQ(store.getOreName(), "Veldspar");
  EXPECT_EQ(store.getOreMineralName(), "Veldite");
  EXPECT_FLOAT_EQ(store.oreRows[0].OreValue, 250.5f);
  EXPECT_FLOAT_EQ(store.getOreUnitSize(), 0.1f);
  EXPECT_EQ(store.getOreUnitCost(), 12);
  store.loadTable(1, "Resource", "select from");
  EXPECT_EQ(store.getResourceName(), "Rubies");
  EXPECT_EQ(store.getResourceDescription(), "Red stones.");
  EXPECT_EQ(store.getResourceUnitCost(), 40) << "a resource has a price";
}

TEST_F(ReferenceFixture, ReadsOneTextTables)
{
  // The four loads come before the checks, so each table must keep its text in a place of its own
  // for the earlier ones to survive.
  store.loadTable(1, "Rank_Data", "select from");
  store.loadTable(1, "Race_Data", "select from");
  store.loadTable(1, "Name_DB", "select from");
  store.loadTable(1, "Dispo_Data", "select from");
  EXPECT_EQ(store.getRankName(), "Private");
  EXPECT_EQ(store.getRaceName(), "Human");
  EXPECT_EQ(store.getNamePart(), "Kor");
  EXPECT_EQ(store.dispoRows.at(0), "Neutral");
  // Equipment has only row 201, so number 1 gives a blank name first, and the next load must
  // recover from that miss.
  store.loadTable(1, "Equipment_Data", "select from");
  EXPECT_EQ(store.getEquipmentName(), "");
  store.loadTable(201, "Equipment_Data", "select from");
  EXPECT_EQ(store.getEquipmentName(), "Clone Vat");
  EXPECT_EQ(store.getEquipmentXarnCost(), 9000);
  EXPECT_EQ(store.getEquipmentNuclearWasteCost(), 3);
}

TEST_F(ReferenceFixture, DescribesItemRewards)
{
  struct Case { const char* code; const char* text; const char* why; } cases[] = {
    {"0", "No Reward", "no reward"},
    {"", "No Reward", "an empty code, as a blank mission row has"},
    {"S3", "Rifter", "a ship"},
    {"S 2", "Osprey", "blanks before the number"},
    {"W31", "Calamity Lite Standard", "a weapon"},
    {"W12x", "Mining Beam", "the number ends at the first other character"},
    {"S999", "No Reward", "a ship that does not exist"},
    {"S", "No Reward", "a ship code without a number"},
    {"Wabc", "No Reward", "a weapon code without a number"},
    {"S-3", "No Reward", "a negative number"},
    {"X", "", "another letter alone"},
    {"IStar Chart", "Star Chart", "another letter and a text"},
    {"00", "0", "not the same as 0"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Puts in a blank mission directly, so the result depends on the reward code alone. The store
    // is reused between cases, so a ship found for "S 2" must not reappear for "S999".
    store.missionRows.assign(1, MissionDataRow{});
    store.missionRows[0].Item_Reward = c.code;
    EXPECT_EQ(store.describeMissionItemReward(), c.text);
  }
}

TEST_F(ReferenceFixture, CollectsEveryPlanetNameInOrder)
{
  std::vector<std::string> names = {"Kept", "Also Kept"};
  store.collectPlanetNames(names);
  // The names are added behind the two already there, 2 + 50 = 52, which puts "World 1" at index 2
  // and "World 50" at index 51.
  ASSERT_EQ(names.size(), 52u);
  EXPECT_EQ(names[0], "Kept");
  EXPECT_EQ(names[2], "World 1");
  EXPECT_EQ(names[51], "World 50");
}

TEST_F(ReferenceFixture, NoPlanetNamesIsReported)
{
  // The table stays and only its rows go, so the query itself succeeds and the empty result is
  // what gets reported, as code 8.
  execSql("kdDatabase.sqlite", "DELETE FROM Planet_Names;");
  std::vector<std::string> names;
  store.collectPlanetNames(names);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(store.bDbError);
  EXPECT_NE(log().find("Bug Name: SQL Code 8"), std::string::npos);
}

TEST_F(ReferenceFixture, StoresAreIndependent)
{
  DataStore other;
  store.loadTable(3, "Ship_Data", "select from");
  // The failing load comes last on purpose: if the flag or the rows were shared between stores, it
  // would overwrite the good result checked below.
  other.loadTable(999, "Ship_Data", "select from");
  EXPECT_TRUE(other.bDbError);
  EXPECT_FALSE(store.bDbError);
  EXPECT_EQ(store.getShipName(), "Rifter");
}

TEST(DataStore, ANullTextIsReportedAndTheRestOfTheRowRead)
{
  TempDir dir;
  ConsoleCapture console;
  // The table stops at Item_Req, so the later mission columns do not exist at all. Only the NULL
  // is reported; the lacking columns stay blank without a report, hence the count of one.
  makeDb("kdDatabase.sqlite", "CREATE TABLE Mission_Data(ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT,"
    " CBE_Lvl_Req INTEGER, Ship_Class_Req TEXT, Item_Req TEXT);"
    "INSERT INTO Mission_Data VALUES (4, 'Patrol', 'Fly around.', 3, 'Frigate', NULL);");
  DataStore store;
  store.loadTable(4, "Mission_Data", "select from");
  EXPECT_EQ(store.getMissionName(), "Patrol");
  EXPECT_EQ(store.missionRows[0].CBE_Lvl_Req, 3);
  EXPECT_EQ(store.missionRows[0].Item_Req, "");
  EXPECT_EQ(store.getMissionType(), "") << "columns the table lacks stay blank";
  std::string log = dir.read("KD_Log.txt");
  EXPECT_EQ(countReports(log), 1);
  EXPECT_NE(log.find("Bug Name: SQL Code 6"), std::string::npos);
  EXPECT_TRUE(store.bDbError);
}

// The text tables read the column after the ID: a row without it gives no
// text (a message read still gives its one empty text) and a "SQL Code 7"
// report, a NULL text an empty one and a "SQL Code 6" report, row by row.
TEST(DataStore, ATextRowWithoutItsTextColumnOrWithANullIsReported)
{
  struct Case {
    const char* why;
    const char* sql;
    const char* table;
    // The texts expected in the store, in row order; an empty list means no row was stored, while
    // {""} means one row with empty text.
    std::vector<std::string> texts;
    // The bug names expected in the log, in the order written, one for each faulty row.
    std::vector<std::string> reports;
  } cases[] = {
    {"a rank without its text", "CREATE TABLE Rank_Data(ID INTEGER); INSERT INTO Rank_Data VALUES (1);",
      "Rank_Data", {}, {"SQL Code 7"}},
    {"a NULL rank", "CREATE TABLE Rank_Data(ID INTEGER, Name TEXT); INSERT INTO Rank_Data VALUES (1, NULL);",
      "Rank_Data", {""}, {"SQL Code 6"}},
    {"a message without its text", "CREATE TABLE Msg_Data(ID INTEGER); INSERT INTO Msg_Data VALUES (1);",
      "Msg_Data", {""}, {"SQL Code 7"}},
    {"a NULL message", "CREATE TABLE Msg_Data(ID INTEGER, Text TEXT); INSERT INTO Msg_Data VALUES (1, NULL);",
      "Msg_Data", {""}, {"SQL Code 6"}},
    {"planet names without their text",
      "CREATE TABLE Planet_Names(ID INTEGER); INSERT INTO Planet_Names VALUES (1), (2);",
      "Planet_Names", {}, {"SQL Code 7", "SQL Code 7"}},
    {"a NULL planet name between two",
      "CREATE TABLE Planet_Names(ID INTEGER, Name TEXT);"
      "INSERT INTO Planet_Names VALUES (1, 'Alpha'), (2, NULL), (3, 'Gamma');",
      "Planet_Names", {"Alpha", "", "Gamma"}, {"SQL Code 6"}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new directory for each case keeps the reports of one case out of the next one's log.
    TempDir dir;
    ConsoleCapture console;
    makeDb("kdDatabase.sqlite", c.sql);
    DataStore store;
    const std::string table = c.table;
    // Planet names are read as a whole table with number 0; the other tables hold a single row
    // with ID 1.
    store.loadTable(table == "Planet_Names" ? 0 : 1, table, "select from");
    // Gathers the texts from whichever vector the case filled. For planet names rankRows is empty
    // and the loop below supplies the texts; for the other tables that loop adds nothing.
    std::vector<std::string> texts = table == "Msg_Data" ? store.msgRows : store.rankRows;
    for(const NameValueRow& row : store.planetNameRows)
      texts.push_back(row.name);
    EXPECT_EQ(texts, c.texts);
    std::vector<std::string> reports;
    const std::string log = dir.read("KD_Log.txt");
    // "Bug Name: " is 10 characters long, so the name starts at at + 10 and runs to the line's
    // end. With at = 0 and the line break at 20, the length is 20 - 0 - 10 = 10, which is "SQL
    // Code 7". Searching on from at + 1 keeps the same entry from being found twice.
    for(std::size_t at = log.find("Bug Name: "); at != std::string::npos; at = log.find("Bug Name: ", at + 1))
      reports.push_back(log.substr(at + 10, log.find('\n', at) - at - 10));
    EXPECT_EQ(reports, c.reports) << log;
    EXPECT_TRUE(store.bDbError);
  }
}

TEST(DataStore, AFailedReadStaysFailedAfterTheFileIsClosed)
{
  // The close after a failed read used to clear the flag, so the load looked
  // as if it had worked.
  TempDir dir;
  ConsoleCapture console;
  // The file is a valid database without a Ship_Data table, so it is the query that fails and not
  // the opening, and the report carries code 3.
  makeDb("kdDatabase.sqlite", "CREATE TABLE Other(ID INTEGER);");
  DataStore store;
  store.loadTable(1, "Ship_Data", "select from");
  EXPECT_TRUE(store.bDbError);
  EXPECT_NE(dir.read("KD_Log.txt").find("SQL Code 3"), std::string::npos);
}

}
