/*
 * Runs a Database against small SQLite files made for the occasion and checks the value a call
 * returns, the failed flag passed to it, and the reports found in KD_Log.txt. The flag belongs to
 * the caller and may still be true from an earlier call, so a test resets it or takes a second one
 * where an old failure would hide the next result. Databases are named by relative paths, so they
 * are looked up in the current folder. The last test also goes through SaveFile and loadSaveInto,
 * to compare the source files that reports name.
 */
#include "data/Database.h"
#include "saves/SaveFile.h"
#include "saves/SaveLoader.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace {

namespace fs = std::filesystem;

TEST(Database, BuildsTheSelectTextFromTheNumberAndKind)
{
  // Number 0 drops the Where clause, so it cannot ask for a row whose ID is 0. A negative number
  // or an unknown kind word gives an empty text.
  struct Case { int id; const char* kind; const char* query; const char* why; } cases[] = {
    {5, "select from", "Select * From Ship_Data Where ID = 5", "one row"},
    {0, "select from", "Select * From Ship_Data", "the whole table"},
    {123456, "select from", "Select * From Ship_Data Where ID = 123456", "no digit grouping"},
    {-1, "select from", "", "a negative number asks for nothing"},
    {5, "Select From", "", "the kind word is compared exactly"},
    {5, "", "", "no kind word"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Database db;
    db.setTable(ReferenceTable::MsgData);
    // A valid query is built first so that a refused one has something to clear: with 5 and
    // "Select From" the text must end up empty, not still select message 1.
    db.buildSelectQuery(1, "select from");
    db.setTable(ReferenceTable::ShipData);
    db.buildSelectQuery(c.id, c.kind);
    EXPECT_EQ(db.getQuery(), c.query) << "never the previous query's text";
  }
}

TEST(Database, CountsRowsAndTellsAnEmptyTableFromAMissingOne)
{
  TempDir dir;
  makeDb("kdSave.sqlite", "CREATE TABLE Player_Data(ID INTEGER); CREATE TABLE Full(ID INTEGER);"
    "INSERT INTO Full VALUES (1), (2), (3);");
  ConsoleCapture console;
  Database db;
  bool failed = false;
  db.openSaveDatabase(failed);
  ASSERT_FALSE(failed);

  // An empty table and a missing one both count as 0, so the flag alone tells them apart. It is
  // still false before the count of "Missing", which proves that this call sets it.
  EXPECT_EQ(db.countRows(failed, "Player_Data"), 0);
  EXPECT_FALSE(failed);
  EXPECT_EQ(db.countRows(failed, "Full"), 3);
  EXPECT_FALSE(failed);
  EXPECT_EQ(dir.read("KD_Log.txt"), "") << "no report for tables that can be counted";

  EXPECT_EQ(db.countRows(failed, "Missing"), 0);
  EXPECT_TRUE(failed);
  std::string log = dir.read("KD_Log.txt");
  EXPECT_EQ(countReports(log), 1);
  EXPECT_NE(log.find("Bug Name: SQL Code 3"), std::string::npos);

  // The count of the missing table left the first flag true, so closing gets its own. The log must
  // still hold one report afterwards, which shows that the close added none.
  bool closeFailed = false;
  db.close(closeFailed);
  EXPECT_FALSE(closeFailed);
  EXPECT_EQ(countReports(dir.read("KD_Log.txt")), 1);
}

TEST(Database, CountOnAConnectionNeverOpenedFails)
{
  TempDir dir;
  ConsoleCapture console;
  Database db;
  bool failed = false;
  // Without an open the count ends like that of a missing table: 0, the flag set and code 3.
  EXPECT_EQ(db.countRows(failed, "Player_Data"), 0);
  EXPECT_TRUE(failed);
  EXPECT_NE(dir.read("KD_Log.txt").find("SQL Code 3"), std::string::npos);
}

TEST(Database, NeverCreatesAMissingDatabaseFile)
{
  // Opening a missing file used to create it empty: the game then ran with no
  // content and left an empty file that broke the next run too.
  TempDir dir;
  ConsoleCapture console;
  Database db;
  bool failed = false;
  db.openReferenceDatabase(failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(db.isOpen());
  EXPECT_FALSE(fs::exists("kdDatabase.sqlite"));

  // The failed reference open left the flag true. Without this reset the next check would pass
  // even if opening the save reported success.
  failed = false;
  db.openSaveDatabase(failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(fs::exists("kdSave.sqlite"));
  std::string log = dir.read("KD_Log.txt");
  // One report for each of the two failed opens.
  EXPECT_EQ(countReports(log), 2);
  EXPECT_NE(log.find("Bug Name: SQL Code 1"), std::string::npos);
}

TEST(Database, OpensTheReferenceFileReadOnly)
{
  TempDir dir;
  makeDb("kdDatabase.sqlite", "CREATE TABLE Msg_Data(ID INTEGER PRIMARY KEY, Text TEXT NOT NULL);"
    "INSERT INTO Msg_Data VALUES (1, 'one');");
  ConsoleCapture console;
  Database db;
  bool failed = false;
  db.openReferenceDatabase(failed);
  ASSERT_FALSE(failed);
  // The table exists and holds a row, so the failure comes from the write being refused and not
  // from a bad name.
  db.deleteAllRows(failed, "Msg_Data");
  EXPECT_TRUE(failed) << "the reference content cannot be changed by the game";
  db.close(failed);
  // A second object with a fresh flag reads the file again, because the first flag is already
  // true. A count of 1 shows that the row outlived the refused delete.
  Database check;
  bool checkFailed = false;
  check.openReferenceDatabase(checkFailed);
  EXPECT_EQ(check.countRows(checkFailed, "Msg_Data"), 1);
}

TEST(Database, DeletesEveryRowOfASaveTable)
{
  TempDir dir;
  makeDb("kdSave.sqlite", "CREATE TABLE Save_Flags(Name TEXT, Value INTEGER);"
    "INSERT INTO Save_Flags VALUES ('a', 1), ('b', 2);");
  ConsoleCapture console;
  Database db;
  bool failed = false;
  db.openSaveDatabase(failed);
  db.deleteAllRows(failed, "Save_Flags");
  EXPECT_FALSE(failed);
  EXPECT_EQ(db.countRows(failed, "Save_Flags"), 0);
  db.deleteAllRows(failed, "Missing");
  EXPECT_TRUE(failed);
}

TEST(Database, ReopeningReplacesTheConnection)
{
  TempDir dir;
  makeDb("kdSave.sqlite", "CREATE TABLE Player_Data(ID INTEGER); INSERT INTO Player_Data VALUES (1);");
  makeDb("kdDatabase.sqlite", "CREATE TABLE Msg_Data(ID INTEGER PRIMARY KEY, Text TEXT NOT NULL);");
  ConsoleCapture console;
  Database db;
  bool failed = false;
  db.openSaveDatabase(failed);
  // The second open comes without a close in between, so it must let go of the save file itself.
  db.openReferenceDatabase(failed);
  EXPECT_FALSE(failed);
  // The 0 counts as proof only together with the false flag: on the save's connection Msg_Data
  // would be missing, which also gives 0 but sets the flag.
  EXPECT_EQ(db.countRows(failed, "Msg_Data"), 0);
  EXPECT_FALSE(failed);
  db.countRows(failed, "Player_Data");
  EXPECT_TRUE(failed) << "the save file's connection is gone";
}

TEST(Database, ReportsNameTheFileTheLineAndTheBuildTime)
{
  // Each report names the source file of the statement that reports, without
  // its folder, so its line number can be looked up there: the save side's
  // reports as well as the reference reads'.
  auto readMissingShip = [] {
    // Used by two cases: with no reference file the open reports, and with the tables in place but
    // no ship 7 the row reader does.
    Database db;
    bool failed = false;
    db.readReference(failed, [&](bool& readFailed) {
      db.setTable(ReferenceTable::ShipData);
      db.buildSelectQuery(7, "select from");
      db.readShipData(readFailed);
    });
    EXPECT_TRUE(failed);
  };
  // setupSql: none for no files at all, else the reference file and, unless
  // it is empty, the save file made from it.
  struct Case { const char* setupSql; std::function<void()> fail; const char* file; const char* why; } cases[] = {
    {nullptr, readMissingShip, "Database\\.cpp", "the open of a missing reference file"},
    {"", readMissingShip, "ReferenceReaders\\.cpp", "a read of a row the table does not hold"},
    {nullptr, [] { EXPECT_FALSE(SaveFile().open()); }, "SaveFile\\.cpp", "the open of a missing save file"},
    {"CREATE TABLE Other(ID INTEGER);", [] {
      SaveFile save;
      std::vector<NameValueRow> flags;
      EXPECT_TRUE(save.open());
      EXPECT_FALSE(save.readRows(savetables::SAVE_FLAGS, flags));
    }, "SaveFile\\.h", "a read of a table the save does not hold"},
    {"CREATE TABLE Save_Flags(ID INTEGER, Flag_Name TEXT, Flag_Value INTEGER);"
      "INSERT INTO Save_Flags VALUES (0, 'Player', 5);", [] {
      // The save holds a single flag, 'Player' with the value 5, and that number is what the load
      // must refuse.
      LoadedGame game;
      EXPECT_FALSE(loadSaveInto(game));
    }, "SaveLoader\\.cpp", "a load's refusal of a number out of its range"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir dir;
    ConsoleCapture console;
    if(c.setupSql)
      makeDb("kdDatabase.sqlite", referenceSchema());
    // The pointer is tested before it is dereferenced, since the cases without files pass null.
    if(c.setupSql && *c.setupSql)
      makeDb("kdSave.sqlite", c.setupSql);
    c.fail();
    std::string log = dir.read("KD_Log.txt");
    // A search, not a full match, so further reports may follow the one found. The file names are
    // pattern pieces with their dots escaped. One space stands before the day, so a one-digit day
    // padded with a second space would not match.
    EXPECT_TRUE(std::regex_search(log,
      std::regex(std::string("^Bug Name: SQL Code [0-9]\n\nBug Description: [^\n]*\n\n")
        + "Where Bug Occurred: File: " + c.file + "  Line: [0-9]+\n\n"
        + "Timestamp: [A-Z][a-z][a-z] [0-9]{1,2} [0-9]{4}  [0-9]{2}:[0-9]{2}:[0-9]{2}\n")))
      << log;
  }
}

}
