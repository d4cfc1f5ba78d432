#pragma once

// The problem log "./KD_Log.txt": database failures are written here (through
// ProblemReport.h) and the game goes on. The log is only ever appended to; the
// first report of a new (or empty) log carries no separator, every later one a
// separator and a line asking the player to report it.

#include <string>

struct BugReport {
  std::string name;          // a report code such as "SQL Code 3"
  std::string description;
  std::string location;      // "File: Database.cpp  Line: 22"
  std::string timestamp;     // build date, two blanks, build time
};

// The last report written.
extern BugReport gBugReport;

// Stores the report in gBugReport and appends it to the log at path.
void logBug(const std::string& name, const std::string& description, const std::string& location,
  const std::string& timestamp, const std::string& path);

std::string getBugName();
std::string getBugDescription();
std::string getBugLocation();
std::string getBugTimestamp();

// Appends gBugReport to the log at path. Prints "1" or "0" on a line of its
// own: whether the log already held reports. A log that cannot be written
// loses the report silently.
void writeBugReport(const std::string& path);

// True when the file can be opened for reading.
bool fileExists(const std::string& path);
