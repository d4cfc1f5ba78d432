#pragma once

// The ship pages of the information database: the ship's name, class and
// strength, and the detailed pages with every installed weapon, one page per
// kind of hardpoint.

struct Ship;

// "Player Ship Information:", the name, the class and the shield, armor and
// hull lines as a percentage of their maxima (0.00 % for a maximum of 0 or
// less). No pause.
void showShipInformation(const Ship& ship);

// The lines above with the movement initiative and a pause, then one page per
// hardpoint kind (laser, missile, bomb, railgun, heavy): its count line, its
// heading and a block for each armed hardpoint, then a pause and a clear;
// a kind without hardpoints still gets its page.
void showDetailedShipInformation(const Ship& ship);
