#pragma once

// What the saver, the loader and the game loop read of the captain's record
// (gPlayer) besides his counters.

#include <string>

std::string getPlayerAffiliation();
int getWingmenCount();
// Appends a default wingman; the loader fills him through the list's last entry.
void addToWingmen();
std::string getCloneStationName();
