#pragma once

// Database: the class that talks to SQLite for the reference reads and the
// main menu's test for a save (the saved game itself is written and read by
// SaveFile, src/saves). One instance holds one connection and its
// statements; the game keeps three (see game/Globals.cpp).
//
// No operation throws. Each takes the caller's failure flag and sets it when
// any of its steps failed; no operation ever clears it, so a caller starts it
// false and one flag can follow a whole open-read-close sequence. Every
// failing step writes one report to the problem log.
//
// The reference database is opened read-only and the save file without
// creating it, so a missing file is an error and never a new empty file.
//
// The class is written in one file per job: the connection, its counts and
// reports (Database.cpp); the readers (ReferenceReaders.cpp, with the column
// layouts in ReferenceLayouts.h); the kept reader (KeptConnection.cpp); the
// open-per-read reader (OpenPerRead.cpp); the batches (ReferenceBatch.cpp).

#include "data/ReferenceRows.h"
#include "data/ReferenceTable.h"
#include "platform/FileIdentity.h"

#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
template <class Row> struct Column;

class Database {
public:
  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // The reference file, in the working directory.
  static constexpr char REFERENCE_FILE[] = "kdDatabase.sqlite";

  // Opens the reference file, read-only.
  void openReferenceDatabase(bool& failed);
  // Opens "kdSave.sqlite" in the working directory for reading and writing;
  // never creates it.
  void openSaveDatabase(bool& failed);
  void close(bool& failed);
  bool isOpen() const { return connection != nullptr; }

  // How readReference reaches the reference file: through one connection
  // kept open from read to read, whose reads inside a ReferenceBatch share
  // one read transaction (the game's way); through the kept connection
  // alone, every read on its own; or by opening and closing the file for
  // every read (the plain way, the measure of the others).
  enum class ReferenceReads { Batched, KeptConnection, OpenPerRead };
  void setReferenceReads(ReferenceReads how);

  // Runs one reference read (read(bool& failed): set the table, build the
  // query, run a reader and its copier). Outside a batch it gives what
  // opening the reference file for this read alone, reading and closing it
  // again would give: the same rows, the same flag and the same reports.
  // Inside a ReferenceBatch it reads the file as it was when the batch's
  // transaction began, so a file replaced since is read from the next batch
  // on. A kept connection serves the read only while the file shows the
  // identity it had when it was opened (inside a batch: when the batch's
  // transaction began), with one statement per table kept prepared and reset
  // after each read; any failure on it is read again on a fresh connection,
  // which alone reports.
  template <class Read>
  void readReference(bool& failed, Read&& read);

  void setTable(ReferenceTable which) { table = which; }
  // Sets the query: "Select * From T Where ID = id" for id > 0, the whole
  // table for id 0. Any other kind than "select from", or a negative id,
  // leaves no query at all, so the next read finds no row. No text is built
  // here: a kept statement needs none.
  void buildSelectQuery(int id, const std::string& kind);

  // Rows in the table, or 0 with the flag set when it cannot be counted.
  int countRows(bool& failed, const std::string& tableName);
  void deleteAllRows(bool& failed, const std::string& tableName);
  // Finalizes a statement; a null statement succeeds and does nothing.
  void finalizeStatement(sqlite3_stmt*& stmt, bool& failed);

  // One-row readers: each reads the first row of query into its list.
  void readShipData(bool& failed);
  void readWeaponData(bool& failed);
  void readMissionData(bool& failed);
  void readMsgData(bool& failed);
  void readRankData(bool& failed);
  void readRaceData(bool& failed);
  void readDispoData(bool& failed);
  void readNameDB(bool& failed);
  void readEquipmentData(bool& failed);
  void readResource(bool& failed);
  void readOre(bool& failed);
  // The all-rows reader: every Planet_Names row, in ID order.
  void readPlanetNames(bool& failed);

  // Copiers: move the rows a reader found into the caller's list (appended)
  // and leave the reader's list empty.
  void takeShipData(std::vector<ShipDataRow>& to) { take(shipRows, to); }
  void takeWeaponData(std::vector<WeaponDataRow>& to) { take(weaponRows, to); }
  void takeMissionData(std::vector<MissionDataRow>& to) { take(missionRows, to); }
  void takeMsgData(std::vector<std::string>& to) { take(msgRows, to); }
  void takeRankData(std::vector<std::string>& to) { take(rankRows, to); }
  void takeRaceData(std::vector<std::string>& to) { take(raceRows, to); }
  void takeDispoData(std::vector<std::string>& to) { take(dispoRows, to); }
  void takePlanetNames(std::vector<NameValueRow>& to) { take(planetNameRows, to); }
  void takeEquipmentData(std::vector<EquipmentDataRow>& to) { take(equipmentRows, to); }
  void takeNameDB(std::vector<std::string>& to) { take(nameRows, to); }
  void takeResource(std::vector<ResourceRow>& to) { take(resourceRows, to); }
  void takeOre(std::vector<OreRow>& to) { take(oreRows, to); }

  // The text of the query ("" for none).
  std::string getQuery() const;

