#include "data/DataStore.h"

#include "data/Database.h"
#include "data/ReferenceBatch.h"
#include "platform/FileIdentity.h"
#include "saves/SaveGather.h"
#include "saves/SaveLoader.h"
#include "saves/SaveWriter.h"
#include "support/ConsoleCapture.h"
#include "support/FileBytes.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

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

// A row read through the kept connection.
void readKept(DataStore& store, int id, const char* table)
{
  store.loadTable(id, table, "select from");
}

// A row read on a connection opened for that read alone.
void readFresh(DataStore& store, int id, const char* table)
{
  Database openPerRead;
  openPerRead.setReferenceReads(Database::ReferenceReads::OpenPerRead);
  store.loadTableFrom(openPerRead, id, table, "select from");
}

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

// The file's change counter, which SQLite reads to tell whether the pages it
// holds are still the file's.
std::string changeCounter(const fs::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::string header(28, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  return header.substr(24, 4);
}

// Writes the bytes of from over the file's own, in place: the same inode,
// and with a copy of the same size, the same size; only the times change,
// as a copy program that rewrites an open file leaves it.
void overwriteInPlace(const fs::path& from, const fs::path& to)
{
  const std::string bytes = fileBytes(from);
  EXPECT_EQ(bytes.size(), fs::file_size(to)) << "a copy of the same size";
  EXPECT_EQ(changeCounter(from), changeCounter(to)) << "and the same change counter";
  FileIdentity before;
  EXPECT_TRUE(readFileIdentity(to.c_str(), before));
  // The clock the file times come from ticks in steps of a few milliseconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::fstream file(to, std::ios::in | std::ios::out | std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  FileIdentity after;
  EXPECT_TRUE(readFileIdentity(to.c_str(), after));
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(after.size, before.size);
}

std::string shipName(DataStore& store, int id = 1)
{
  store.loadTable(id, "Ship_Data", "select from");
  return store.getShipName();
}

// A working folder holding a copy of the built reference database, whose
// first ship one store has read.
class ReferenceReads : public testing::Test {
protected:
  void SetUp() override
  {
    copyReference(REFERENCE);
    firstShip = shipName(store);
    ASSERT_NE(firstShip, "");
  }

  TempDir dir;
  ConsoleCapture console;
  DataStore store;
  std::string firstShip;
};

TEST_F(ReferenceReads, TheKeptConnectionReadsTheFileAsAFreshOpenWould)
{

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
        copyReference("other.sqlite", "UPDATE Ship_Data SET Name = 'Replacement' WHERE ID = 1;");
        fs::rename("other.sqlite", REFERENCE);
      },
      "Replacement"},
    {"deleted", [] { fs::remove(REFERENCE); }, ""},
    {"put back", [] { copyReference(REFERENCE); }, firstShip},
    {"overwritten in place with garbage of the same size",
      [] {
        std::fstream file(REFERENCE, std::ios::in | std::ios::out | std::ios::binary);
        std::string garbage(static_cast<std::size_t>(fs::file_size(REFERENCE)), '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
      },
      ""},
    {"put back again", [] { copyReference(REFERENCE); }, firstShip},
    {"truncated to its first page", [] { fs::resize_file(REFERENCE, 4096); }, ""},
    {"truncated to nothing", [] { fs::resize_file(REFERENCE, 0); }, ""},
    {"replaced by a copy with a one-row update",
      [] {
        copyReference("first.sqlite", "UPDATE Ship_Data SET Name = 'Refit A' WHERE ID = 1;");
        fs::copy_file("first.sqlite", "other.sqlite");
        fs::rename("other.sqlite", REFERENCE);
      },
      "Refit A"},
    // Both copies are one update past the same file: the same size and the
    // same change counter, so only the file's times tell them apart.
    {"overwritten in place by a copy with another one-row update",
      [] {
        copyReference("second.sqlite", "UPDATE Ship_Data SET Name = 'Refit B' WHERE ID = 1;");
        overwriteInPlace("second.sqlite", REFERENCE);
      },
      "Refit B"},
    {"overwritten in place again, its modification time put back: only the change time moves",
      [] {
        const fs::file_time_type modified = fs::last_write_time(REFERENCE);
        overwriteInPlace("first.sqlite", REFERENCE);
        fs::last_write_time(REFERENCE, modified);
      },
      "Refit A"},
  };

  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.change();
    ReadResult kept = readThrough(readKept, c.shipId, dir);
    ReadResult fresh = readThrough(readFresh, c.shipId, dir);

    EXPECT_EQ(kept.shipName, c.shipName);
    EXPECT_EQ(kept.shipName, fresh.shipName);
    EXPECT_EQ(kept.message, fresh.message);
    EXPECT_EQ(kept.failed, c.shipName.empty());
    EXPECT_EQ(kept.failed, fresh.failed);
    EXPECT_EQ(kept.log, fresh.log) << "the same reports, codes and places";
    EXPECT_EQ(kept.log.empty(), !kept.failed);
  }
}



