#pragma once

// Database: the class that talks to SQLite for the reference reads and the
// main menu's test for a save (the saved game itself is written and read by
// SaveFile, src/saves). One instance holds one connection and its
// statements; the game keeps three (see Globals.h).
//
// No operation throws. Each takes the caller's failure flag and sets it when
// any of its steps failed; no operation ever clears it, so a caller starts it
// false and one flag can follow a whole open-read-close sequence. Every
// failing step writes one report to the problem log.
//
// The reference database is opened read-only and the save file without
// creating it, so a missing file is an error and never a new empty file.

#include "data/ReferenceRows.h"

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

  // Opens "kdDatabase.sqlite" in the working directory, read-only.
  void openReferenceDatabase(bool& failed);
  // Opens "kdSave.sqlite" in the working directory for reading and writing;
  // never creates it.
  void openSaveDatabase(bool& failed);
  void close(bool& failed);
  bool isOpen() const { return connection != nullptr; }

  void setTableName(const std::string& name) { tableName = name; }
  // Builds query: "Select * From T Where ID = id" for id > 0, the whole table
  // for id 0. Any other kind than "select from", or a negative id, leaves
  // no query at all, so the next read finds no row.
  void buildSelectQuery(int id, const std::string& kind);

  // Rows in the table, or 0 with the flag set when it cannot be counted.
  int countRows(bool& failed, const std::string& table);
  void deleteAllRows(bool& failed, const std::string& table);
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

  const std::string& getQuery() const { return query; }

  // Writes one problem report for this connection: code, description and the
  // reporting line of this file.
  void report(const std::string& code, const std::string& description, int line);
  // SQLite's message for the connection (or a fixed text without one).
  std::string errorMessage() const;

private:
  template <class Row>
  static void take(std::vector<Row>& from, std::vector<Row>& to)
  {
    for(auto& row : from)
      to.push_back(std::move(row));
    from.clear();
  }

  // The one-row reader shared by every table: prepare, step once, read the
  // layout's columns of the first row, finalize.
  template <class Row, std::size_t N>
  void readFirstRow(bool& failed, std::vector<Row>& rows, const Column<Row> (&layout)[N]);
  void readFirstText(bool& failed, std::vector<std::string>& rows, bool isMessage);

  void open(const char* file, int flags, bool& failed);
  // Prepares query into statement; false (with a report) when there is no
  // query or it does not prepare.
  bool prepareQuery(bool& failed);

private:
  sqlite3* connection = nullptr;
  sqlite3_stmt* statement = nullptr;
  sqlite3_stmt* countStatement = nullptr;
  std::string query;
  std::string countQuery;
  std::string tableName;
  int lastStepResult = 0;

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
