#pragma once

// The clone facility of a station ("6) E-Med Facility") and its part in a
// battle: a bought clone waits in the station's storage, and when the
// captain's ship is destroyed the first clone stored anywhere revives him,
// with a share of his experience lost by the clone's quality. Without one
// the game is over.
//
// A clone is known by its Equipment_Data ID (201 to 203) and its stack type
// "Equipment" together, so no other stack is ever taken for one.

#include <cstdint>

class Menu;
class Station;
class World;
struct Player;
struct Ship;

// The clone facility's screen: 201 to 203, or 0 to buy nothing.
int chooseClone(Menu& menu);
// The purchase screen of clone id and, on yes, the purchase into the
// station's storage.
void buyClone(Menu& menu, Station& station, int id);

// The share of experience a revival with clone id costs, in percent; 0 for
// an ID that is no clone.
int cloneLossPercent(int id);

// The first clone stored, stations in order and each storage in order.
// False, with the outputs untouched, when no station holds one.
bool findStoredClone(std::int32_t& stationIndex, std::int32_t& itemIndex, const World& world);

// The end of a battle the captain did not survive. Returns true when the
// game is over (no clone was found: the two closing lines are printed), false
// when a stored clone revived him.
bool handlePlayerDeath(World& world);

// Uses up the clone at item itemIndex of station stationIndex: the captain
// loses the clone's share of his experience and at most one level, his ship
// is made flyable again, and he is to wake at that station.
void applyCloneRevival(World& world, int stationIndex, int itemIndex, int id);

// A revived captain's ship: shields, armor and hull at their maxima, no
// effects, no EMP, every weapon working. A ship that was taken from him
// (nothing left to fly) is replaced by a new one of its type, or the first
// frigate.
void restoreRevivedShip(Ship& ship);

// The game loop's step after a revival: the captain wakes at the station of
// his clone-station name, which is created when no station of that name
// exists yet. A nameless captain's clone station creates nothing. Says
// where the captain woke, so the revival does not pass unnoticed.
void runRevivalStep(World& world, Player& player);
