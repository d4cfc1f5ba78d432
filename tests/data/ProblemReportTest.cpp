/*
 * Checks reportProblem by the exact text it leaves in the log and on the console, and
 * connectionErrorMessage by the text it returns with and without a connection.
 */
#include "data/ProblemReport.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>

namespace {

TEST(ProblemReport, GoesToTheLogWithItsLocationAndTheBuildStamp)
{
  // The location names the reporting file by its bare name: a __FILE__ with
  // its folder loses the folder.
  struct Case { const char* file; const char* logged; } cases[] = {
    {"SaveFile", "SaveFile"},
    {"/home/builder/kestrevaldine/src/saves/SaveFile.h", "SaveFile\\.h"},
  };
  // A new folder for each case keeps the logs apart, as the match below covers the whole log and a
  // second report would break it.
  for(const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    ConsoleCapture console;
    reportProblem("SQL Code 5", "No row(s) returned, check for problems", c.file, 88);
    EXPECT_TRUE(std::regex_match(dir.read("KD_Log.txt"),
      std::regex(std::string("Bug Name: SQL Code 5\n\n")
        + "Bug Description: No row\\(s\\) returned, check for problems\n\n"
        + "Where Bug Occurred: File: " + c.logged + "  Line: 88\n\n"
        + "Timestamp: [A-Z][a-z][a-z] [1-9][0-9]? [0-9]{4}  [0-9]{2}:[0-9]{2}:[0-9]{2}\n\n")));
    // The console gets this short line and none of the report's text.
    EXPECT_EQ(console.output(), "0\n");
  }
}

TEST(ProblemReport, TheErrorTextIsSQLitesOrSaysThereIsNoConnection)
{
  EXPECT_EQ(connectionErrorMessage(nullptr), "No database connection");
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // The failing query is run for the error it leaves on the connection, so its result is ignored.
  // The message has to be read before another call on that connection replaces it.
  sqlite3_exec(connection, "Select * From Missing", nullptr, nullptr, nullptr);
  EXPECT_EQ(connectionErrorMessage(connection), "no such table: Missing");
  sqlite3_close(connection);
}

}
