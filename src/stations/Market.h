#pragma once

// Buying at a station's market. The player picks a ship class tier, a
// section and an item from a catalogue that grows with the tier; the purchase
// screen shows the item and its price here (the station's cost multiplier,
// and a 25% tax on the Xarn of equipment); a purchase is charged, then
// delivered into the station's storage, never into the hold. A purchase that
// cannot be stored is refunded in full, and only a delivered one is reported
// complete.

#include "stations/Price.h"

#include <string>

class Menu;
class Station;
struct Ship;

// One purchase, from the catalogue pick to the delivery or the refund.
struct Purchase {
  int id = 0;              // Weapon_Data, Ship_Data or Equipment_Data ID, by category
  std::string category;    // "Weapon", "Ship" or "Equipment"
  std::string kind;        // "laser", "missile", "bomb"; empty for ships; "Clone"
  Price charged;           // what was taken, so a refund gives back exactly that
};

// The catalogues of the market.
enum class Catalogue { LASERS, MISSILES, BOMBS, SHIPS };

// "2) Station Emporium", "1) Buy": tier, section, section, until the tier
// screen's "9) Back to station menu".
void runBuyMenu(Menu& menu, Station& station);

// The tier screen: 1 to 6, 7 for the Titans, 9 to go back. A tier above the
// class of ship is confirmed first.
int chooseShipClassTier(Menu& menu, const Ship& ship);
// "1) Weapons" .. "4) Back to station menu"; 5 acts as 4; 1 after message 5.
int chooseMarketSection(Menu& menu);
// "1) Lasers" .. "6) Back to market menu"; 1 after message 5.
int chooseWeaponType(Menu& menu);

// The catalogue up to tier; returns the ID picked, or 0 to go back (also
// after message 5 for a number the catalogue does not list).
int pickFromCatalogue(Menu& menu, Catalogue catalogue, int tier);
// The IDs the catalogue lists at tier: first and last.
void catalogueRange(Catalogue catalogue, int tier, int& first, int& last);
// "laser" for Weapon_Data 1-30, "missile" for 31-101, "bomb" for 102-125,
// empty for any other ID.
std::string weaponKindFromId(int id);

// The price of the purchase at the station, from its reference row.
Price purchasePrice(const Purchase& purchase, const Station& station);
// The purchase screen: the item, its price, and the question; false when the
// player cannot afford it or says no.
bool confirmPurchase(Menu& menu, const Purchase& purchase, const Station& station);
// Charges the price and delivers; a purchase that cannot be stored is
// refunded. Returns whether it was delivered.
bool payForPurchase(Menu& menu, Station& station, Purchase& purchase);
