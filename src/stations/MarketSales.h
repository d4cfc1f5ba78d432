#pragma once

// Selling at a station's market: goods and whole ships, from the ship's hold
// or from the station's storage. A sale pays a quarter of the item's
// reference cost per unit, whatever the station charges for it.

#include <string>

class Menu;
class Station;

// The sell loop of "2) Sell", until the player chooses neither class.
void runSellMenu(Menu& menu, Station& station);

// "1) Weapons, equipment, or resources" / "2) Ship": 0 to 2, or 0 after
// message 5 for any other answer. Also asked by the retrieval.
int chooseItemOrShip(Menu& menu);
// Sell from "1) Ship" (the hold) or "2) Station" (the storage): 0 to 2.
int chooseShipOrStation(Menu& menu);

// How many units of a stack of total to work with: 1 for a single unit,
// otherwise asked until the answer is 1 to total.
int askStackQuantity(Menu& menu, int total);

// Shows what quantity units of a stack (reference iid, stack type or
// "Ship") sell for and asks; true for yes.
bool confirmSale(Menu& menu, int quantity, int iid, const std::string& type);

// Sells from the stack at index of the hold (fromCargo) or of the storage.
void sellItem(Menu& menu, Station& station, bool fromCargo, bool isShip, int index);
