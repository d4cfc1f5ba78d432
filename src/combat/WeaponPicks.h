#pragma once

// The screens with which the player picks what to fire: a weapon kind for
// the weapon-system fire mode, or one weapon or one bomb for the single-weapon
// mode. They print and read only; the caller builds the spread from the answer.
// An answer that is not on offer prints message 5 and takes the first thing
// listed, so the answer is always a weapon the ship has.

#include <string>

class Menu;
struct Ship;

// Lists the kinds the ship has armed ("1) Laser", "2) Missile", "4) Rail
// Gun", "5) Heavy Weapon") and returns the kind picked: 1, 2, 4 or 5. A kind
// picked that has no weapon is refused with message 5, and so is each kind
// after it in the order 1, 2, 4, 5, 1 ... until one has a weapon; 3 (the
// bombs) is refused with message 2022 and goes on from 1. -1, with message
// 2023, when the ship has none of these kinds armed.
int chooseBattleWeaponType(Menu& menu, const Ship& ship);

// Lists every armed laser bank, missile turret, railgun mount and heavy
// weapons bay, numbered from 1, and returns the index of the picked weapon
// within its kind, with the kind ("laser", "missile", "rail" or "heavy") in
// `kind`. -1, with message 2023 and `kind` untouched, when none is armed.
int pickInstalledWeapon(Menu& menu, const Ship& ship, std::string& kind);

// The same for the armed bomb holds: the hold index, kind "bomb".
int pickBomb(Menu& menu, const Ship& ship, std::string& kind);
