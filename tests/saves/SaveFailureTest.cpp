// A save that fails at any step leaves the previous save exactly as it was.
// Failures are made in the file itself: a trigger that refuses the k-th
// insert into a table, or the emptying of one, and other connections that
// hold the file while the save wants to write or commit.

#include "pilots/Player.h"
#include "saves/SaveFixture.h"
#include "saves/SaveGame.h"
#include "saves/SaveGather.h"
#include "saves/SaveTables.h"
#include "saves/SaveWriter.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A previous save of the rich game, and the rows of a later game (the
// captain renamed, one more relationship) whose save is to fail.
class SaveFailure : public ::testing::Test {
protected:
  void SetUp() override
  {
    ConsoleCapture console;
    LoadedGame game = richGame();
    previousState = dumpState(game.player, game.world);
    ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world)));
    game.player.name = "Later";
    game.player.relationships.push_back({"Sluikan Imperium", 5});
    later = gatherSaveRows(game.player, game.world);
  }

  // Saves the later rows with the file as it is now: the save must fail
  // and leave every byte of the file as it was.
  void expectRefusedSave(const std::string& why)
  {
    SCOPED_TRACE(why);
    const std::string before = fileBytes(fixture.savePath());
    ConsoleCapture console;
    EXPECT_FALSE(writeSaveRows(later));
    EXPECT_EQ(fileBytes(fixture.savePath()), before);
    EXPECT_FALSE(fs::exists(fixture.savePath().string() + "-journal"));
  }

  // The previous save still loads, as it was.
  void expectPreviousSaveLoads()
  {
    ConsoleCapture console;
    LoadedGame loaded;
    ASSERT_TRUE(loadSaveInto(loaded)) << console.output();
    EXPECT_EQ(dumpState(loaded.player, loaded.world), previousState);
  }

  SaveFixture fixture;
  std::string previousState;
  SaveRows later;
};

std::vector<std::string> tableNames()
{
  std::vector<std::string> names;
  SaveRows none;
  forEachTable(none, [&names](const auto& table, const auto&) { names.push_back(table.name); });
  return names;
}

std::size_t laterRowCount(const SaveRows& rows, const std::string& name)
{
  std::size_t count = 0;
  forEachTable(rows, [&](const auto& table, const auto& list) {
    if(table.name == name)
      count = list.size();
  });
  // The writer makes the sixteen flags itself.
  return name == "Save_Flags" ? 16 : count;
}

// Before the fix each table was emptied and committed on its own, and a
// refused row went unnoticed: a failure part-way left a mix of two saves
// and the game said it had saved.
TEST_F(SaveFailure, ARefusedInsertIntoAnyTableKeepsThePreviousSave)
{
  for(const std::string& table : tableNames()) {
    const std::size_t rows = laterRowCount(later, table);
    for(std::size_t k : {std::size_t(1), rows}) {
      execSql(fixture.savePath(), "CREATE TRIGGER refuse BEFORE INSERT ON " + table + " WHEN (Select Count(*) From "
        + table + ") >= " + std::to_string(k - 1) + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
      expectRefusedSave(table + " row " + std::to_string(k));
      execSql(fixture.savePath(), "DROP TRIGGER refuse;");
    }
  }
  expectPreviousSaveLoads();
}

// A failed emptying used to be reported and the new rows written on top of
// the old ones, doubling ships, planets and belts.
TEST_F(SaveFailure, ARefusedDeleteFromAnyTableKeepsThePreviousSave)
{
  for(const std::string& table : tableNames()) {
    execSql(fixture.savePath(),
      "CREATE TRIGGER refuse BEFORE DELETE ON " + table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    expectRefusedSave(table);
    execSql(fixture.savePath(), "DROP TRIGGER refuse;");
  }
  expectPreviousSaveLoads();
}

// Another connection holding the file: a reader lets the save write but
// not commit, and a failed commit used to go unchecked and be reported as a
// success; a writer keeps the save from starting at all.
TEST_F(SaveFailure, AnotherConnectionHoldingTheFileKeepsThePreviousSave)
{
  struct Case { const char* why; const char* hold; } cases[] = {
    {"a reader holds the file", "BEGIN; Select Count(*) From Player_Data;"},
    {"another connection is writing", "BEGIN IMMEDIATE"},
  };
  for(const Case& c : cases) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.savePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, c.hold, nullptr, nullptr, nullptr), SQLITE_OK);
    expectRefusedSave(c.why);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  expectPreviousSaveLoads();
}



