/*
 * Opens a save read-only, lists its tables by name and appends the rows of each to one text, with
 * the table name in front. The first error ends the reading and is kept in the dump along with the
 * text gathered so far.
 */
#include "autoplay/SaveDump.h"

#include <sqlite3.h>

#include <vector>

namespace {
// The rows of one query, each as "prefix|value|value...".
bool collect(sqlite3* db, const std::string& sql, const std::string& prefix, std::vector<std::string>& rows,
  std::string& error)
{
  sqlite3_stmt* query = nullptr;
  // A failed prepare leaves query null, so there is nothing to finalize on this path.
  if(sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int step = SQLITE_ROW;
  while((step = sqlite3_step(query)) == SQLITE_ROW) {
    std::string row = prefix;
    for(int column = 0; column < sqlite3_column_count(query); ++column) {
      const unsigned char* value = sqlite3_column_text(query, column);
      // An SQL NULL comes back as a null pointer and is written as NULL. With an empty prefix the
      // first value gets no bar, so the query for table names yields the bare names.
      row += std::string(row.empty() ? "" : "|") + (value ? reinterpret_cast<const char*>(value) : "NULL");
    }
    rows.push_back(row);
  }
  // The message is read before finalizing, while it still belongs to the failed step.
  if(step != SQLITE_DONE)
    error = sqlite3_errmsg(db);
  sqlite3_finalize(query);
  // True only if error was also empty on entry, so an earlier failure passed in still counts.
  return error.empty();
}
}



SaveDump dumpSave(const std::filesystem::path& file)
{
  SaveDump dump;
  sqlite3* db = nullptr;
  if(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    dump.error = sqlite3_errmsg(db);
    // A failed open can still leave a handle that must be closed, after its message has been
    // copied.
    sqlite3_close(db);
    return dump;
  }
  std::vector<std::string> tables;
  // The result needs no check: on failure either tables is empty or the first collect() below
  // returns false.
  collect(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", "", tables, dump.error);
  for(const std::string& table : tables) {
    std::vector<std::string> rows;
    if(!collect(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid", table, rows, dump.error))
      break;
    if(table == "Player_Data")
      dump.playerRows = static_cast<int>(rows.size());
    for(const std::string& row : rows)
      dump.text += row + "\n";
  }
  sqlite3_close(db);
  return dump;
}
