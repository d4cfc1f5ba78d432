/*
 * Compares two ways of reading the reference database, a connection kept between reads and a new
 * open for each read, while the file is changed underneath them. Each case alters the file, then
 * reads a ship and message 5 through both ways, and the names, texts, flags and logs must be
 * equal. The cases share one file and build on each other, so their order is part of the test.
 */
#include "data/DataStore.h"

#include "data/Database.h"
#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

const char REFERENCE[] = "kdDatabase.sqlite";

// A copy of the built reference database, optionally changed by SQL.
void copyReference(const fs::path& to, const std::string& sql = "")
{
  // Overwriting is allowed because the cases that put the file back may find a damaged one in its
  // place.
  fs::copy_file(fs::path(KD_BUILD_DIR) / REFERENCE, to, fs::copy_options::overwrite_existing);
  if(!sql.empty())
    execSql(to, sql);
}

// What one read gives: the rows asked for, the flag and the problem log it
// writes into an empty log.
struct ReadResult {
  std::string shipName;
  std::string message;
  bool failed = false;
  std::string log;
};

ReadResult readThrough(const std::function<void(DataStore&, int, const char*)>& load, int shipId, const TempDir& dir)
{
  // Both readers start without a log, so their logs can be compared as whole texts. The store is
  // new as well, so no row or flag from an earlier read can pass for a result of this one.
  fs::remove(dir.path() / "KD_Log.txt");
  DataStore store;
  ReadResult result;
  load(store, shipId, "Ship_Data");
  result.failed = store.bDbError;
  result.shipName = store.getShipName();
  load(store, 5, "Msg_Data");
  // The flag is gathered after each load, so a failure of either one counts, whatever the second
  // load does to the store's flag.
  result.failed = result.failed || store.bDbError;
  result.message = store.getLoadedMsgText();
  result.log = dir.read("KD_Log.txt");
  return result;
}

TEST(ReferenceReads, TheKeptConnectionReadsTheFileAsAFreshOpenWould)
{
  TempDir dir;
  ConsoleCapture console;
  copyReference(REFERENCE);
  std::string firstShip;
  {
    // Takes the name of ship 1 from the built database instead of fixing it here, and reads the
    // file once before the first change.
    DataStore store;
    store.loadTable(1, "Ship_Data", "select from");
    firstShip = store.getShipName();
  }
  ASSERT_NE(firstShip, "");

  // Every change is made between two reads, in this order, on the same file.
  struct Case {
    const char* why;
    std::function<void()> change;
    std::string shipName;  // what both readers must find ("" for a failed read)
    int shipId = 1;
  } cases[] = {
    {"unchanged", [] {}, firstShip},
    {"unchanged, asked for a ship it lacks", [] {}, "", 9999},
    {"changed in place by another connection",
      [] { execSql(REFERENCE, "UPDATE Ship_Data SET Name = 'Refitted' WHERE ID = 1;"); }, "Refitted"},
    {"replaced by another file renamed over it",
      [] {
        // The replacement is finished under another name and then renamed, so a different file
        // takes over the path. A connection opened earlier would still be attached to the old one
        // on POSIX systems.
        copyReference("other.sqlite", "UPDATE Ship_Data SET Name = 'Replacement' WHERE ID = 1;");
        fs::rename("other.sqlite", REFERENCE);
      },
      "Replacement"},
    {"deleted", [] { fs::remove(REFERENCE); }, ""},
    {"put back", [] { copyReference(REFERENCE); }, firstShip},
    {"overwritten in place with garbage of the same size",
      [] {
        // Opening for both reading and writing does not truncate, so the garbage covers the old
        // bytes and the file size stays the same.
        std::fstream file(REFERENCE, std::ios::in | std::ios::out | std::ios::binary);
        std::string garbage(static_cast<std::size_t>(fs::file_size(REFERENCE)), '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
      },
      ""},
    {"put back again", [] { copyReference(REFERENCE); }, firstShip},
    {"truncated to its first page", [] { fs::resize_file(REFERENCE, 4096); }, ""},
    {"truncated to nothing", [] { fs::resize_file(REFERENCE, 0); }, ""},
  };

  // Lives through all cases and is told to open the file for each read, which makes it the
  // yardstick for the kept connection.
  Database openPerRead;
  openPerRead.setReferenceReads(Database::ReferenceReads::OpenPerRead);
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.change();
    ReadResult kept = readThrough(
      [](DataStore& store, int id, const char* table) { store.loadTable(id, table, "select from"); }, c.shipId, dir);
    ReadResult fresh = readThrough([&openPerRead](DataStore& store, int id, const char* table) {
      store.loadTableFrom(openPerRead, id, table, "select from");
    }, c.shipId, dir);

    EXPECT_EQ(kept.shipName, c.shipName);
    EXPECT_EQ(kept.shipName, fresh.shipName);
    EXPECT_EQ(kept.message, fresh.message);
    // An empty expected name marks a case that must fail. For ship 9999 that failure comes from
    // the ship alone, since the file is intact.
    EXPECT_EQ(kept.failed, c.shipName.empty());
    EXPECT_EQ(kept.failed, fresh.failed);
    EXPECT_EQ(kept.log, fresh.log) << "the same reports, codes and places";
    // A failed read must leave something in the log, and a good one nothing.
    EXPECT_EQ(kept.log.empty(), !kept.failed);
  }
}

}
