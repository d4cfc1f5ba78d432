// A saved game comes back as it went: save, load into fresh records and
// save again give the same state and the same rows, for a game that fills
// every table and for a universe made from the shipped content.

#include "pilots/Player.h"
#include "saves/SaveFixture.h"
#include "saves/SaveGather.h"
#include "saves/SaveWriter.h"

#include "pilots/PlayerMissions.h"
#include "platform/Random.h"
#include "support/ConsoleCapture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Saves the game, loads it back into fresh records and checks both.
void expectRoundTrip(const LoadedGame& game, const fs::path& save)
{
  ConsoleCapture console;
  ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world), save.string()));
  const std::string firstSave = dumpTables(save);

  LoadedGame loaded;
  ASSERT_TRUE(loadSaveInto(loaded, save.string())) << console.output();
  EXPECT_EQ(dumpState(loaded.player, loaded.world), dumpState(game.player, game.world));

  ASSERT_TRUE(writeSaveRows(gatherSaveRows(loaded.player, loaded.world), save.string()));
  EXPECT_EQ(dumpTables(save), firstSave) << "a loaded game saves to the same rows";
}

TEST(SaveRoundTrip, EveryTableComesBackFieldByField)
{
  SaveFixture fixture;
  LoadedGame game = richGame();
  expectRoundTrip(game, fixture.savePath());
}

TEST(SaveRoundTrip, TheFileKeepsTheFormatsRows)
{
  SaveFixture fixture;
  LoadedGame game = richGame();
  ConsoleCapture console;
  ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world)));
  std::string dump = dumpTables(fixture.savePath());
  // Three ship rows, all with ID 1: the captain's, the carried and the parked one.
  EXPECT_NE(dump.find("PShip_Data\n1:1|3:Kestrel|"), std::string::npos);
  EXPECT_NE(dump.find("1:1|3:Spare|"), std::string::npos);
  EXPECT_NE(dump.find("1:1|3:Parked|"), std::string::npos);
  // The captain's ship row always says it flies: SSID -1, STID -1, "none".
  EXPECT_NE(dump.find("1:7|1:-1|1:-1|3:none|"), std::string::npos);
  // The carried ship is row 1, the parked one row 2 (at station index 1).
  EXPECT_NE(dump.find("1:1|1:7|1:1|3:Ship|1:1|2:0.0|"), std::string::npos);
  EXPECT_NE(dump.find("1:2|1:2|1:2|1:1|3:Ship|2:0.0|"), std::string::npos);
  EXPECT_NE(dump.find("3:Kel\"mar|"), std::string::npos);
  EXPECT_NE(dump.find("3:A\"b'c|"), std::string::npos);
  EXPECT_NE(dump.find("1:5000000000|"), std::string::npos) << "populations are 64-bit";

  LoadedGame loaded;
  ASSERT_TRUE(loadSaveInto(loaded));
  EXPECT_EQ(loaded.player.CEXPLvl, 4) << "no level step on load";
  EXPECT_EQ(loaded.player.CEXP, 5000);
  ASSERT_EQ(loaded.player.activeMissions.size(), 2u);
  ASSERT_EQ(loaded.player.completedMissions.size(), 3u);
  EXPECT_EQ(loaded.player.activeMissions[1].Mission_State, 1);
  EXPECT_EQ(loaded.player.completedMissions[0].Mission_State, 2);
  EXPECT_EQ(loaded.world.planets[0].getName(), "Kel'mar");
  EXPECT_TRUE(loaded.world.planets[0].belts[0].isFull());
  EXPECT_GE(loaded.world.stations[0].encounterLevel, 8) << "a restored station gets an encounter level";
  EXPECT_LE(loaded.world.stations[0].encounterLevel, 50);
}

TEST(SaveRoundTrip, SavingTwiceLeavesTheRowsOfOneSave)
{
  SaveFixture fixture;
  LoadedGame game = richGame();
  ConsoleCapture console;
  SaveRows rows = gatherSaveRows(game.player, game.world);
  ASSERT_TRUE(writeSaveRows(rows));
  std::string once = dumpTables(fixture.savePath());
  ASSERT_TRUE(writeSaveRows(rows));
  EXPECT_EQ(dumpTables(fixture.savePath()), once);
  EXPECT_EQ(occurrences(once.substr(once.find("Save_Flags")), "\n"), 17) << "the name line and sixteen flags";
}

// The shipped content, a whole universe, a station with goods stored and a
// mission taken. One universe serves the whole test: making it is slow.
TEST(SaveRoundTrip, AUniverseOfTheShippedContentComesBack)
{
  TempDir dir;
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", dir.path() / "kdDatabase.sqlite");
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdSave.sqlite", dir.path() / "kdSave.sqlite");
  ConsoleCapture console;
  kdSrand(5);
  LoadedGame game;
  game.world.loadPlanetNames();
  game.world.generatePlanets();
  ASSERT_FALSE(game.world.planets.empty());

  Player saved = gPlayer;
  gPlayer = Player();
  gPlayer.name = "Zed";
  gPlayer.loadFromShipData(1);
  EXPECT_TRUE(acceptMission(1));
  game.world.createStation(game.world.planets[0].getName() + " Alpha", gPlayer);
  game.world.stations[0].addStoredItem(201, 1, "Clone", 1.0f);
  game.world.stations[0].addStoredItem(31, 20, "Ore", 2.0f);
  game.world.stations[0].updateUsedStorageSpace();
  game.player = gPlayer;
  gPlayer = saved;

  expectRoundTrip(game, dir.path() / "kdSave.sqlite");
}

}
