#pragma once

// The planetary information screen, shown from planet orbit and in a
// planetary battle: the status of one planetary shield, one defense or the
// planet itself. Floats print with two decimals; a percentage of a maximum of
// 0 prints 0.00.

class Menu;
class Planet;
class PlanetaryDefense;

// "<name>'s Status", a blank line and its structural integrity: the heading of
// a defense's screen, and of each defense the target walk offers.
void printDefenseHeading(const PlanetaryDefense& defense);

// One shield (bShield, at shieldIndex), else one defense (bDefense, at
// defenseIndex), else the planet itself (bPlanet), then a pause and a clear.
// Nothing is shown, and nothing paused, with no flag set or with an index
// outside its list.
void showPlanetaryInformation(Menu& menu, const Planet& planet, bool bShield, int shieldIndex,
  bool bDefense, int defenseIndex, bool bPlanet);
