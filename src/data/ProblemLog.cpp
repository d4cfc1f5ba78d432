/*
 * Keeps one problem report in the shared gBugReport and appends it as text to a log. logBug
 * replaces the record and then has writeBugReport format it, while the getters read that same
 * record, so each new report overwrites what they return.
 */
#include "data/ProblemLog.h"

#include "platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <iostream>



void logBug(const std::string& name, const std::string& description, const std::string& location,
  const std::string& timestamp, const std::string& path)
{
  // Must be stored before the write, which takes only the path and reads its texts from
  // gBugReport.
  gBugReport = {name, description, location, timestamp};
  writeBugReport(path);
}



std::string getBugName() { return gBugReport.name; }
std::string getBugDescription() { return gBugReport.description; }
std::string getBugLocation() { return gBugReport.location; }
std::string getBugTimestamp() { return gBugReport.timestamp; }



void writeBugReport(const std::string& path)
{
  // Whether the log already holds reports decides the separator; the file is
  // only ever opened for appending, so nothing in it can be lost.
  std::error_code error;
  // A failed file_size returns the largest unsigned value, which would pass the > 0 test; !error,
  // evaluated last, turns that case into "no reports".
  bool hasReports = std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) > 0 && !error;
  std::cout << (hasReports ? "1" : "0") << std::endl;

  std::ofstream log(path, std::ios::app);
  if(!log)
    return;
  if(hasReports)
    log << "/\n/\n\n";
  log << "Bug Name: " << gBugReport.name << "\n\n"
    << "Bug Description: " << gBugReport.description << "\n\n"
    << "Where Bug Occurred: " << gBugReport.location << "\n\n"
    << "Timestamp: " << gBugReport.timestamp << "\n\n";
  if(hasReports)
    log << "Please report this bug at: " << settings::bugTrackerAddress() << "!\n\n";
}



bool fileExists(const std::string& path)
{
  std::ifstream file(path);
  // Nothing has been read yet, so an empty file that opens still counts as existing.
  return file.good();
}
