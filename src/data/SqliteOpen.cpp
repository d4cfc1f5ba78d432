#include "data/SqliteOpen.h"

#include <sqlite3.h>



int openSqliteFile(const char* file, sqlite3*& connection, int flags)
{
  // A later call would change nothing: asked once, before SQLite starts.
  static const bool asked = (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0), true);
  (void)asked;
  return sqlite3_open_v2(file, &connection, flags, nullptr);
}
