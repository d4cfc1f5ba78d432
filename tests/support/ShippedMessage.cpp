#include "support/ShippedMessage.h"

#include <sqlite3.h>

#include <functional>

namespace {
// Runs sql on the built reference database, with its first parameter bound
// to number when it has one, and hands each row's first column to take (as
// text). Nothing is taken when the file or the query fails.
void eachShippedText(const char* sql, int number, const std::function<void(const char*)>& take)
{
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
    if(sqlite3_bind_parameter_count(query) > 0)
      sqlite3_bind_int(query, 1, number);
    while(sqlite3_step(query) == SQLITE_ROW)
      take(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
}
}



std::string shippedMessage(int number)
{
  std::string text;
  eachShippedText("SELECT Text FROM Msg_Data WHERE ID = ?", number, [&text](const char* row) { text = row; });
  return text;
}



std::vector<std::string> shippedOreNames()
{
  std::vector<std::string> names;
  eachShippedText("SELECT Name FROM Resource_Data WHERE OName <> '' ORDER BY ID", 0,
    [&names](const char* row) { names.emplace_back(row); });
  return names;
}
