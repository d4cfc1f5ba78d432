#pragma once

// Test fixtures: a fresh temporary working folder per test, and small SQLite
// files made there from inline SQL, so each test shows only the rows it needs.

#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// A temporary folder that becomes the working directory while it lives (the
// game opens its files by relative name). The old directory is restored and
// the folder removed on destruction.
class TempDir {
public:
  TempDir();
  ~TempDir();

  const std::filesystem::path& path() const { return folder.path(); }
  // The text of a file in the folder ("" when missing).
  std::string read(const std::string& name) const;

private:
  TempFolder folder{"kd-test-"};
  std::filesystem::path previous;
};

// Creates (or replaces) an SQLite file from SQL; fails the test on an error.
void makeDb(const std::filesystem::path& file, const std::string& sql);

// The reference schema of db/schema.sql, for fixtures that add a few rows.
std::string referenceSchema();

// Runs SQL on an existing file (fails the test on an error).
void execSql(const std::filesystem::path& file, const std::string& sql);

// Number of reports in a problem log text.
int countReports(const std::string& logText);
