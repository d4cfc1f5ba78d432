#pragma once

// What the opponent side says over the comm: a demand for the player's
// surrender (his ship, his freedom or a ransom) when it is winning, its own
// surrender when it is losing.

#include <array>

struct Opponent;
struct Pilot;

// The hail of an opponent-side pilot at the player (the hail die's band);
// false when the pilot had nothing to say.
bool opponentHail(Opponent& pilot);

// What the player accepting the terms gives up, by a d90: nothing (1-45),
// his ship (46-83) or a ransom (84-90). Each outcome is told to him in a line:
// the enemy ignores him and the battle goes on; they take his ship (and him
// too, when captured); or, once he has paid the ransom, they let him go, and
// the battle ends as after his own retreat, with no rewards.
enum class SurrenderTerms { Nothing, Ship, Ransom };
inline constexpr char SURRENDER_IGNORED[] = "The enemy ignores your surrender: the battle goes on.";
inline constexpr char SHIP_SURRENDERED[] = "You surrender your ship to the enemy.";
inline constexpr char SHIP_AND_CAPTAIN_TAKEN[] = "You surrender your ship to the enemy, and they take you prisoner.";
inline constexpr char RANSOM_PAID[] = "The ransom is paid: the enemy lets you go.";
SurrenderTerms surrenderTermsFor(int d90);
// Whether a d25 after the ship is taken makes the player a captive.
bool capturedFor(int d25);

// The ransom the opponent asks of a pilot: a quarter of each resource he
// holds (nothing of one he holds none of), in the order Xarn, Rubies,
// Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium, Nuclear Waste.
std::array<int, 9> ransomFor(const Pilot& payer);
// Takes each amount from gPlayer, never more than he holds, and sets it to 0.
void payRansom(std::array<int, 9>& ransom);
