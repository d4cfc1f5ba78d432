#pragma once

// The seven factions that own planets and stations, in the order of the
// faction roll (rand() % 7), with the race of their planets and the
// disposition a planet of theirs always has (empty: none forced).

#include <array>
#include <string>

struct Faction {
  std::string affiliation;
  std::string race;
  std::string forcedDisposition;
};

extern const std::array<Faction, 7> gFactions;
