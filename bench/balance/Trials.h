#pragma once

// The trials of the balance report. Each plays one new game of one seed on
// the real game and says what came of it as one line of text, so trials
// can run in other processes and be added up afterwards.

#include "balance/Battles.h"
#include "balance/Trips.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A battle against the planet of the universe with the smallest, median or
// largest population.
enum class PlanetPick { Smallest, Median, Largest };

struct PlanetTrial {
  unsigned seed = 1;
  Start start;
  PlanetPick pick = PlanetPick::Smallest;
  bool cautious = false;
  int attempts = 1;      // battles before the planet counts as not taken
  int turnCap = 1000;    // turns of one battle before it counts as endless
};

// Trips towards the planet (each may meet a ship and flee it instead)
// before a planetary trial counts it as out of reach.
constexpr int TRIPS = 60;

// How a trial's weapons were picked: turning with the seed, the first of
// each starting list (what a new player who takes the defaults flies), or
// the hardest-hitting of each list as the report was written.
enum class Picks { Rotating, First, Strongest };

// The weapons of the first and of the strongest picks (the ship aside).
constexpr Start FIRST_PICKS{};
constexpr Start STRONGEST_PICKS{1, 5, 36, 105};

// The start of a trial flying ship with the weapons picks gives; the
// rotating picks turn with the seed through every laser, missile and bomb.
Start startFor(int ship, unsigned seed, Picks picks);

// The picks' name in the report.
std::string picksName(Picks picks);

// The result of one battle, as a line of text and back.
struct TrialLine {
  std::string kind;      // "ship" or "planet"
  unsigned seed = 1;
  Start start;
  Picks picks = Picks::Rotating;
  int variant = 0;       // a ship trial's policy (0 attacking, 1 cautious), a planet's pick
  BattleResult result;
  int attempts = 0;      // planetary battles fought
  std::string error;     // what kept the trial from finishing ("" when nothing)
  Rewards figures;       // an economy trial's other counts, by name
  int turns = 0;         // every turn the trial's captain spent (Driver::turns)
  std::vector<RepairVisit> repairs;
};

// The error of a trial whose searches for ships met none.
inline constexpr const char* NO_SHIP_FOUND = "no ship found";

// The first ship battle a search of the seed meets, fought by the attacking
// and by the cautious captain.
std::vector<TrialLine> runShipTrial(unsigned seed, const Start& start, Picks picks);
TrialLine runPlanetTrial(const PlanetTrial& trial);

// The steps of a planetary trial's attempts, on the game.
struct PlanetSteps {
  std::function<bool()> reach;                          // a trip: true in orbit of the planet
  std::function<BattleResult()> battle;                 // attacks the planet in orbit
  std::function<std::optional<RepairVisit>()> repair;   // a visit of the repair docks
  std::function<bool()> ended;                          // the captain is gone for good
};

// Attacks the planet until a battle ends otherwise than in a retreat, or
// trial.attempts battles were fought (a repair between them), within TRIPS
// trips: line.attempts counts the battles, line.result adds them up.
// std::runtime_error when no trip reached the planet.
void attackPlanet(const PlanetTrial& trial, const PlanetSteps& steps, TrialLine& line);

// A trial's line before it is played.
TrialLine newLine(const std::string& kind, unsigned seed, const Start& start, Picks picks = Picks::Rotating,
  int variant = 0);

// Plays body on a new game of the line's seed and picks. The line's turns
// are then every turn the game's captain spent, its figures "ambushes",
// "killed fleeing" and "revived" the driver's counts; a captain gone for
// good (in the body, or on the way: GameOver) makes the trial lost, any
// other failure unfinished.
TrialLine playTrial(TrialLine line, const std::function<void(Driver&, TrialLine&)>& body);

// The line of a trial that could not finish, with the reason.
TrialLine unfinished(TrialLine line, const std::exception& error);

std::string toText(const TrialLine& line);
TrialLine fromText(const std::string& text);
