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
// his ship (46-83) or a ransom (84-90).
enum class SurrenderTerms { Nothing, Ship, Ransom };
SurrenderTerms surrenderTermsFor(int d90);
// Whether a d25 after the ship is taken makes the player a captive.
bool capturedFor(int d25);

// The ransom the opponent asks of a pilot: a quarter of each resource he
// holds (nothing of one he holds none of), in the order Xarn, Rubies,
// Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium, Nuclear Waste.
std::array<int, 9> ransomFor(const Pilot& payer);
// Takes each amount from gPlayer, never more than he holds, and sets it to 0.
void payRansom(std::array<int, 9>& ransom);