  // Writes one problem report for this connection: code, description and the
  // place of the statement that reports, its __FILE__ and __LINE__.
  void report(const std::string& code, const std::string& description, const char* file, int line);
  // SQLite's message for the connection (or a fixed text without one).
  std::string errorMessage() const;

private:
  // The connection (Database.cpp).
  void open(const char* file, int flags, bool& failed);
  void reportEndOfStatement(int result, bool& failed);

  // The readers (ReferenceReaders.cpp). The one-row reader shared by every
  // table: prepare, step once, read the layout's columns of the first row,
  // finalize.
  template <class Row, std::size_t N>
  void readFirstRow(bool& failed, std::vector<Row>& rows, const Column<Row> (&layout)[N]);
  void readFirstText(bool& failed, std::vector<std::string>& rows, bool isMessage);
  // Prepares query into statement (on the kept connection: takes the kept
  // statement of its table with the number bound); false (with a report)
  // when there is no query or it does not prepare.
  bool prepareQuery(bool& failed);
  // The query's text; with "?" for the number when forKeptStatement.
  std::string queryText(bool forKeptStatement) const;
  // Finalizes statement, or on the kept connection resets it for the next
  // read; reports a failure of the last step as finalizing would.
  void endQuery(bool& failed);

  template <class Row>
  static void take(std::vector<Row>& from, std::vector<Row>& to)
  {
    for(auto& row : from)
      to.push_back(std::move(row));
    from.clear();
  }

  // The steps of readReference around the read itself. startKeptRead tells
  // whether the kept connection may serve the read (joining the batch's
  // transaction first when one is wanted); startFreshRead opens the file as
  // for this read alone and gives the file's identity taken before the open
  // (none when it could not be read), and endFreshRead keeps the connection
  // with that identity or closes it.
  // The kept reader (KeptConnection.cpp):
  bool startKeptRead();
  void endKeptRead() { keepingStatements = false; }
  int takeKeptStatement();
  // Finalizes the kept statements and closes the kept connection, quietly:
  // a connection opened for one read would already be closed.
  void dropKeptConnection();
  void finalizeKeptStatements();
  // The open-per-read reader (OpenPerRead.cpp):
  std::optional<FileIdentity> startFreshRead(bool& failed);
  void endFreshRead(bool& failed, const std::optional<FileIdentity>& identity);

  // The batches (ReferenceBatch.cpp); a ReferenceBatch begins and ends them.
  friend class ReferenceBatch;
  void beginBatch() { ++batchDepth; }
  void endBatch();
  // Begins the batch's read transaction on the connection that is or will be
  // kept, when a batch is running and none has begun; without one the reads
  // go on one by one.
  void joinBatch();

private:
  sqlite3* connection = nullptr;
  sqlite3_stmt* statement = nullptr;
  sqlite3_stmt* countStatement = nullptr;
  std::string countQuery;

  // The query, in parts: the table, which rows (none, one ID or the whole
  // table) and the ID.
  enum class QueryRows { None, ById, WholeTable };
  static constexpr int QUERY_ROWS_COUNT = static_cast<int>(QueryRows::WholeTable) + 1;
  ReferenceTable table = ReferenceTable::ShipData;
  QueryRows queryRows = QueryRows::None;
  int queryNumber = 0;

  // The kept connection: its statements per table and rows, and the identity
  // of the file when it was opened.
  ReferenceReads referenceReads = ReferenceReads::Batched;
  bool keepingStatements = false;
  bool connectionKept = false;
  bool quiet = false;
  // Indexed by table and by which rows (None never has one).
  sqlite3_stmt* keptStatements[REFERENCE_TABLE_COUNT][QUERY_ROWS_COUNT] = {};
  FileIdentity keptIdentity;
  // How many batches are running, and whether their read transaction has
  // begun on the kept connection.
  int batchDepth = 0;
  bool inReadTransaction = false;

  std::vector<ShipDataRow> shipRows;
  std::vector<WeaponDataRow> weaponRows;
  std::vector<MissionDataRow> missionRows;
  std::vector<std::string> msgRows;
  std::vector<std::string> rankRows;
  std::vector<std::string> raceRows;
  std::vector<std::string> dispoRows;
  std::vector<NameValueRow> planetNameRows;
  std::vector<EquipmentDataRow> equipmentRows;
  std::vector<std::string> nameRows;
  std::vector<ResourceRow> resourceRows;
  std::vector<OreRow> oreRows;
};

// Why the reference database in the working directory cannot be read (it is
// missing, unreadable or not a reference database), or "" when it can.
std::string referenceDatabaseProblem();

extern Database gDatabase;                // reference reads, load and save



// Inlined so that a read calls its reader directly, with nothing between.
template <class Read>
void Database::readReference(bool& failed, Read&& read)
{
  if(startKeptRead()) {
    bool keptFailed = false;
    quiet = true;
    read(keptFailed);
    quiet = false;
    endKeptRead();
    if(!keptFailed)
      return;
  }
  bool readFailed = false;
  std::optional<FileIdentity> identity = startFreshRead(readFailed);
  read(readFailed);
  endFreshRead(readFailed, identity);
  failed = failed || readFailed;
}
