#pragma once

// The screens of a hail from the opponent side: each shows the message and
// two options, reads the answer, pauses and clears the screen. An answer that
// is neither option counts as the first, the cautious one (ignore, refuse).

#include <array>

class Menu;

// The opponent demands surrender: true when the player answers the hail ...
bool chooseHailResponse(Menu& menu);
// ... and true when he accepts their terms.
bool chooseDemandResponse(Menu& menu);
// The opponent offers its own surrender: true when the player demands that
// they prepare to be boarded.
bool chooseBoardingDemand(Menu& menu);
// The ransom: lists every amount above 0 (Xarn, Rubies, Diamonds, Draconic,
// Lithium, Platinum, Uranium, Plutonium, Nuclear Waste) and asks whether to
// pay; true for Y or y.
bool askPayRansom(Menu& menu, const std::array<int, 9>& amounts);
