#include "data/ProblemReport.h"

#include "data/ProblemLog.h"

#include <sqlite3.h>

namespace {
const char LOG_FILE[] = "./KD_Log.txt";

// The build's own date and time stamp, "Dec 21 2026  15:04:05": the day is
// not padded with a second blank.
std::string buildTimestamp()
{
  std::string date = __DATE__;
  if(date.size() > 4 && date[4] == ' ')
    date.erase(4, 1);
  return date + "  " + __TIME__;
}

// The bare name of a source file: __FILE__ without its folder.
std::string bareFileName(const std::string& path)
{
  return path.substr(path.rfind('/') + 1);
}
}



void reportProblem(const std::string& code, const std::string& description, const std::string& file, int line)
{
  static const std::string timestamp = buildTimestamp();
  logBug(code, description, "File: " + bareFileName(file) + "  Line: " + std::to_string(line), timestamp, LOG_FILE);
}



std::string connectionErrorMessage(sqlite3* connection)
{
  return connection ? sqlite3_errmsg(connection) : "No database connection";
}
