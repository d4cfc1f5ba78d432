/*
 * Gives a test its own working folder and fills it with SQLite files. TempDir changes the current
 * directory of the whole process, so relative file names land in that folder until it is
 * destroyed. makeDb deletes an old file and lets execSql create the new one from SQL, often
 * referenceSchema plus a few rows.
 */
#include "support/FixtureDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;



TempDir::TempDir()
{
  if(folder.path().empty())
    throw std::runtime_error("no temporary folder for the test");
  previous = fs::current_path();
  fs::current_path(folder.path());
}



TempDir::~TempDir()
{
  // The folder itself goes with its member, once the old directory is back.
  std::error_code ignored;
  // The error code form does not throw; an exception leaving a destructor would end the program.
  fs::current_path(previous, ignored);
}



std::string TempDir::read(const std::string& name) const
{
  std::ifstream in(folder.path() / name, std::ios::binary);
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
  // ASSERT_EQ returns from the function on failure, so the message is copied and the handle closed
  // before rc is checked.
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
