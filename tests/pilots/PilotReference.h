#pragma once

// A small reference database for the pilot tests: the messages the new
// captain's screens and the mission desk print, two starter ships, a few
// starting weapons and the first mission. Made in the working folder, where
// the game looks for kdDatabase.sqlite.

#include <string>

// The SQL of the fixture: the reference schema and its rows.
std::string pilotReferenceSql();

// Creates kdDatabase.sqlite in the working folder from pilotReferenceSql()
// plus extraRows.
void makePilotReference(const std::string& extraRows = "");
