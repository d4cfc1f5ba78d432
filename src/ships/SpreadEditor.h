#pragma once

// The player's weapon spreads: the fire modes that name the player's own
// weapons, and the spread editor of a station's repair docks with its six
// screens. The game calls the screens on ships::gMenu with gPlayer's ship.
//
// The editor's states:
//   creating   createWeaponSpread: a free slot is picked, then weapons kind
//              by kind until "0) Done" completes the spread (bSpreadDone);
//   choosing   chooseSpreadAction, shown again until a creation completes
//              or "4) Done " is picked.
// The editor numbers its kinds 1 laser, 2 missile, 3 rail, 4 heavy; the
// hardpoint kinds of the ship (and setWeaponSystemSpread) are 1..5, 3 bomb.
// Named spreads hold no bombs.

#include <string>

class Menu;
struct InstalledWeapon;
struct Ship;

// The player's "single" fire mode: slot 9 becomes that one hardpoint.
void setSingleWeaponSpread(Ship& ship, int hardpointIndex, const std::string& weaponType);
// The player's "wsystem" fire mode: slot 9 becomes every armed hardpoint of
// kind 1..5 in order; any other number changes nothing.
void setWeaponSystemSpread(Ship& ship, int kind);
// Empties every spread slot: after a ship exchange the entries would name
// hardpoints of the old ship. The number of slots offered stays.
void resetWeaponSpreads(Ship& ship);

// The spread editor: one creation, then the action menu until a creation
// completes or the player is done.
void accessWeaponSpreadSystem(Menu& menu, Ship& ship);
// Builds one named spread in a free slot (none when the player cancels, the
// ship has no weapon for one, or "0) Done" comes before any weapon).
void createWeaponSpread(Menu& menu, Ship& ship);

// --- Screens ---
// Slot screens list and accept the slots 1 to count - 1 (8 at most: slot 9
// is never offered by name).

// 1 create, 2 delete, 3 edit, 4 done; anything else prints message 5 and gives 1.
int chooseSpreadAction(Menu& menu);
// 0 done, or a kind 1..4 whose count is above 0. A kind without a count, or
// an answer outside 0..4, prints message 5 and moves on to the next kind that
// has one (1, 2, 3, 4, 1 ...); with no count at all it gives 0.
int chooseSpreadWeaponType(Menu& menu, int ULB, int UMT, int URM, int UHWB);
// Shows the weapon and asks whether it joins the spread: 'Y' or 'y', else 'n'.
char confirmSpreadWeapon(Menu& menu, const InstalledWeapon& weapon);
// An empty listed slot, or 0; anything else prints message 5 and gives 0.
int pickEmptySpread(Menu& menu, const Ship& ship, int count);
// A non-empty listed slot the player confirmed deleting, or 0.
int pickSpreadToDelete(Menu& menu, const Ship& ship, int count);
// A non-empty listed slot, or 0 (an empty or unlisted slot prints message
// 2019); -1 with message 2023 when the ship has no non-bomb weapon; 0 with
// message 2020 when no slot is offered. Also the battle's spread fire.
int pickWeaponSpread(Menu& menu, const Ship& ship, int count);
