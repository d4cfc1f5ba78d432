#pragma once

// Whole ships at a station: parking a bought ship, moving a ship between the
// hold and the storage, and the exchange in which the captain takes a bought
// ship into service while his old ship, its weapons and its cargo are stored.
//
// The exchange runs in two phases. First it makes room: the old ship itself,
// its installed weapons and its cargo must all fit into the storage (space is
// offered until they do; none bought ends it with nothing changed). Then it
// stores the weapons (merging equal ones into one stack), the cargo and the
// old ship, and switches the captain to the new ship with empty hardpoints
// and no named spreads, since those named the old ship's hardpoints. It ends
// by saying where each ship is and that the new one flies unarmed.

class Menu;
class Station;
struct Ship;

// bPurchase and bUseShip: the exchange with Ship_Data ship id; bPurchase
// alone: park bought ship id in the storage (its space already made); neither:
// move a ship either way between hold and storage. False when the row is
// missing, the player cancels or there is no room.
bool processShipStorage(Menu& menu, Station& station, int id, bool bPurchase, bool bUseShip);

// "1) Use bought ship" (true) / "2) Store bought ship" (false; also for any
// other answer after message 5), below the notice that a ship used flies
// unarmed and cannot be armed.
bool askUseBoughtShip(Menu& menu);

// The list of the ship stacks of the hold / of the storage; an index, or -1.
int pickDockedShip(Menu& menu);
int pickStoredShip(Menu& menu, Station& station);

// The storage space an exchange needs from ship: the ship itself, the unit
// size of every installed weapon, and its cargo.
float exchangeSpace(const Ship& ship);
