#pragma once

// What every database report shares, kept in one place so the reference
// reads and the saved game report alike: the problem log they are written
// to, the build stamp they carry and the text SQLite gives for a failure.

#include <string>

struct sqlite3;

// Writes one report to the problem log "./KD_Log.txt": its code, its
// description, the location "File: " + file + "  Line: " + line, and the
// build's date and time, "Dec 21 2026  15:04:05". The file is the reporting
// statement's __FILE__ and is logged by its bare name, without its folder.
void reportProblem(const std::string& code, const std::string& description, const std::string& file, int line);

// SQLite's message for the connection's last failure, or "No database
// connection" when there is no connection.
std::string connectionErrorMessage(sqlite3* connection);
