#pragma once

// The captain's standing with the factions he has met (gPlayer's list).

#include "pilots/Relationship.h"

#include <string>

// The affinity of `faction` (exact name). A faction met for the first time
// gets an entry with a random affinity from -20 to 20, which is returned.
int getAffinity(const std::string& faction);

// Loading: append a saved relationship.
void restoreRelationship(const Relationship& relationship);
