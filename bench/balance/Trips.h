#pragma once

// The steps between battles that the trials share: answering notices,
// trips to a planet or a station (fleeing any ship met on the way), the
// repair docks and the captain's resources as the information screens show
// them.

#include "balance/Driver.h"

#include <array>
#include <optional>
#include <string>

// Answers pauses and notices until the game menu, a battle or a screen
// showing mark ("" for none) shows.
void settle(Driver& game, const std::string& mark = "");

// Retreats from a ship met on the way until a retreat roll succeeds (or the
// captain is destroyed), and notes the ambush in the driver.
void flee(Driver& game);

// Opens the planet list until it offers the planet and travels there: true
// in orbit, false when a ship met on the way was fled from instead.
bool travelTo(Driver& game, const std::string& planet);

// Travels to the planet listed at position (from 1) of the planet list:
// true in orbit, false when a ship met on the way was fled from instead or
// the list is shorter.
bool travelToListed(Driver& game, int position);

// Travels to the first station of the list whose owner is no worse than
// cool to the captain (else the first): true when docked (its menu on the
// screen), false when a ship met on the way was fled from instead.
bool dockAtStation(Driver& game);

// The game menu's "Seach for ships" until a battle is on the screen (true)
// or 60 searches met nothing; each search is a turn.
bool searchForShips(Driver& game);

// What the repair docks did for the damage the captain brought them.
enum class Repaired { Everything, HullOnly, ArmorOnly, Nothing };

// One visit of the repair docks as their own confirm screen showed it: the
// affinity that set the prices, the damage in percentage points, the bill
// for all of it (Xarn, Rubies, Diamonds, Draconic) and what was paid for.
struct RepairVisit {
  int affinity = 0;
  int armorDamage = 0;
  int hullDamage = 0;
  std::array<long long, 4> bill{};
  Repaired repaired = Repaired::Nothing;
};

// Docks at a station as dockAtStation does and repairs what the captain can
// pay for: armor and hull together, else the hull, else the armor; each
// repair paid for is a turn. Nothing when no station was reached, or the
// ship needed no repair.
std::optional<RepairVisit> repairAtStation(Driver& game);

// The visit a repair docks' confirm screen shows, nothing paid for yet (the
// first bill of a visit is the one for all the damage); std::runtime_error
// with the text when it holds no bill.
RepairVisit readRepairBill(const std::string& text);

// Reads "Detailed Player Information" and "Basic Player Ship Information"
// from the game menu and returns there: the resources are then the driver's
// holdings(), the hull its hullShare().
void readStatus(Driver& game);
