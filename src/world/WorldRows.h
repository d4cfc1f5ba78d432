#pragma once

// The save rows of the world's own records, which World restores from a
// saved game; the other rows of a saved game are in saves/SaveRows.h.

#include <cstdint>
#include <string>

// Generated_Stations: one station created so far.
struct GeneratedStationRow {
  int ID = 0;
  std::string Name;
  std::string Affiliation;
  std::string Disposition;
  int TLevel = 0;
  int SLevel = 0;
  float Max_Player_Storage_Space = 0;
  float Cost_Multiplier = 0;
};

// Generated_Planets: one planet. Name holds the planet's own name here; the
// file keeps its first apostrophe as a double quote.
struct GeneratedPlanetRow {
  int ID = 0;
  std::string Name;
  std::string Affiliation;
  std::string Disposition;
  std::string Race;
  int Player_Owned = 0;
  int Is_Destroyed = 0;
  float EKS = 0;
  float Planet_Size = 0;
  std::int64_t Current_Pop = 0;
  std::int64_t Max_Pop = 0;
};
