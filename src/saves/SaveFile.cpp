/*
 * Wraps one SQLite connection to the save file and turns failures into a reported problem and a
 * false return. Queries run through prepare, a single step and finish, which finalizes the
 * statement whether or not the step succeeded. They use the connection without testing it, so open
 * must have succeeded first.
 */
#include "saves/SaveFile.h"

#include "data/ProblemReport.h"
#include "data/SqliteOpen.h"



SaveFile::~SaveFile()
{
  // Closing with a transaction still open rolls it back.
  sqlite3_close_v2(connection);
}



bool SaveFile::open()
{
  if(connection)
    close();
  if(openSqliteFile(path.c_str(), connection, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
    report("SQL Code 1", errorMessage(), __FILE__, __LINE__);
    // A failed open can still leave a handle. It carries the error text, so it is closed only
    // after the report.
    sqlite3_close(connection);
    connection = nullptr;
    return false;
  }
  return true;
}



bool SaveFile::close()
{
  if(!connection)
    return true;
  // SQLite refuses this close while a statement is unfinalized; the connection is then kept, so
  // closing can be tried again.
  if(sqlite3_close(connection) != SQLITE_OK) {
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
    return false;
  }
  connection = nullptr;
  return true;
}



bool SaveFile::exec(const std::string& sql)
{
  if(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    report("SQL Code 3", sql + ": " + errorMessage(), __FILE__, __LINE__);
    return false;
  }
  return true;
}



bool SaveFile::deleteAllRows(const char* table)
{
  sqlite3_stmt* statement = nullptr;
  // A table name cannot be a bound parameter, so it is joined into the SQL text.
  if(!prepare(std::string("Delete From ") + table, statement, __FILE__, __LINE__))
    return false;
  bool deleted = sqlite3_step(statement) == SQLITE_DONE;
  if(!deleted)
    report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
  return finish(statement, deleted, __FILE__, __LINE__);
}



bool SaveFile::countRows(const char* table, int& count)
{
  sqlite3_stmt* statement = nullptr;
  if(!prepare(std::string("Select Count(*) From ") + table, statement, __FILE__, __LINE__))
    return false;
  return takeCount(statement, count, __FILE__, __LINE__);
}



bool SaveFile::takeCount(sqlite3_stmt* statement, int& count, const char* file, int line)
{
  // A count query yields one row, so one step is enough. On any other result count keeps its old
  // value.
  const int step = sqlite3_step(statement);
  if(step == SQLITE_ROW)
    count = sqlite3_column_int(statement, 0);
  else if(step == SQLITE_DONE)
    report("SQL Code 5", "No row(s) returned, check for problems", file, line);
  else
    report("SQL Code 3", errorMessage(), file, line);
  return finish(statement, step == SQLITE_ROW, file, line);
}



bool SaveFile::isIntact()
{
  sqlite3_stmt* statement = nullptr;
  if(!prepare("PRAGMA quick_check", statement, __FILE__, __LINE__))
    return false;
  // A sound file answers with the single row "ok", a damaged one with descriptions of its faults,
  // so the first row decides.
  bool intact = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)
    && std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
  if(!intact)
    report("SQL Code 3", "The save file is damaged: " + errorMessage(), __FILE__, __LINE__);
  return finish(statement, intact, __FILE__, __LINE__);
}



void SaveFile::report(const std::string& code, const std::string& description, const char* file, int line)
{
  reportProblem(code, description, file, line);
}



std::string SaveFile::errorMessage() const
{
  return connectionErrorMessage(connection);
}



bool SaveFile::prepare(const std::string& sql, sqlite3_stmt*& statement, const char* file, int line, const char* code)
{
  if(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    report(code, errorMessage(), file, line);
    sqlite3_finalize(statement);
    statement = nullptr;
    return false;
  }
  return true;
}



bool SaveFile::finish(sqlite3_stmt* statement, bool done, const char* file, int line)
{
  // The callers here have already reported the failed step. Finalizing would return that step's
  // error again, so its result is ignored.
  if(!done) {
    sqlite3_finalize(statement);
    return false;
  }
  if(sqlite3_finalize(statement) != SQLITE_OK) {
    report("SQL Code 3", errorMessage(), file, line);
    return false;
  }
  return true;
}



std::string swapFirst(std::string text, char from, char to)
{
  // At most one character changes: swapping '.' for ',' in "1.2.3" gives "1,2.3".
  std::size_t at = text.find(from);
  if(at != std::string::npos)
    text[at] = to;
  return text;
}