TEST_F(SaveFailure, TheCommandSaysTheSaveFailedAndTheLogSaysWhy)
{
  execSql(fixture.savePath(),
    "CREATE TRIGGER refuse BEFORE INSERT ON GP_Belts BEGIN SELECT RAISE(ABORT, 'belt refused'); END;");
  Player kept = gPlayer;
  World world = richGame().world;
  gPlayer = richGame().player;
  ConsoleCapture console;
  saveGame(world);
  gPlayer = kept;
  const std::string out = console.output();
  EXPECT_EQ(out.find("Beginning saving process...\nOpening save database...\nSaving player data. Done\n\n"), 0u);
  EXPECT_NE(out.find("Saving did not complete successfully.  Check game log for more details\n"), std::string::npos);
  EXPECT_EQ(out.find("Player data saved successfully!"), std::string::npos);
  EXPECT_NE(fixture.dir.read("KD_Log.txt").find("belt refused"), std::string::npos);
}

// The code names the kind of step that failed: 2 an INSERT that does not
// prepare (it used to be logged as 3), 3 any other statement (a step that
// failed used to be logged as 4, a code the log does not have), 7 a table
// whose columns are not a saved game's. The writer inserted by column name
// into whatever table the file had, while the loader demands the columns in
// their order: a table with a column added or its columns reordered took
// the save, which was reported as done and never loaded again. A refused
// save leaves every byte of the file as it was.
TEST_F(SaveFailure, EachFailingStepLogsTheCodeOfItsKind)
{
  struct Case { const char* why; const char* sql; bool load; const char* code; const char* logged = ""; } cases[] = {
    {"an INSERT that does not prepare", "Alter Table Planetary_Shields Rename To Shields_Kept; "
      "Create View Planetary_Shields As Select * From Shields_Kept; "
      "Create Trigger keep Instead Of Delete On Planetary_Shields Begin Select 1; End;", false, "SQL Code 2"},
    {"a row refused", "CREATE TRIGGER refuse BEFORE INSERT ON GP_Belts BEGIN SELECT RAISE(ABORT, 'no'); END;",
      false, "SQL Code 3"},
    {"a read that fails half-way", "Alter Table Planetary_Shields Rename To Shields_Kept; "
      "Create View Planetary_Shields As Select TID, PID, "
      "Case When TID = 1 Then abs(-9223372036854775808) Else MID End As MID From Shields_Kept;", true, "SQL Code 3"},
    {"a column added to a table", "Alter Table GP_Belts Add Column Note TEXT", false, "SQL Code 7", "GP_Belts"},
    {"a column added to the ship table", "Alter Table PShip_Data Add Column Note TEXT", false, "SQL Code 7",
      "PShip_Data"},
    {"a column dropped", "Alter Table Planetary_Shields Drop Column MID", false, "SQL Code 7", "Planetary_Shields"},
    {"columns reordered", "Drop Table PShip_WHPVect; "
      "Create Table PShip_WHPVect (Weap_Type TEXT, Weap_ID INTEGER, ID INTEGER);", false, "SQL Code 7",
      "PShip_WHPVect"},
  };
  const std::string good = fileBytes(fixture.savePath());
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::ofstream(fixture.savePath(), std::ios::binary | std::ios::trunc) << good;
    fs::remove(fixture.dir.path() / "KD_Log.txt");
    execSql(fixture.savePath(), c.sql);
    const std::string before = fileBytes(fixture.savePath());
    ConsoleCapture console;
    LoadedGame loaded;
    EXPECT_FALSE(c.load ? loadSaveInto(loaded) : writeSaveRows(later));
    EXPECT_EQ(fileBytes(fixture.savePath()), before);
    const std::string logText = fixture.dir.read("KD_Log.txt");
    EXPECT_NE(logText.find(c.logged), std::string::npos) << logText;
    std::istringstream log(logText);
    int reports = 0;
    for(std::string line; std::getline(log, line);) {
      if(line.rfind("Bug Name: ", 0) == 0) {
        ++reports;
        EXPECT_EQ(line, std::string("Bug Name: ") + c.code);
      }
    }
    EXPECT_GT(reports, 0);
  }
}

TEST_F(SaveFailure, AMissingSaveFileIsNeverCreated)
{
  fs::remove(fixture.savePath());
  World world;
  ConsoleCapture console;
  saveGame(world);
  EXPECT_NE(console.output().find("A problem occured while saving data.  The operation was not carried out"),
    std::string::npos);
  EXPECT_NE(console.output().find("Saving did not complete successfully."), std::string::npos);
  EXPECT_FALSE(fs::exists(fixture.savePath()));
}

}
