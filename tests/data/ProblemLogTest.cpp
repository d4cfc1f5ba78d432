/*
 * Checks the text logBug writes to the problem log, the line it prints on the console, and the
 * last report it holds for the getters. The tests differ in what stands at the log's path
 * beforehand: nothing, earlier reports, an empty file or a directory.
 */
#include "data/ProblemLog.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Four lines of text, each followed by a blank one, make the eight lines of a report. Later
// reports contain the same block, so it is reused there.
const char FIRST_REPORT[] =
  "Bug Name: SQL Code 3\n\nBug Description: no such table: Ship_Data\n\n"
  "Where Bug Occurred: File: Database.cpp  Line: 42\n\nTimestamp: Dec 21 2026  10:00:00\n\n";

// The path is relative, so a TempDir must exist before this is called.
void reportOnce(const std::string& description = "no such table: Ship_Data")
{
  logBug("SQL Code 3", description, "File: Database.cpp  Line: 42", "Dec 21 2026  10:00:00", "./KD_Log.txt");
}

TEST(ProblemLog, TheFirstReportCreatesTheLogWithEightLines)
{
  TempDir dir;
  ConsoleCapture console;
  reportOnce();
  EXPECT_EQ(dir.read("KD_Log.txt"), FIRST_REPORT);
  EXPECT_EQ(console.output(), "0\n");
  EXPECT_EQ(getBugName(), "SQL Code 3");
  EXPECT_EQ(getBugDescription(), "no such table: Ship_Data");
  EXPECT_EQ(getBugLocation(), "File: Database.cpp  Line: 42");
  EXPECT_EQ(getBugTimestamp(), "Dec 21 2026  10:00:00");
}

TEST(ProblemLog, LaterReportsAreAppendedWithASeparatorAndARequest)
{
  TempDir dir;
  ConsoleCapture console;
  // The variable is set before both reports, yet only the second ends with the request, because
  // the first one creates the log. The console shows 0 for the report that found no log and 1 for
  // the next.
  setenv("KD_BUG_TRACKER", "https://example.org/bugs", 1);
  reportOnce();
  reportOnce();
  unsetenv("KD_BUG_TRACKER");
  EXPECT_EQ(dir.read("KD_Log.txt"), std::string(FIRST_REPORT) + "/\n/\n\n" + FIRST_REPORT
    + "Please report this bug at: https://example.org/bugs!\n\n");
  EXPECT_EQ(console.output(), "0\n1\n");
}

TEST(ProblemLog, AnEmptyDescriptionStillWritesItsLine)
{
  TempDir dir;
  ConsoleCapture console;
  reportOnce("");
  EXPECT_NE(dir.read("KD_Log.txt").find("Bug Description: \n\n"), std::string::npos);
}

TEST(ProblemLog, NeverShrinksTheLog)
{
  // The log used to be opened for writing when it could not be read, which
  // emptied it; now it is only ever appended to.
  TempDir dir;
  ConsoleCapture console;
  {
    // The inner block closes the stream, so the old text is on disk before the report is appended.
    std::ofstream old("KD_Log.txt");
    old << "older reports\n";
  }
  reportOnce();
  std::string log = dir.read("KD_Log.txt");
  // With a start position of 0, rfind can match only at the very beginning, so this means that the
  // log starts with the old text and the separator.
  EXPECT_EQ(log.rfind("older reports\n/\n/\n\n", 0), 0u);
  EXPECT_EQ(countReports(log), 1);
}

// An empty file counts as no log: the console shows 0 and no separator is written.
TEST(ProblemLog, AnEmptyLogGetsAFirstReport)
{
  TempDir dir;
  ConsoleCapture console;
  std::ofstream("KD_Log.txt").close();
  reportOnce();
  EXPECT_EQ(dir.read("KD_Log.txt"), FIRST_REPORT);
  EXPECT_EQ(console.output(), "0\n");
}

TEST(ProblemLog, AnUnwritableLogLosesTheReportQuietly)
{
  TempDir dir;
  ConsoleCapture console;
  // A directory with the log's name cannot be opened for writing, whatever rights the user has.
  std::filesystem::create_directory("KD_Log.txt");
  reportOnce();
  EXPECT_EQ(console.output(), "0\n") << "only the line of every report, no message about the log";
  EXPECT_TRUE(std::filesystem::is_directory("KD_Log.txt")) << "what stands in the log's place is left alone";
  EXPECT_TRUE(std::filesystem::is_empty("KD_Log.txt"));
  EXPECT_EQ(getBugName(), "SQL Code 3") << "the report is still held";
}

TEST(ProblemLog, TellsWhetherAFileCanBeRead)
{
  TempDir dir;
  EXPECT_FALSE(fileExists("KD_Log.txt"));
  std::ofstream("KD_Log.txt") << "x";
  EXPECT_TRUE(fileExists("KD_Log.txt"));
}

}
