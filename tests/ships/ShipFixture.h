#pragma once

// A small reference database for the ship tests: two ships, lasers (one of
// them a mining laser), a missile, a bomb, a railgun, a heavy weapon and a few
// goods, written into the working folder as "kdDatabase.sqlite".

#include "support/FixtureDb.h"

#include <string>

inline const std::string SHIP_ROWS = R"SQL(
INSERT INTO Ship_Data VALUES
  (1, 'Arcon', 'A light frigate', 'Frigate', 150.5, 200, 300, 4, 2, 1, 0, 1, 0, 40, 250, 100, 1, 0, 0, 0, 0, 0, 0),
  (2, 'Osprey', 'A destroyer', 'Destroyer', 400, 500, 600, 4, 1, 1, 1, 0, 1, 30, 400, 160.25, 2, 0, 0, 0, 0, 0, 0);
INSERT INTO Weapon_Data VALUES
  (1, 'Low-Tech Phaser Array', '', 10.7, 20.9, 0, 5, 10, 20, 30, 1, 'Frigate', 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'piercing1'),
  (7, 'Mining Laser Mk I', '', 1, 2, 0, 1, 2, 3, 12, 1, 'Frigate', 3, 30, 4.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (8, 'Strip Miner', '', 1, 2, 0, 1, 2, 3, 9, 1, 'Frigate', 3, 45, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (31, 'Calamity Lite Standard', '', 30.5, 40.5, 0, 5, 10, 20, 60, 1, 'Frigate', 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'napalm1'),
  (102, 'Destructor', '', 50, 80, 12.9, 1, 2, 3, 4, 1, 'Frigate', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (150, 'Mass Driver', '', 20, 25, 0, 10, 15, 25, 40, 2, 'Destroyer', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'piercing2'),
  (200, 'Siege Cannon', '', 90, 120, 0, 20, 25, 35, 50, 3, 'Cruiser', 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'emp2');
INSERT INTO Resource_Data (ID, Name, Description, UnitSize, OName) VALUES
  (1, 'Lithium', 'A light metal', 2, ''),
  (5, 'Veldspar', 'A common ore', 0.5, 'Veld');
INSERT INTO Equipment_Data (ID, Name, Description, UnitSize) VALUES
  (10, 'Shield Booster', 'More shields', 3);
)SQL";

// Writes the fixture reference database into the current folder.
inline void makeShipDb()
{
  makeDb("kdDatabase.sqlite", referenceSchema() + SHIP_ROWS);
}
