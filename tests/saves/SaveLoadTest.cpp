// Loading: a save that cannot be read whole changes nothing and says why;
// rows that name rows that do not exist are skipped and counted; stacks
// come back as saved.

#include "pilots/Player.h"
#include "saves/SaveFixture.h"
#include "saves/SaveGame.h"
#include "saves/SaveGather.h"
#include "saves/SaveWriter.h"

#include "support/ConsoleCapture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

const char NOTICE_END[] = ".  The operation was not carried out due to errors or no data (note that in certain "
  "cases no data is normal).  Check log for more details and information for bug report submission.\n";

class SaveLoad : public ::testing::Test {
protected:
  void SetUp() override
  {
    ConsoleCapture console;
    LoadedGame game = richGame();
    ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world)));
  }

  // Loads with loadGame on the globals: a failed load must leave them as
  // they were and name the failing step in its notice.
  void expectFailedLoad(const std::string& notice)
  {
    Player kept = gPlayer;
    gPlayer = Player();
    gPlayer.name = "Untouched";
    World world;
    world.planets.emplace_back(1, "Home", "", "", "");
    ConsoleCapture console;
    EXPECT_FALSE(loadGame(world));
    const std::string out = console.output();
    EXPECT_EQ(gPlayer.name, "Untouched");
    EXPECT_TRUE(gPlayer.cargoHold.empty() && gPlayer.laserBanks.empty() && gPlayer.activeMissions.empty());
    ASSERT_EQ(world.planets.size(), 1u);
    EXPECT_EQ(world.planets[0].getName(), "Home");
    EXPECT_TRUE(world.stations.empty());
    gPlayer = kept;
    EXPECT_NE(out.find("A problem occured while " + notice + NOTICE_END), std::string::npos) << out;
    EXPECT_NE(out.find("Loading did not complete successfully.  Check game log for more details\n"),
      std::string::npos);
    EXPECT_EQ(out.find("Player data loaded successfully!"), std::string::npos);
  }

  SaveFixture fixture;
};

TEST_F(SaveLoad, AGoodSaveReplacesTheCaptainAndTheUniverse)
{
  Player kept = gPlayer;
  World world;
  ConsoleCapture console;
  ASSERT_TRUE(loadGame(world));
  LoadedGame expected = richGame();
  EXPECT_EQ(dumpState(gPlayer, world), dumpState(expected.player, expected.world));
  gPlayer = kept;
  const std::string out = console.output();
  EXPECT_EQ(out.find("Beginning loading process...\nOpening the save database...\nLoading player data.Done\n\n"
    "Loading player ship data.Done\n\nLoading player ship weapon spread data...Done\n\n"), 0u);
  EXPECT_NE(out.find("Loading ship cargo data..Done\n\n"), std::string::npos) << "no dot for a carried ship";
  EXPECT_NE(out.find("Player data loaded successfully!\n\n"), std::string::npos);
}

// Every way a file can be unfit: each gives its notice and no game.
TEST_F(SaveLoad, AnUnfitFileChangesNothing)
{
  struct Case { const char* why; std::string sql; const char* notice; } cases[] = {
    {"a table the flags promise is empty", "Delete From GPB_Roids", "loading planet asteroid data"},
    {"no flags at all", "Delete From Save_Flags", "loading save flags"},
    {"no planets", "Update Save_Flags Set Flag_Value = 0 Where Flag_Name In ('GPlanets', 'GPDef', 'GPShd', 'GPBelt', "
      "'GPBRoid')", "loading planet data"},
    {"a NULL text in a ship row", "Update PShip_Data Set Name = NULL Where rowid = 2", "loading player ship data"},
    {"a NULL text in the flags", "Update Save_Flags Set Flag_Name = NULL Where ID = 3", "loading save flags"},
    {"a column missing", "Alter Table Planetary_Shields Drop Column MID", "loading planet shield data"},
    {"no captain", "Delete From Player_Data", "loading player data"},
    {"a table gone", "Drop Table GP_Belts", "loading planet asteroid belt data"},
    {"a schema-less file", "Drop Table Player_Data; Drop Table Save_Flags", "loading save flags"},
  };
  const std::string good = fileBytes(fixture.savePath());
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    execSql(fixture.savePath(), c.sql);
    const std::string damaged = fileBytes(fixture.savePath());
    expectFailedLoad(c.notice);
    EXPECT_EQ(fileBytes(fixture.savePath()), damaged) << "a load never writes";
    std::ofstream(fixture.savePath(), std::ios::binary) << good;
  }
}