// Another program's connection to the reference file, writing without
// waiting: SQLITE_BUSY tells that a reader holds the file's lock.
class Writer {
public:
  Writer() { sqlite3_open_v2(REFERENCE, &connection, SQLITE_OPEN_READWRITE, nullptr); }
  ~Writer() { sqlite3_close(connection); }
  int rename(const char* name)
  {
    std::string sql = std::string("UPDATE Ship_Data SET Name = '") + name + "' WHERE ID = 1;";
    return sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
  }

private:
  sqlite3* connection = nullptr;
};

TEST_F(ReferenceReads, AWriteDuringABatchWaitsAndTheNextBatchReadsIt)
{
  Writer writer;
  {
    ReferenceBatch batch;
    EXPECT_EQ(shipName(store), firstShip);
    {
      ReferenceBatch inner;
      EXPECT_EQ(shipName(store), firstShip);
    }
    EXPECT_EQ(writer.rename("Refitted"), SQLITE_BUSY) << "the batch holds its lock until its outermost guard ends";
    EXPECT_EQ(shipName(store), firstShip);
  }
  EXPECT_EQ(writer.rename("Refitted"), SQLITE_OK) << "the batch's end lets the write through";
  {
    ReferenceBatch batch;
    EXPECT_EQ(shipName(store), "Refitted");
  }
  EXPECT_EQ(writer.rename("Refitted again"), SQLITE_OK);
  EXPECT_EQ(shipName(store), "Refitted again") << "a read outside a batch sees the file as it is";
  EXPECT_EQ(dir.read("KD_Log.txt"), "");
}

TEST_F(ReferenceReads, ABatchReadsWhatAFreshOpenReadsAndGoesOnAfterAFailure)
{
  // Each change is made before a batch begins, in this order.
  struct Case {
    const char* why;
    std::function<void()> change;
    std::string shipName;  // "" for a failed read
    int shipId = 1;
  } cases[] = {
    {"unchanged, asked for a ship it lacks", [] {}, "", 9999},
    {"changed in place by another connection", [] { Writer().rename("Refitted"); }, "Refitted"},
    {"overwritten in place with garbage",
      [] { std::ofstream(REFERENCE, std::ios::binary) << std::string(8192, '\x5a'); }, ""},
    {"put back", [] { copyReference(REFERENCE); }, firstShip},
    {"deleted", [] { fs::remove(REFERENCE); }, ""},
    {"put back again", [] { copyReference(REFERENCE); }, firstShip},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.change();
    ReadResult fresh = readThrough(readFresh, c.shipId, dir);
    ReferenceBatch batch;
    ReadResult batched = readThrough(readKept, c.shipId, dir);

    EXPECT_EQ(batched.shipName, c.shipName);
    EXPECT_EQ(batched.shipName, fresh.shipName);
    EXPECT_EQ(batched.message, fresh.message);
    EXPECT_EQ(batched.failed, fresh.failed);
    EXPECT_EQ(batched.log, fresh.log) << "the same reports, codes and places";
    if(!batched.message.empty()) {
      EXPECT_EQ(Writer().rename("Waiting"), SQLITE_BUSY) << "the reads after a failure share a transaction again";
    }
  }
}

TEST_F(ReferenceReads, AFileReplacedDuringABatchIsReadFromTheNextBatchOn)
{
  {
    ReferenceBatch batch;
    EXPECT_EQ(shipName(store), firstShip);
    copyReference("other.sqlite", "UPDATE Ship_Data SET Name = 'Replacement' WHERE ID = 1;");
    fs::rename("other.sqlite", REFERENCE);
    EXPECT_EQ(shipName(store), firstShip) << "a batch reads the file it began on to its end";
  }
  {
    ReferenceBatch batch;
    EXPECT_EQ(shipName(store), "Replacement");
  }
  EXPECT_EQ(dir.read("KD_Log.txt"), "");
}

TEST_F(ReferenceReads, EveryRunOfReadsEndsItsBatch)
{
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdSave.sqlite", "kdSave.sqlite");
  LoadedGame game;
  game.world.planetNames = {"Alpha", "Beta"};
  struct Case {
    const char* why;
    std::function<void()> run;
  } cases[] = {
    {"a new game's universe", [&game] { game.world.generatePlanets(); }},
    {"the planet list",
      [&game] {
        game.world.createPlanetSlots();
        game.world.fillPlanetSlots();
      }},
    {"a load",
      [&game] {
        game.player.name = "Tester";
        game.player.loadFromShipData(1);
        ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world)));
        LoadedGame loaded;
        EXPECT_TRUE(loadSaveInto(loaded));
      }},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.run();
    shipName(store);
    EXPECT_EQ(Writer().rename("Refitted"), SQLITE_OK) << "no lock is left behind for the next answer";
  }
  ASSERT_EQ(game.world.planets.size(), 2u);
}

}
