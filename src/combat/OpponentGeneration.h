#pragma once

// The opponents of a ship battle: how many escorts fly with gOpponent, who
// they are and what they are armed with, drawn by the captain's rank, and the
// start positions of every ship of both sides. The nine ranks share one
// generator; each rank is a row of ranges.

#include <string>

class Planet;

// The ranges one rank draws from: Rank_Data IDs 1..ranks (no roll for 1),
// Ship_Data IDs 1..ships (1..titanShips against a captain flying a "Titan";
// 0 keeps ships), laser IDs 1..lasers, missile IDs 32..lastMissile and bomb
// IDs 103..lastBomb.
struct RankRanges {
  const char* title;
  int ranks;
  int ships;
  int titanShips;
  int lasers;
  int lastMissile;
  int lastBomb;
};

// The ranges of a rank title (exact match); a title that matches none gets
// the lowest rank's ("Private") ranges.
const RankRanges& rangesForRank(const std::string& rank);

// The escorts a captain of experience level `level` meets for a d1000 roll d:
// 0-2 up to level 30, 1-3 above it, more of them above level 60.
int escortsFor(int level, int d);

// Sets escortCount and wingCount for the battle about to start: a ship battle
// rolls the escorts (d1000 kept in escortRoll); a planetary battle counts the
// planet's standing defenses.
void rollEscortCount(bool bPlanet, const Planet* planet);

// Rebuilds gOpponent and escortCount escorts with the ranges of the captain's
// rank. escortCount becomes the number of escorts actually built.
void generateOpponents();

// Random start positions: the captain and gOpponent each at a point of
// -50..50 on every axis, each wingman and escort within 1 to 5 of its leader
// on each axis.
void placeCombatants();
