#pragma once

// The repair docks of a station: armor, hull or both restored to their
// maxima for resources, or the weapon spread editor. A percentage point of
// repair costs more the worse the player stands with the station's owners.

#include <array>

class Menu;
class Station;
struct Ship;

// The price of one percentage point of repair: Xarn, Rubies, Diamonds, Draconic.
using RepairPrices = std::array<int, 4>;

// The price band of an affinity.
RepairPrices repairPricesFor(int affinity);

// The percentage points a layer of current points of maximum needs for a
// full repair: 100 less what is left, rounded to two decimals and then half
// up to whole points, held to 0..100. A maximum of 0 or less needs none.
int repairPoints(float current, float maximum);

// "1) Repair Docks": one repair, or the spread editor, then back.
void runRepairDocks(Menu& menu, Station& station);

// 1 armor, 2 hull, 3 both, 4 the spread editor, 5 back; 0 when the chosen
// repair has nothing to do (with its message).
int chooseRepairOption(Menu& menu, const Ship& ship);
