#pragma once

// Paying the captain at the end of a battle he lived through: the totals are
// gathered in gBattleState, shown in the reward table, added to gPlayer
// through his modifiers and cleared, so the next battle starts from 0.

#include <vector>

class Planet;

// After a ship battle. The captain's own retreat, or his being "Surrendered"
// or "Captured", pays nothing ("No rewards"). Otherwise gOpponent and then
// each of its escorts that was destroyed gives its share of every carried
// resource, its CEXP and a kill of its class; one that surrendered gives
// twice its resource shares and its CEXP once; any other gives nothing.
void awardShipBattleRewards();

// The indexes of the planet's standing defenses (integrity above 0).
std::vector<int> standingDefenses(const Planet& planet);

// After a planetary battle. Unless the captain retreated: the CEXP of every
// defense of the planet that is destroyed, in this battle or in an earlier one
// he left, and the planet's plunder. A battle he neither leaves nor dies in
// ends with the planet's fall, and a fallen planet cannot be attacked again,
// so each defense pays once. The table is shown either way, with no kill
// lines, and no kills are paid.
void awardPlanetBattleRewards(Planet& planet);

// Sets the ten reward totals and the seven kill counts of gBattleState to 0.
void clearBattleRewards();
