// makedb: builds an SQLite file from SQL scripts, so the shipped databases are
// made from readable text at build time and need no sqlite3 program.
//
//   kd_makedb OUTPUT.sqlite SCRIPT.sql [SCRIPT.sql ...]
//
// The output is replaced; each script runs in one transaction and the first
// error stops the build with the script's name and SQLite's message.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
  if(argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.sqlite SCRIPT.sql...\n", argv[0]);
    return 2;
  }
  const std::string output = argv[1];
  std::remove(output.c_str());
  sqlite3* db = nullptr;
  if(sqlite3_open(output.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", output.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  for(int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if(!in) {
      std::fprintf(stderr, "%s: cannot read\n", argv[i]);
      sqlite3_close(db);
      std::remove(output.c_str());
      return 1;
    }
    std::stringstream text;
    text << "BEGIN;\n" << in.rdbuf() << "\nCOMMIT;\n";
    char* error = nullptr;
    if(sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error ? error : "error");
      sqlite3_free(error);
      sqlite3_close(db);
      std::remove(output.c_str());
      return 1;
    }
  }
  sqlite3_close(db);
  return 0;
}
