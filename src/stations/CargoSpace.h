#pragma once

// Renting more storage space at a station: space is sold in units of 500 sg²
// at 100 Xarn a unit, paid at once. The figures are worked in 64 bits and a
// purchase is held to 2000 units (the 1,000,000 sg² the notice promises at
// most), so no typed number can wrap into a gift of Xarn or space.

class Menu;
class Station;

constexpr int CARGO_UNIT_SPACE = 500;
constexpr int CARGO_UNIT_PRICE = 100;
constexpr int MAX_CARGO_UNITS = 2000;

// The space-purchase screen for a store that needs required sg² with used of
// capacity taken. Charges the captain's Xarn itself and returns the space
// bought, or 0 when the player buys none.
float buyCargoSpace(Menu& menu, float used, float capacity, float required);

// Offers the player more space in the station's storage for required sg²
// more (after bringing its used space up to date), on the storage desk's
// screen; true when space was bought and added to the capacity.
bool buyStorageSpace(Station& station, float required);
// Makes room for required sg² in the station's storage, offering space until
// it fits. False when the player buys none while it still does not fit.
bool ensureStorageSpace(Station& station, float required);
