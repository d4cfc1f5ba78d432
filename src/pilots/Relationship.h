#pragma once

// Relationship: the standing of one faction towards the captain. Higher is
// friendlier; nothing holds it to a range. It sets repair prices, how a
// planet answers a hail and the standing the screens show.

#include <cstdint>
#include <string>

struct Relationship {
  // The band the affinity falls in: "Allies" (78 and above), "Friendly",
  // "Warm", "Acquaintances", "Ambivalent" (0), "Cool", "Suspicious",
  // "Paranoid" (-49 to -74) and "Enemies" (-75 and below).
  std::string getAffinityName() const;

  int getAffinity() const { return affinity; }
  std::string getRecordName() const { return name; }

public:
  std::string name;           // the faction's full name, e.g. "Earth Alliance"
  std::int32_t affinity = 0;  // signed, unbounded
};

extern Relationship gBlankRelationship;  // copied for each faction met
