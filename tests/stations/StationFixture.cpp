/*
 * Prepares the shared starting point of the station tests: a database file in a temporary folder
 * and a captain loaded from it. The constructor writes the file before it touches gPlayer, because
 * the ship is read from it, and the destructor clears gPlayer again. The static helpers add a
 * station and a relationship; meet changes gPlayer, so it has to come after the constructor.
 */
#include "pilots/Player.h"
#include "stations/StationFixture.h"

#include "support/MessageFixture.h"

namespace {
// The weapon and ship rows name no columns, so their values must match the schema in number and
// order; a changed column there means changing every such row. The other tables name theirs and
// leave the rest to the defaults. Many tests calculate with these numbers, so a changed price or
// size shows up in them.
const char* rowsSql = R"SQL(
INSERT INTO Weapon_Data VALUES
  (1, 'Laser One', 'A test laser', 5.0, 9.0, 1.0, 1, 4, 20, 35, 1, 'Frigate', 10.0, 0, 0.0, 150, 3, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (2, 'Laser Two', 'A dearer laser', 6.0, 10.0, 1.0, 1, 4, 20, 35, 1, 'Frigate', 10.0, 0, 0.0, 400, 0, 0, 0, 0, 0, 0, 7, 0, 'null'),
  (31, 'Missile One', 'A test missile', 5.0, 9.0, 1.0, 0, 0, 0, 60, 1, 'Frigate', 3.0, 0, 0.0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (102, 'Bomb One', 'A test bomb', 5.0, 9.0, 4.0, 0, 0, 0, 0, 1, 'Frigate', 6.0, 0, 0.0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Ship_Data VALUES
  (1, 'Skiff', 'A test frigate', 'Frigate', 50.0, 100.0, 80.0, 3, 1, 1, 0, 0, 1, 10, 100.0, 60.0, 1, 800, 40, 0, 0, 0, 0),
  (2, 'Barge', 'A test destroyer', 'Destroyer', 90.0, 200.0, 160.0, 2, 2, 0, 0, 0, 0, 8, 300.0, 200.0, 2, 2000, 100, 80, 0, 12, 0);
INSERT INTO Equipment_Data(ID, Name, Description, UnitSize, XarnCost, RubiesCost) VALUES
  (1, 'Shield One', 'A planetary shield', 8.0, 40, 4),
  (201, 'Clone C', 'A basic clone', 5.0, 100, 0),
  (202, 'Clone B', 'A better clone', 5.0, 200, 0),
  (203, 'Clone A', 'The best clone', 5.0, 300, 2);
INSERT INTO Resource_Data(ID, Name, Description, UnitSize, OName, UnitCost) VALUES
  (31, 'Test Ore', 'Ore for tests', 2.0, 'Test Ore', 5);
INSERT INTO Mission_Data(ID, Name, Description, CBE_Lvl_Req, Ship_Class_Req, Duration, Difficulty, Bounty,
    Ruby_Reward, Lithium_Reward, Type) VALUES
  (1, 'Hunt One', 'A bounty', 1, 'Any', 5, 'Easy', 600, 0, 0, 'Bounty'),
  (2, 'Hunt Three', 'A harder bounty', 3, 'Any', 5, 'Hard', 900, 0, 0, 'Bounty'),
  (3, 'Alliance Main', 'A campaign mission', 1, 'Any', 5, 'Easy', 0, 0, 0, 'Main'),
  (4, 'Alliance Field', 'A field mission', 1, 'Any', 5, 'Easy', 0, 0, 0, 'EA'),
  (5, 'Supply Run', 'A delivery', 1, 'Any', 5, 'Easy', 0, 10, 5, 'Mining');
)SQL";
}



StationFixture::StationFixture(const std::string& extraSql)
{
  // The schema must come first, as the rows need its tables. A test's own SQL runs last, so it can
  // add to or alter the standard rows. A screen that prints a further message needs its number
  // added to this list.
  makeDb(dir.path() / "kdDatabase.sqlite", referenceSchema() + rowsSql
    + messageRows({1, 5, 11, 12, 14, 15, 21, 29, 2001, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016,
      2024, 2025, 2026, 2027, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042, 2043, 2044})
    + extraSql);
  // The reset has to come before the load, since it would wipe the ship again. It also drops
  // missions, cargo and relationships left by an earlier test.
  gPlayer = Player();
  gPlayer.loadFromShipData(1);
  gPlayer.CEXPLvl = 1;
  gPlayer.CEXPTNL = 4599;
  // Plenty of everything, so a shortage arises only where a test lowers a value itself.
  gPlayer.Xarn = gPlayer.Rubies = gPlayer.Diamonds = gPlayer.Draconic = 10000;
  gPlayer.Lithium = gPlayer.Uranium = gPlayer.Plutonium = gPlayer.Platinum = gPlayer.Nuclear_Waste = 10000;
}



StationFixture::~StationFixture()
{
  // Tests that use no fixture share the same global captain and must not inherit this one's state.
  gPlayer = Player();
}



Station StationFixture::station(const std::string& affiliation, float costMultiplier)
{
  // The storage starts empty, so a test can count on seeing only what it put there.
  Station station;
  station.assignFromTemplate({1, "Vesta Chi", 4, 9, costMultiplier, "Warm", affiliation});
  return station;
}



void StationFixture::meet(const std::string& faction, int affinity)
{
  Relationship relationship;
  relationship.name = faction;
  relationship.affinity = affinity;
  gPlayer.addRelationship(relationship);
}
