#pragma once

// What a beaten opponent gives up: its carried resources and loot bases, and
// the captain's share of each. The loot bases of each ship class are in its
// row of allShipClasses (ships/ShipClass.h), the loot and share tiers are
// tables in Loot.cpp; a planet's plunder is the planet's own
// (Planet::rollPlunder).

struct Opponent;

// Fills the carried resources and the loot for the end of a battle. Xarn,
// Rubies, Diamonds, Draconic, Uranium and Plutonium become the six costs of
// Ship_Data row lootShipId (the opponent generator sets lootShipId to the
// ship's own ID); a lootShipId of 0 or without a row carries none of them.
// Then lootRoll = d150 and, by the ship's class, the loot bases are drawn
// and copied into Lithium, Nuclear_Waste and Platinum by the tier of
// lootRoll; cexpReward = cexpLoot. A class outside the seven draws nothing
// and keeps the old loot bases.
void setUpLoot(Opponent& opponent);
// The captain's share of value, one d100 kept in the opponent's lootRoll:
// 1-40 all of it, 41-75 15 %, 76-100 25 % (in double, truncated toward 0).
int rollLootShare(Opponent& opponent, int value);
