#pragma once

// The paced reward table at the end of a battle: for each reward, the
// captain's current value, the new one and what is added, a line at a time.

#include <array>

class Menu;

// totals: Xarn, Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium,
// Plutonium, Nuclear Waste, CEXP; kills: Frigate to Titan, shown only when
// bPlanet is false. Waits 650 ms after the heading and after each line but
// the CEXP one (850 ms), then pauses and clears the screen. Reads gPlayer;
// changes nothing.
void showRewardTable(Menu& menu, const std::array<int, 10>& totals, const std::array<int, 7>& kills,
  bool bPlanet);
