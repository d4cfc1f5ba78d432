// Asteroid mining played as a player would, from the orbit of the first
// planet of the list. A new captain has no mining laser and cannot yet afford
// one, so the mining run continues a saved game whose ship was given one.

#include "saves/SaveFixture.h"
#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A new captain: name and the four starting picks.
const std::string newGame = "1\nZed\n3\n4\n33\n104\n";
// The first planet of the list, the trip confirmed; its first belt.
const std::string toFirstBelt = "1\n1\ny\n2\n1\n";

// The first column of the first row of a query on a save, as text ("" without
// a row).
std::string queryText(const fs::path& file, const std::string& sql)
{
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  std::string text;
  if(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK
      && sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0))
    text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  sqlite3_finalize(query);
  sqlite3_close(db);
  return text;
}

// The ore left in every asteroid of the saved world.
const char BELT_ORE_TOTAL[] = "SELECT printf('%.2f', SUM(OAmount)) FROM GPB_Roids";



TEST(MiningRun, AShipWithoutAMiningLaserIsSentBackToTheOrbit)
{
  GameRun run = playGame(newGame + toFirstBelt + "5\n8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_NE(run.output.find("2) Search for astroid belts\n"), std::string::npos) << "the trip reached the orbit";
  EXPECT_EQ(occurrences(run.output, shippedMessage(2049) + "\n"), 1);
  EXPECT_EQ(occurrences(run.output, "5) Leave\n>"), 2) << "the orbit menu again after the belt";
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}



TEST(MiningRun, TwoCyclesMoveOreFromTheWorldsAsteroidIntoTheSavedHold)
{
  TempDir dir;
  const fs::path crafted = dir.path() / "crafted.sqlite";
  GameSetup save;
  save.inspect = [&crafted](const fs::path& folder) { fs::copy_file(folder / "kdSave.sqlite", crafted); };
  GameRun saved = playGame(newGame + "6\n8\n", save);
  ASSERT_EQ(saved.exitCode, 0);
  ASSERT_TRUE(fs::exists(crafted));
  addMiningLaserBank(crafted);
  const std::string oreBefore = queryText(crafted, BELT_ORE_TOTAL);

  std::string holdOre;
  std::string oreAfter;
  GameSetup mining;
  mining.prepare = [&crafted](const fs::path& folder) {
    fs::copy_file(crafted, folder / "kdSave.sqlite", fs::copy_options::overwrite_existing);
  };
  mining.inspect = [&](const fs::path& folder) {
    holdOre = queryText(folder / "kdSave.sqlite", "SELECT SUM(IAmount) FROM PShip_Inv WHERE IType = 'Ore'");
    oreAfter = queryText(folder / "kdSave.sqlite", BELT_ORE_TOTAL);
  };
  // Continue; the belt; a target before any scan scans; the target list, the
  // nearest, yes; two cycles; stop, leave the belt and the orbit; save, quit.
  GameRun run = playGame("2\n" + toFirstBelt + "2\n2\n1\ny\n1\n1\n2\n4\n5\n6\n8\n", mining);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  ASSERT_NE(out.find("Detected mining laser statistics: \nMining cycle length: 5 seconds\n"), std::string::npos);
  EXPECT_NE(out.find("Ore mined per cycle: 10.00\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, shippedMessage(2028) + "\n"), 1);
  EXPECT_EQ(occurrences(out, "Do you wish to target this asteroid?\n"), 1);
  EXPECT_EQ(occurrences(out, "5 seconds \r4 seconds \r3 seconds \r2 seconds \r1 seconds \r"), 2);
  EXPECT_EQ(occurrences(out, shippedMessage(2031) + "\n"), 2);
  EXPECT_EQ(holdOre, "20") << "two cycles of 10 units";
  ASSERT_FALSE(oreBefore.empty());
  EXPECT_NEAR(std::stod(oreBefore) - std::stod(oreAfter), 20.0, 0.011) << "the world's belt lost what the hold got";
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}

}
