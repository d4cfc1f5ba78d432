#pragma once

// The battle's information screens: the status of the captain's ship, of his
// wingmen and of an enemy pilot, and the walks that pick a target vessel or a
// target defense (the planetary information screen is the world's,
// world/PlanetInformation.h). Floats print with two decimals; a percentage of
// a maximum of 0 prints 0.00. The screens pause and clear the screen at their
// end; the two walks do not.

class Menu;
class Planet;
struct Pilot;

// The status block of one pilot: name, rank, ship, the ship's state (with its
// EMP downtime while disabled) and its shield, armor and hull strength.
void printShipStatusBlock(const Pilot& pilot);

// The block of gPlayer.
void showPlayerShipStatus(Menu& menu);
// The block of gPlayer, then of the first `count` members of his wingmen
// (never more than he has), with no pause between blocks.
void showPlayerAndWingmenStatus(Menu& menu, int count);
// The block of one enemy pilot.
void showTargetStatus(Menu& menu, const Pilot& pilot);

// Walks the enemy vessels (0 = gOpponent, k = escort k - 1; `vessels` =
// escortCount + 1) and returns the one the captain targets. Only vessels
// still in the battle (hull above 0, "In Battle") are offered; declining the
// last vessel while it is offered targets it, and otherwise the walk starts
// again from the first. With none offered, gBattleState.playerTarget stays.
int pickTargetVessel(Menu& menu, int vessels);
// Walks the planet's standing defenses (integrity above 0) round and round
// until the captain targets one, and returns its index; 0 at once when the
// planet has no defense standing.
int pickTargetDefense(Menu& menu, Planet& planet);
