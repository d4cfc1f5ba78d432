/*
 * Builds the small database that the world tests run against. Its script is joined in a fixed
 * order, the schema, the common rows, the planet names and last the test's own extra SQL, and the
 * constructor has it written to a file in the fixture's directory.
 */
#include "world/WorldFixture.h"

namespace {
// Values follow from the ids, so a test can work out what to expect: shield 2 has strength 2 * 100
// = 200, defense 102 has 102 * 10 = 1020, and message 5 reads MSG5.
const char* rowsSql = R"SQL(
INSERT INTO Msg_Data(ID, Text) VALUES
  (1, 'MSG1'), (5, 'MSG5'), (14, 'MSG14'), (15, 'MSG15'), (2001, 'MSG2001'),
  (2047, 'MSG2047'), (2048, 'MSG2048');

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 18)
INSERT INTO Equipment_Data(ID, Name, Description, TLevel, Strength, MaxStrength, Regeneration, UnitSize)
  SELECT i, 'Shield ' || i, 'A planetary shield', i, 100.0 * i, 100.0 * i, 2.5 * i, 1.0 FROM n;

WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n WHERE i < 118)
INSERT INTO Equipment_Data(ID, Name, Description, TLevel, Strength, MaxStrength, DamageType,
    MinDamage, MaxDamage, UnitSize, CEXP_Reward)
  SELECT i, 'Defense ' || i, 'A planetary defense', i - 100, 10.0 * i, 10.0 * i, 'piercing1',
    i - 100 + 0.9, i - 100 + 5.5, 1.0, 3 * i FROM n;

INSERT INTO Resource_Data(ID, Name, Description, UnitSize, OreValue, OName) VALUES
  (31, 'Carbonaceous Asteroid', 'Dark rock', 2.0, 40.0, 'Lithium Ore'),
  (32, 'Silicate Asteroid', 'Stony rock', 4.0, 80.0, 'Uranium Ore'),
  (33, 'Metallic Asteroid', 'Iron and nickel', 5.0, 120.0, 'Platinum Ore');

INSERT INTO Name_DB(ID, Part) VALUES
  (1, 'Pa'), (2, 'Pe'), (3, 'Pi'), (4, 'Po'), (5, 'Pu'), (6, 'Py'), (7, 'Pra'), (8, 'Pre'),
  (42, 'RootA'), (43, 'RootB'), (44, 'RootC'), (45, 'RootD'), (46, 'RootE'), (47, 'RootF'),
  (86, 'sa'), (87, 'se'), (88, 'si'), (89, 'so'), (90, 'su'), (91, 'sy'), (92, 'sra'),
  (93, 'sre'), (94, 'sri'), (95, 'sro');
)SQL";

// Doubles each single quote, as SQL wants it inside a literal: Ra's becomes 'Ra''s'.
std::string quoted(const std::string& text)
{
  std::string result = "'";
  for(char c : text)
    result += c == '\'' ? std::string("''") : std::string(1, c);
  return result + "'";
}
}



std::string planetNamesSql(const std::vector<std::string>& names)
{
  // Ids count from 1 in the order given; an empty list yields an empty string and so no rows.
  std::string sql;
  for(std::size_t i = 0; i < names.size(); ++i)
    sql += "INSERT INTO Planet_Names(ID, Name) VALUES (" + std::to_string(i + 1) + ", " + quoted(names[i]) + ");\n";
  return sql;
}



std::string worldFixtureSql(const std::vector<std::string>& planetNames, const std::string& extraSql)
{
  // The schema must come first, since the rows need its tables. The extra SQL comes last and can
  // therefore build on all the other rows.
  return referenceSchema() + rowsSql + planetNamesSql(planetNames) + extraSql;
}



std::vector<std::string> numberedPlanetNames(int count)
{
  // A count of 0 or less gives an empty list.
  std::vector<std::string> names;
  for(int n = 1; n <= count; ++n)
    names.push_back("Planet " + std::to_string(n));
  return names;
}



WorldFixture::WorldFixture(const std::vector<std::string>& planetNames, const std::string& extraSql)
{
  makeDb(dir.path() / "kdDatabase.sqlite", worldFixtureSql(planetNames, extraSql));
}
