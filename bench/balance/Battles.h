#pragma once

// The battles of the balance report, fought through the real game's screens
// with one of two policies: attacking fires every weapon every turn;
// cautious does the same but retreats while the hull is below 30 %.

#include "balance/Driver.h"

// Won: the battle destroyed or took something (its reward table paid a kill,
// loot or plunder). Fled: it ended with the captain alive and not retreating
// but nothing destroyed or taken (every opponent left the field). Lost: the
// captain's ship was destroyed (the game ended, or he woke in a clone).
enum class Outcome { Won, Retreated, Lost, Endless, Fled };

struct Policy {
  bool cautious = false;
  bool flee = false;   // retreat at every turn (a ship met on the way to a planet)
  int turnCap = 500;   // the battle counts as endless after this many turns
};

struct BattleResult {
  Outcome outcome = Outcome::Endless;
  int turns = 0;         // the captain's turns
  int bombTurns = 0;     // of them, bombing the population
  int escorts = 0;       // a ship battle's escorts
  bool hullLow = false;  // the hull was below the cautious share at some turn
  Rewards paid;
};

// The hull share below which the cautious policy retreats.
inline constexpr double CAUTIOUS_SHARE = 0.3;

// Plays the battle now on the screen until the game menu returns or the
// game ends. A ship battle and a planetary battle are told by their menus.
BattleResult fight(Driver& game, const Policy& policy);

// How a battle ended, from what its reward table paid, whether the
// captain's ship was destroyed, and whether his last turn was a retreat.
Outcome outcomeOf(const Rewards& paid, bool destroyed, bool retreating);

// Whether the screen belongs to a battle.
bool inBattle(const Screen& screen);