TEST_F(SaveLoad, ADamagedFileChangesNothing)
{
  const std::string good = fileBytes(fixture.savePath());
  struct Case { const char* why; std::string bytes; const char* notice; } cases[] = {
    {"truncated", good.substr(0, good.size() / 2), "opening the saved game"},
    {"garbage", std::string(8192, 'x'), "opening the saved game"},
    {"pages torn", good.substr(0, 4096) + std::string(good.size() - 4096, '\0'), "opening the saved game"},
    // SQLite takes an empty file for a database without tables.
    {"empty", "", "loading save flags"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::ofstream(fixture.savePath(), std::ios::binary | std::ios::trunc) << c.bytes;
    expectFailedLoad(c.notice);
  }
  fs::remove(fixture.savePath());
  expectFailedLoad("opening the saved game");
  EXPECT_FALSE(fs::exists(fixture.savePath())) << "a load never creates the file";
}

// Rows naming a row or slot that does not exist used to index past the end
// of a list; now each is skipped and its table counts as failed.
TEST_F(SaveLoad, ARowNamingNothingIsSkippedAndCounted)
{
  struct Case { const char* sql; const char* notice; } cases[] = {
    {"Update PShip_Inv Set IID = 99 Where IType = 'Ship'", "loading player ship cargo data"},
    {"Update PShip_Inv Set IID = 0 Where IType = 'Ship'", "loading player ship cargo data"},
    {"Update PShip_WSpreads Set Spread_ID = 10 Where rowid = 1", "loading player ship spread data"},
    {"Update PShip_WHPVect Set Weap_Type = 'cannon' Where rowid = 1", "loading player ship weapon hardpoint data"},
    {"Update PWShip_Data Set WID = 3 Where WID = 2", "loading wingmen ship data"},
    {"Update PWShip_WSpreads Set WID = 0", "loading wingmen weapon spreads"},
    {"Update PWShip_WHPVect Set WID = 7", "loading wingmen weapon hardpoints"},
    {"Update Player_Station_Inv Set SID = 9 Where Type <> 'Ship'", "loading station inventory data"},
    {"Update PShip_Data Set STID = 9 Where Name = 'Parked'", "loading station inventory data"},
    {"Update Planetary_Defenses Set PID = 99 Where rowid = 1", "loading planet defense data"},
    {"Update Planetary_Shields Set PID = 0 Where rowid = 1", "loading planet shield data"},
    {"Update GP_Belts Set PID = 4 Where rowid = 1", "loading planet asteroid belt data"},
    {"Update GPB_Roids Set BID = 3 Where rowid = 1", "loading planet asteroid data"},
  };
  const std::string good = fileBytes(fixture.savePath());
  for(const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    execSql(fixture.savePath(), c.sql);
    expectFailedLoad(c.notice);
    std::ofstream(fixture.savePath(), std::ios::binary | std::ios::trunc) << good;
  }
}

// A step that fails in the middle of a table used to read on, giving rows of
// zeros: a shield of planet 0, which indexes before the first planet. Here
// the second shield row fails to compute.
TEST_F(SaveLoad, AReadThatFailsHalfWayFailsTheTable)
{
  execSql(fixture.savePath(), "Alter Table Planetary_Shields Rename To Shields_Kept; "
    "Create View Planetary_Shields As Select TID, PID, "
    "Case When TID = 1 Then abs(-9223372036854775808) Else MID End As MID From Shields_Kept;");
  expectFailedLoad("loading planet shield data");
  EXPECT_NE(fixture.dir.read("KD_Log.txt").find("integer overflow"), std::string::npos);
}

// Only a table without rows may go without its flag; one with rows is in
// the damaged saves of the end-to-end tests.
TEST_F(SaveLoad, AMissingFlagRowLeavesItsEmptyTableOut)
{
  execSql(fixture.savePath(), "Delete From Save_Flags Where Flag_Name = 'GPDef'; Delete From Planetary_Defenses");
  ConsoleCapture console;
  LoadedGame loaded;
  EXPECT_TRUE(loadSaveInto(loaded)) << console.output();
  EXPECT_TRUE(loaded.world.planets[0].defenses.empty());
  EXPECT_FALSE(loaded.world.planets[0].shields.empty());
}

// Stacks used to go back through the capacity rule, so a hold at or over
// its capacity lost stacks on every load while the load said it succeeded.
TEST_F(SaveLoad, CargoAndStorageComeBackAsSavedWhateverTheirSize)
{
  LoadedGame game = richGame();
  game.player.MCSpace = 1.0f;
  game.player.cargoHold.emplace_back(33, 1000, "Ore", 5.0f, false);
  game.world.stations[0].maxPlayerStorageSpace = 1.0f;
  ConsoleCapture console;
  ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world)));
  LoadedGame loaded;
  ASSERT_TRUE(loadSaveInto(loaded));
  EXPECT_EQ(loaded.player.cargoHold.size(), 4u);
  EXPECT_EQ(loaded.world.stations[0].storage.size(), 2u);
  EXPECT_EQ(console.output().find("Items could not be stored"), std::string::npos);
}

// A stack of ship units bought as goods (type "Ship", no record) would be
// taken on load for a parked ship whose IID is a ship row: the wrong ship or
// none. The save keeps such units as parked ships of their Ship_Data row.
TEST_F(SaveLoad, ShipUnitsBoughtAsGoodsComeBackAsParkedShips)
{
  LoadedGame game = richGame();
  game.player.cargoHold.clear();
  game.player.cargoHold.emplace_back(FIXTURE_SHIP, 2, "Ship", 25.5f, false);
  game.world.stations.clear();
  ConsoleCapture console;
  SaveRows rows = gatherSaveRows(game.player, game.world);
  ASSERT_EQ(rows.pshipData.size(), 3u);
  ASSERT_EQ(rows.pshipInv.size(), 2u);
  EXPECT_EQ(rows.pshipInv[0].IID, 1);
  EXPECT_EQ(rows.pshipInv[1].IID, 2);
  ASSERT_TRUE(writeSaveRows(rows));
  LoadedGame loaded;
  ASSERT_TRUE(loadSaveInto(loaded));
  ASSERT_EQ(loaded.player.cargoHold.size(), 2u);
  for(const InventoryItem& stack : loaded.player.cargoHold) {
    EXPECT_TRUE(stack.bIsShip);
    EXPECT_EQ(stack.iid, FIXTURE_SHIP);
    EXPECT_EQ(stack.record.Name, "Wasp");
    EXPECT_EQ(stack.record.MSPoints, 50.0f);
  }
}

}
