#include "support/ShippedMessage.h"

#include <sqlite3.h>



std::string shippedMessage(int number)
{
  sqlite3* db = nullptr;
  std::string text;
  sqlite3_stmt* query = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, "SELECT Text FROM Msg_Data WHERE ID = ?", -1, &query, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(query, 1, number);
    if(sqlite3_step(query) == SQLITE_ROW)
      text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return text;
}



std::vector<std::string> shippedOreNames()
{
  sqlite3* db = nullptr;
  std::vector<std::string> names;
  sqlite3_stmt* query = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
      && sqlite3_prepare_v2(db, "SELECT Name FROM Resource_Data WHERE OName <> '' ORDER BY ID", -1, &query, nullptr)
        == SQLITE_OK)
    while(sqlite3_step(query) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  sqlite3_finalize(query);
  sqlite3_close(db);
  return names;
}
