// The connection of a Database: opening and closing a file, the counts and
// deletes, finalizing, and the problem reports every part writes.

#include "data/Database.h"

#include "data/ProblemReport.h"
#include "data/SqliteOpen.h"

#include <sqlite3.h>

namespace {
const char SAVE_FILE[] = "kdSave.sqlite";
}



Database::~Database()
{
  // While statements are kept, `statement` is borrowed from keptStatements, and finalizing it here
  // as well as below would free it twice.
  if(!keepingStatements)
    sqlite3_finalize(statement);
  sqlite3_finalize(countStatement);
  finalizeKeptStatements();
  // Like sqlite3_finalize, this accepts null, so an object that never opened a file needs no
  // special case.
  sqlite3_close_v2(connection);
}



void Database::openReferenceDatabase(bool& failed)
{
  // The game reads from one thread: the connection needs no mutex of its own.
  open(REFERENCE_FILE, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, failed);
}



void Database::openSaveDatabase(bool& failed)
{
  // Without SQLITE_OPEN_CREATE a missing save file is a failure, not a new empty database.
  open(SAVE_FILE, SQLITE_OPEN_READWRITE, failed);
}



void Database::open(const char* file, int flags, bool& failed)
{
  // An open replaces the connection, so the old one is closed first rather
  // than leaked; a failed open leaves no connection behind.
  dropKeptConnection();
  if(connection)
    close(failed);
  if(openSqliteFile(file, connection, flags) != SQLITE_OK) {
    failed = true;
    report("SQL Code 1", errorMessage(), __FILE__, __LINE__);
    sqlite3_close(connection);
    connection = nullptr;
  }
}



void Database::close(bool& failed)
{
  if(!connection)
    return;
  finalizeKeptStatements();
  connectionKept = false;
  inReadTransaction = false;
  if(sqlite3_close(connection) != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
    return;
  }
  connection = nullptr;
}



int Database::countRows(bool& failed, const std::string& tableName)
{
  countQuery = "Select Count(*) From " + tableName;
  if(sqlite3_prepare_v2(connection, countQuery.c_str(), -1, &countStatement, nullptr) != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
    finalizeStatement(countStatement, failed);
    return 0;
  }
  int count = 0;
  if(sqlite3_step(countStatement) == SQLITE_ROW)
    count = sqlite3_column_int(countStatement, 0);
  else {
    failed = true;
    report("SQL Code 5", "No row(s) returned, check for problems", __FILE__, __LINE__);
  }
  finalizeStatement(countStatement, failed);
  return count;
}



void Database::deleteAllRows(bool& failed, const std::string& tableName)
{
  countQuery = "Delete From " + tableName;
  if(sqlite3_prepare_v2(connection, countQuery.c_str(), -1, &countStatement, nullptr) == SQLITE_OK)
    sqlite3_step(countStatement);
  else {
    failed = true;
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
  }
  finalizeStatement(countStatement, failed);
}



void Database::finalizeStatement(sqlite3_stmt*& stmt, bool& failed)
{
  if(!stmt)
    return;
  int result = sqlite3_finalize(stmt);
  // Takes the pointer by reference and clears it, so a second call, or the destructor, finds null
  // and does nothing.
  stmt = nullptr;
  reportEndOfStatement(result, failed);
}



void Database::reportEndOfStatement(int result, bool& failed)
{
  // Both give the result of the statement's last step when that failed.
  if(result != SQLITE_OK) {
    failed = true;
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
  }
}



void Database::report(const std::string& code, const std::string& description, const char* file, int line)
{
  // A read on the kept connection reports nothing: a failure there is read
  // again on a fresh connection, whose reports are the read's.
  if(quiet)
    return;
  reportProblem(code, description, file, line);
}



std::string Database::errorMessage() const
{
  return connectionErrorMessage(connection);
}



std::string referenceDatabaseProblem()
{
  sqlite3* db = nullptr;
  std::string problem;
  if(openSqliteFile(Database::REFERENCE_FILE, db, SQLITE_OPEN_READONLY) != SQLITE_OK)
    problem = db ? sqlite3_errmsg(db) : "cannot open";
  else {
    sqlite3_stmt* probe = nullptr;
    if(sqlite3_prepare_v2(db, "Select Count(*) From Msg_Data", -1, &probe, nullptr) != SQLITE_OK
        || sqlite3_step(probe) != SQLITE_ROW)
      problem = sqlite3_errmsg(db);
    sqlite3_finalize(probe);
  }
  sqlite3_close(db);
  return problem;
}
