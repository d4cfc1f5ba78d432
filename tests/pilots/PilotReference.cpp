/*
 * Builds the SQL of the pilot tests' database and writes it to kdDatabase.sqlite. The schema text
 * comes first, then the fixed rows, then whatever rows a test adds, so each insert finds its table
 * already there.
 */
#include "pilots/PilotReference.h"

#include "support/FixtureDb.h"



std::string pilotReferenceSql()
{
  // The rows name no columns, so their values must match the schema's columns in number and order;
  // a column added to a table needs a value in each of its rows here. Tests compare these names
  // and numbers literally, so changing a row means changing their expectations.
  return referenceSchema() + R"sql(
INSERT INTO Msg_Data VALUES (3, 'Choose your ship:');
INSERT INTO Msg_Data VALUES (4, 'Choose your laser:');
INSERT INTO Msg_Data VALUES (5, 'That is not one of the choices.');
INSERT INTO Msg_Data VALUES (10, 'Choose your missile:');
INSERT INTO Msg_Data VALUES (11, 'Choose your bomb:');
INSERT INTO Msg_Data VALUES (21, 'You have already taken that mission.');

-- Arcon has one hardpoint of each starting kind; Osprey has no bomb hold.
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'A light frigate.', 'Frigate',
  100, 200, 300, 3, 1, 1, 0, 0, 1, 10, 50, 100, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO Ship_Data VALUES (2, 'Osprey', 'A fast frigate.', 'Frigate',
  150, 150, 250, 3, 2, 1, 0, 0, 0, 12, 60, 120, 1, 0, 0, 0, 0, 0, 0);

INSERT INTO Weapon_Data VALUES (1, 'Low-Tech Phaser Array', 'A laser.',
  5, 10, 0, 0, 10, 50, 100, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Weapon_Data VALUES (2, 'Ion-Particle Blaster', 'A laser.',
  6, 12, 0, 0, 10, 50, 100, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Weapon_Data VALUES (31, 'Calamity Lite Standard', 'A missile.',
  20, 30, 0, 0, 0, 0, 500, 1, 'Frigate', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Weapon_Data VALUES (32, 'Ravager Lite', 'A missile.',
  22, 33, 0, 0, 0, 0, 500, 1, 'Frigate', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Weapon_Data VALUES (102, 'Destructor', 'A bomb.',
  100, 200, 5, 0, 0, 0, 0, 1, 'Frigate', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Weapon_Data VALUES (103, 'Neopryte', 'A bomb.',
  120, 220, 6, 0, 0, 0, 0, 1, 'Frigate', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');

INSERT INTO Mission_Data VALUES (3, 'Ore Run', 'Bring back some ore.', 1, 'Frigate',
  'Null', 5, 'Easy', 'Null', 'Sol', 'null', 'Null',
  7, 100, 1, 2, 3, 4, 5, 6, 7, 8, 900, '0', 'Mining');
)sql";
}



void makePilotReference(const std::string& extraRows)
{
  // extraRows is joined on as it is, so it must be complete SQL statements, each with its own
  // semicolon. An empty string leaves just the fixed rows.
  makeDb("kdDatabase.sqlite", pilotReferenceSql() + extraRows);
}
