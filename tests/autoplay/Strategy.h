#pragma once

// How the automatic player answers a screen. Each kind of screen is known by
// a distinctive line and has a few preferences: option words with a weight,
// some of them only while a goal is open. An option without a preference has
// weight 1, so a screen the table does not know, or an option added to one
// it knows, is still played at random. A captain whose hull is being hit
// prefers to retreat, and one whose ship is damaged looks for repairs. One
// who has goods to store takes a purchase from the storage into his hold and
// stores it. So that the screens show what his goals did, he stores the ore
// he mined (the assets screen lists it), bombs a planet with more people
// than a volley kills and reads its information between bombs (or on the
// planet list, after a battle he left), and while no sale is shown and one
// could be, buys a weapon and sells it back, from the storage or the hold
// where it is, before he departs. The longer the player stays away from the
// game menu, the more it prefers the options that leave.

#include "autoplay/Captain.h"
#include "autoplay/Goals.h"
#include "autoplay/Screen.h"

#include <random>
#include <string>
#include <vector>

// An option takes the strongest of its preferences of 1 or more, times
// each of those below 1.
struct Preference {
  const char* option;          // a word of the option's text
  double weight;               // relative to 1; below 1 holds the option back
  const char* goal = nullptr;  // only until this goal is done; nullptr = always
};

struct ScreenKind {
  const char* name;
  const char* mark;                     // a line the screen shows
  std::vector<Preference> preferences;
  double yesChance = 0.8;               // for a yes/no question
  const char* alwaysYes = nullptr;      // while this goal applies, yes whatever the chance
};

// The screen kinds, most distinctive first. The game menu is the first.
const std::vector<ScreenKind>& screenKinds();

// The kind of screen, or nullptr when the table does not know it.
const ScreenKind* recognise(const Screen& screen);

class Strategy {
public:
  explicit Strategy(unsigned seed);

  // The answer to screen. staying counts the answers since the game menu
  // last showed; options named in avoid are never picked.
  std::string answer(const Screen& screen, const ScreenKind* kind, const GoalTracker& goals,
    int staying, const std::vector<std::string>& avoid);
  // A whole number in lowest..highest.
  int roll(int lowest, int highest);
  // Whether the captain's hull is being hit: he then prefers to retreat.
  void setDanger(bool danger) { inDanger = danger; }
  // Whether the captain's ship is damaged: he then looks for repairs.
  void setDamaged(bool damaged) { isDamaged = damaged; }

private:
  double weightOf(const Option& option, const ScreenKind* kind, const GoalTracker& goals, int staying) const;
  // Whether a preference kept for goal applies now.
  bool applies(const char* goal, const GoalTracker& goals, int staying) const;
  std::string answerNumber(const Screen& screen);
  void remember(const Screen& screen);

  std::mt19937 random;
  std::vector<std::string> oreNames;  // the names a mined stack goes by
  std::string minedText;              // the game's "mining cycle complete"
  bool inDanger = false;
  bool isDamaged = false;
  int kilometersLeft = 0;  // what the last move screen said the engines have left
  bool storedHere = false; // a purchase waits in this station's storage
  bool holdLoaded = false; // goods were taken into the hold
  std::string lastPick;    // the text of the option last picked
  int answersSinceHarm = 0; // screens since the captain last did harm in a fight
  bool populationUnread = true; // no population read since the last kill on this outing
  double orbitedPeople = 0;     // the population the planet list last showed
  bool orbitedDefenseless = false; // and that it showed no defenses
  std::string bombedUnread;     // the planet of the last kill, while no screen has shown its population since
  bool oreInHold = false;   // mined ore not yet stored at a station
  bool askedForWeapon = false; // the last purchase question was for a weapon
  bool sellableHere = false;   // a weapon bought waits in this station's storage
  bool sellableHeld = false;   // and was taken from there into the hold
  bool shopping = false;       // in the market's lists since its ship-class screen
};
