#include "support/FixtureDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;



TempDir::TempDir()
{
  std::random_device seed;
  fs::path base = fs::temp_directory_path();
  do {
    dir = base / ("kd-test-" + std::to_string(seed()));
  } while(fs::exists(dir));
  fs::create_directories(dir);
  previous = fs::current_path();
  fs::current_path(dir);
}



TempDir::~TempDir()
{
  std::error_code ignored;
  fs::current_path(previous, ignored);
  fs::remove_all(dir, ignored);
}



std::string TempDir::read(const std::string& name) const
{
  std::ifstream in(dir / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}



void execSql(const fs::path& file, const std::string& sql)
{
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}



void makeDb(const fs::path& file, const std::string& sql)
{
  std::error_code ignored;
  fs::remove(file, ignored);
  execSql(file, sql);
}



std::string referenceSchema()
{
  std::ifstream in(fs::path(KD_SOURCE_DIR) / "db" / "schema.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}



int countReports(const std::string& logText)
{
  int count = 0;
  for(size_t at = logText.find("Bug Name: "); at != std::string::npos; at = logText.find("Bug Name: ", at + 1))
    ++count;
  return count;
}
