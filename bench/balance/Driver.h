#pragma once

// One run of the real game for the balance report: a fresh folder, the game
// started there with a seed, and the screen it now shows. Every answer is
// sent and the next screen read at once.

#include "autoplay/GameProcess.h"
#include "autoplay/ResourceLedger.h"
#include "autoplay/RunChecks.h"
#include "autoplay/Screen.h"
#include "autoplay/ShipCondition.h"

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The four starting picks: a Ship_Data ID and three Weapon_Data IDs.
struct Start {
  int ship = 1;
  int laser = 1;
  int missile = 31;
  int bomb = 102;
};

// What a reward table paid, by resource name ("Xarn", "Combat EXP"...).
using Rewards = std::map<std::string, long long>;

// An answer asked of a game that has ended: the captain is gone for good
// (destroyed, on the way or in a battle, with no clone to wake in).
struct GameOver : std::runtime_error {
  GameOver() : std::runtime_error("the game has ended") {}
};

// Whether the text the game printed ends its captain for good: his
// "Gameover..." was printed. A game that exited without it failed
// (std::runtime_error naming its exit code).
bool endsCaptain(const std::string& printed, bool exited, int exitCode);

class Driver {
public:
  explicit Driver(unsigned seed);

  const Screen& screen() const { return current; }
  // The captain is gone for good: his "Gameover..." was printed.
  bool ended() const { return gameEnded; }
  // Sends text and reads the next screen; throws GameOver when the game has
  // ended, std::runtime_error when no question comes in time or the game
  // exits without its "Gameover...".
  void answer(const std::string& text);
  // Picks the option whose text contains words (std::runtime_error when no
  // option does).
  void choose(const std::string& words);
  // Goes on past a pause ("Press Enter") or a yes/no question (answered
  // with yes); a question for a number is not one the trials know
  // (std::runtime_error).
  void carryOn(bool yes);
  // "1) New Game", the captain's name and the four picks, up to the game menu.
  void newGame(const Start& start);
  bool atGameMenu() const;
  // The captain's hull as a share of its maximum, as last shown (-1 unknown).
  double hullShare() const { return condition.hullShare(); }
  // What the reward tables printed since the last call paid.
  Rewards takeRewards();
  // The resources the information screens last showed, by name.
  const std::map<std::string, long long>& holdings() const { return ledger.holdings(); }
  const std::string& folder() const;
  // The times the captain woke in a clone after his ship was destroyed.
  int revivals() const { return revived; }
  // The captain's turns so far: every trip, search for ships, battle round,
  // docking to sell, buy or repair, mission taken or handed in, and scan,
  // target or cycle in a belt. The trials' steps count them as they go.
  int turns() const { return spent; }
  void spendTurn() { ++spent; }
  // The ships met on a trip and fled from, and whether the captain was
  // destroyed fleeing one.
  void noteAmbush(bool killed) { ++ambushes; fledToDeath = fledToDeath || killed; }
  int ambushesMet() const { return ambushes; }
  bool killedFleeing() const { return fledToDeath; }

private:
  void read();

  GameFolder place;
  GameProcess game;
  Screen current;
  ShipCondition condition;
  ResourceLedger ledger;
  std::unique_ptr<std::ofstream> trace;
  Rewards rewards;
  bool gameEnded = false;
  int revived = 0;
  int spent = 0;
  int ambushes = 0;
  bool fledToDeath = false;
};

// The Xarn price of one unit of each resource, by name.
using UnitPrices = std::map<std::string, double>;

// The Xarn rewards are worth at prices, experience and kills left out.
double xarnValue(const Rewards& rewards, const UnitPrices& prices);

// The rows a query of the built reference database returns, each column as
// text (none when the file or the query fails).
std::vector<std::vector<std::string>> referenceRows(const std::string& sql);
