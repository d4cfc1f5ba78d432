#pragma once

// Random personal names for the captains the player meets: one or two words,
// each a root with an optional prefix before it and suffix after it, the
// fragments drawn from Name_DB (prefixes 1-8, roots 42-47, suffixes 86-95).

#include <string>
#include "data/DataStore.h"
#include "world/NameParts.h"

// A new random name. kind names the kind of being (the name does not depend
// on it).
std::string generateName(const std::string& kind);

// The fragment rolls; each sets its part of gNameParts (empty: none drawn).
void rollNamePrefix();
void rollNameRoot();
void rollNameSuffix();

// Whether shape roll b (0 to 100) makes a two-word name.
bool isTwoWordShape(int b);

extern NameParts gNameParts;                      // the name generator's working store
namespace names { extern DataStore gDataStore; }
