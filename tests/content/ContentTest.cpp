// The shipped reference database as one whole: every row the game asks for
// exists, and no value breaks a rule the game relies on (a class text it
// compares, a divisor, a damage range, a reward code, a name used as a key).
// Each case is a query that returns the offending rows; none may return any.

#include "combat/DamageTypes.h"
#include "ships/ShipClass.h"
#include "support/ScriptedRandom.h"
#include "world/Encounter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// A rule in negated form: a returned row is a violation and an empty result is a pass. The struct
// is an aggregate, so a case is written as two strings in braces, with `true` added for the text
// tables.
struct ContentCase {
  std::string what;
  // One SELECT, since only the first statement of the text is compiled. A rule between two rows
  // joins the table to itself and returns both IDs; a rule that something must exist selects a
  // constant under NOT EXISTS. A check on values passes on an empty table, so the presence of rows
  // has cases of its own.
  std::string offendingRows;
  // True for the tables of messages, missions, ranks, races, names and planets,
  // which are authored apart from the ships, weapons, equipment and resources.
  bool textTables = false;
};



// The names of the rows of one of the game's tables, as an SQL list: "('null', 'piercing1', ...)".
template<class Row, std::size_t N>
std::string nameList(std::span<const Row, N> rows)
{
  std::string list;
  for(const Row& row : rows)
    list += (list.empty() ? "('" : ", '") + std::string(row.name) + "'";
  return list + ")";
}

// The class texts that the market tiers, loot and kill counts compare.
const std::string shipClasses = nameList(allShipClasses());
// The damage types the game knows.
const std::string damageTypes = nameList(allDamageTypes());

// The IDs of the rows a new captain picks from, as SQL conditions on an ID:
// the starting lasers, missiles, bombs and ships.
const std::string STARTING_LASERS = " BETWEEN 1 AND 6";
const std::string STARTING_MISSILES = " BETWEEN 31 AND 36";
const std::string STARTING_BOMBS = " BETWEEN 102 AND 105";
const std::string STARTING_SHIPS = " <= 5";

// The class tier of a Ship_Data row, 1 (Frigate) to 7 (Titan).
const std::string shipTier =
  "CASE Class WHEN 'Frigate' THEN 1 WHEN 'Destroyer' THEN 2 WHEN 'Cruiser' THEN 3"
  " WHEN 'Battle Cruiser' THEN 4 WHEN 'Battleship' THEN 5 WHEN 'Mothership' THEN 6"
  " WHEN 'Titan' THEN 7 END";



// The IDs first..last that have no row in the table.
std::string missingIds(const std::string& table, int first, int last)
{
  // Counts up in SQL and keeps the numbers the table lacks: 31 to 33 tries 31, 32 and 33, and 3 to
  // 3 tries the single 3, because the first number is produced before the WHERE is tested. A NULL
  // among the IDs would make NOT IN match nothing; the column type cases catch that, since ID is a
  // column like the others. A table name cannot be a bound parameter, so it is joined into the
  // text.
  return "WITH RECURSIVE wanted(id) AS (SELECT " + std::to_string(first)
    + " UNION ALL SELECT id + 1 FROM wanted WHERE id < " + std::to_string(last) + ")"
    " SELECT id FROM wanted WHERE id NOT IN (SELECT ID FROM " + table + ")";
}



// The rows of `table` whose `column` is not the text expected for its ID.
std::string namesDiffer(const std::string& table, const std::string& column,
  const std::vector<std::pair<int, std::string>>& expected)
{
  // Becomes the VALUES list, such as "(1, 'Arcon'), (2, 'Osprey')". It must not stay empty, as
  // VALUES needs at least one row, and the texts must hold no single quote.
  std::string values;
  for(const auto& [id, text] : expected)
    values += (values.empty() ? "" : ", ") + ("(" + std::to_string(id) + ", '" + text + "')");
  // LEFT JOIN keeps an expected ID that has no row, with NULL as its text. IS NOT counts NULL as
  // different from the expected text, where <> would give NULL and drop the row, so a missing row
  // and a wrong name are both reported. Rows with other IDs are not looked at.
  return "WITH expected(id, text) AS (VALUES " + values + ")"
    " SELECT e.id, e.text, t." + column + " FROM expected e LEFT JOIN " + table + " t ON t.ID = e.id"
    " WHERE t." + column + " IS NOT e.text";
}



// The starting picks dominated by another of their list: same damage type
// (and so the same effect), and nothing better in any figure a battle reads.
// Each figure is turned so that more is better: a laser's damage and optimum
// distances (a lower near edge is better), a missile's damage and reach, a
// bomb's damage and weight, a ship's shields, armor, hull, initiative and
// hardpoints.
std::string startingPickDominated()
{
  return "WITH pick(list, id, type, f1, f2, f3, f4, f5, f6, f7, f8) AS ("
    " SELECT 'laser', ID, DamageType, MinDamage, MaxDamage, -MinOptimumDistance, MaxOptimumDistance, 0, 0, 0, 0"
    " FROM Weapon_Data WHERE ID" + STARTING_LASERS +
    " UNION ALL SELECT 'missile', ID, DamageType, MinDamage, MaxDamage, MaxTargetingDistance, 0, 0, 0, 0, 0"
    " FROM Weapon_Data WHERE ID" + STARTING_MISSILES +
    " UNION ALL SELECT 'bomb', ID, DamageType, MinDamage, MaxDamage, Weight, 0, 0, 0, 0, 0"
    " FROM Weapon_Data WHERE ID" + STARTING_BOMBS +
    " UNION ALL SELECT 'ship', ID, '', MSPoints, MAPoints, MHPoints, MInit, LB, MT, BH, RM + HWB"
    " FROM Ship_Data WHERE ID" + STARTING_SHIPS + ")"
    " SELECT a.list, a.id, b.id FROM pick a JOIN pick b ON b.list = a.list AND b.id <> a.id AND b.type = a.type"
    " WHERE a.f1 <= b.f1 AND a.f2 <= b.f2 AND a.f3 <= b.f3 AND a.f4 <= b.f4 AND a.f5 <= b.f5 AND a.f6 <= b.f6"
    " AND a.f7 <= b.f7 AND a.f8 <= b.f8";
}



// Every message number a screen of the game can show.
std::string missingMessages()
{
  // {first, count}: fixed texts, then the hail replies (a base plus a roll).
  const std::pair<int, int> blocks[] = {
    {1, 1}, {3, 3}, {10, 3}, {14, 2}, {21, 1}, {26, 2}, {29, 1}, {36, 6},
    {47, 4}, {57, 4}, {67, 4}, {77, 4}, {87, 4}, {97, 4},
    {107, 3}, {117, 2}, {127, 2}, {137, 3}, {147, 2}, {157, 3},
    {167, 3}, {177, 2}, {187, 2}, {197, 3}, {207, 2}, {217, 3},
    {227, 3}, {237, 2}, {247, 2}, {257, 3}, {267, 2}, {277, 3},
    {287, 3}, {297, 2}, {307, 2}, {317, 3}, {327, 2}, {337, 3},
    {347, 5}, {367, 5}, {397, 5}, {1000, 1}, {2001, 49},
  };
  std::string values;
  // Expands each block into single numbers: {10, 3} gives 10, 11, 12 and {2001, 49} gives 2001 to
  // 2049. The second part is a count, not a last number.
  for(const auto& [first, count] : blocks)
    for(int n = first; n < first + count; ++n)
      values += (values.empty() ? "(" : ", (") + std::to_string(n) + ")";
  // A row with an empty Text is left out of the subquery, so its number counts as missing, just
  // like one without a row. Messages outside the blocks may exist or not.
  return "WITH needed(n) AS (VALUES " + values + ")"
    " SELECT n FROM needed WHERE n NOT IN (SELECT ID FROM Msg_Data WHERE Text <> '')";
}



std::vector<ContentCase> fixedCases()
{
  return {
    // Ships.
    {"a ship type in 1-43 is missing", missingIds("Ship_Data", 1, 43)},
    {"the starting ships 1-5 carry the names of the pick screen",
      namesDiffer("Ship_Data", "Name", {{1, "Arcon"}, {2, "Osprey"}, {3, "Rifter"}, {4, "Incurses"}, {5, "Morgul"}})},
    {"a ship's class is not the class of its catalogue block",
      "SELECT ID, Class FROM Ship_Data WHERE Class IS NOT CASE"
      " WHEN ID <= 5 THEN 'Frigate' WHEN ID <= 10 THEN 'Destroyer' WHEN ID <= 16 THEN 'Cruiser'"
      " WHEN ID <= 21 THEN 'Battle Cruiser' WHEN ID <= 26 THEN 'Battleship' WHEN ID <= 35 THEN 'Mothership'"
      " ELSE 'Titan' END"},
    {"a starting ship lacks a laser bank, missile turret or bomb hold (its starting weapon would be lost)",
      "SELECT ID, LB, MT, BH FROM Ship_Data WHERE ID" + STARTING_SHIPS + " AND (LB < 1 OR MT < 1 OR BH < 1)"},
    {"a ship has no laser bank (an opponent flying it would be unarmed)", "SELECT ID FROM Ship_Data WHERE LB < 1"},
    {"a ship's shield, armor or hull maximum is not above 0 (the status percentages divide by them)",
      "SELECT ID FROM Ship_Data WHERE MSPoints <= 0 OR MAPoints <= 0 OR MHPoints <= 0"},
    {"a ship's total hardpoints are not the sum of its banks",
      "SELECT ID, WHP FROM Ship_Data WHERE WHP <> LB + MT + RM + HWB + BH"},
    {"a ship has a negative bank, no initiative, no size or no cargo hold",
      "SELECT ID FROM Ship_Data WHERE MIN(LB, MT, RM, HWB, BH) < 0 OR MInit < 1 OR SG2 <= 0 OR MCSpace <= 0"},
    {"a ship has a negative price or a technology level below 1",
      "SELECT ID FROM Ship_Data WHERE MIN(XarnCost, RubiesCost, DiamondsCost, DraconicCost, UraniumCost,"
      " PlutoniumCost) < 0 OR XarnCost = 0 OR TLevel < 1"},
    {"a class does not outdo the class below on average strength, hardpoints, cargo and technology",
      "WITH c AS (SELECT " + shipTier + " AS tier, AVG(MSPoints + MAPoints + MHPoints) AS points,"
      " AVG(WHP) AS hardpoints, AVG(MCSpace) AS cargo, MIN(TLevel) AS lowTech, MAX(TLevel) AS highTech"
      " FROM Ship_Data GROUP BY tier)"
      " SELECT a.tier, b.tier FROM c a JOIN c b ON b.tier = a.tier + 1 WHERE b.points <= a.points"
      " OR b.hardpoints <= a.hardpoints OR b.cargo <= a.cargo OR b.lowTech < a.highTech"},
    {"a ship costs no more Xarn than a ship of a lower class",
      "WITH s AS (SELECT ID, " + shipTier + " AS tier, XarnCost FROM Ship_Data)"
      " SELECT a.ID, b.ID FROM s a JOIN s b ON b.tier > a.tier WHERE b.XarnCost <= a.XarnCost"},

    // Weapons.
    {"a weapon in 1-125 is missing", missingIds("Weapon_Data", 1, 125)},
    {"the starting weapons carry the names of the pick screens",
      namesDiffer("Weapon_Data", "Name", {{1, "Low-Tech Phaser Array"}, {2, "Ion-Particle Blaster"},
        {3, "50mm Suspended Coil Laser Cannon"}, {4, "50mm Omega Cannon Prototype"},
        {5, "50mm High-Output Ion Blaster"}, {6, "Lightron Blaster"}, {31, "Calamity Lite Standard"},
        {32, "Ravager Lite"}, {33, "Cruise Missile"}, {34, "Warhawk Advanced Lite"}, {35, "Bloodhawk Lite"},
        {36, "Serpent Lite"}, {102, "Destructor"}, {103, "Neopryte"}, {104, "Lite Gettysburg"},
        {105, "Nako Advanced"}})},
    {"a weapon's damage type is not one the game knows",
      "SELECT ID, DamageType FROM Weapon_Data WHERE DamageType NOT IN " + damageTypes},
    {"a bomb has a damage type (a bomb hits a population, which has no ship to burn)",
      "SELECT ID, DamageType FROM Weapon_Data WHERE ID BETWEEN 102 AND 125 AND DamageType <> 'null'"},
    {"a weapon's truncated maximum damage is below its truncated minimum (the roll would divide by zero)",
      "SELECT ID, MinDamage, MaxDamage FROM Weapon_Data"
      " WHERE CAST(MaxDamage AS INTEGER) < CAST(MinDamage AS INTEGER) OR MinDamage < 0"},
    {"a weapon requires a class that no ship has",
      "SELECT ID, RequiredShipClass FROM Weapon_Data WHERE RequiredShipClass NOT IN " + shipClasses},
    {"a laser's distances are out of order or beyond the battle grid",
      "SELECT ID FROM Weapon_Data WHERE ID <= 30 AND NOT (0 <= MinTargetingDistance"
      " AND MinTargetingDistance <= MinOptimumDistance AND MinOptimumDistance < MaxOptimumDistance"
      " AND MaxOptimumDistance <= MaxTargetingDistance AND MaxTargetingDistance <= 200)"},
    {"a missile cannot reach across most of the battle grid (about 100 km) or reaches beyond it",
      "SELECT ID, MaxTargetingDistance FROM Weapon_Data WHERE ID BETWEEN 31 AND 101"
      " AND (MaxTargetingDistance < 100 OR MaxTargetingDistance > 200)"},
    {"a missile a new captain fits or meets misses at some distance two ships can start apart (up to 174 km)",
      "SELECT ID, MaxTargetingDistance FROM Weapon_Data WHERE ID" + STARTING_MISSILES
        + " AND MaxTargetingDistance < 174"},
    {"a bomb weighs nothing, or so much that its population damage overflows",
      "SELECT ID, Weight FROM Weapon_Data WHERE ID BETWEEN 102 AND 125 AND (Weight < 1 OR Weight > 130000)"},
    // A small planet (EKS 1, size 1.8, its dice at their means) holds some
    // 480 million; a bomb adds (7850 to 16450) x weight / 2 to its roll.
    {"a starting bomb needs more than 20 turns, on average, to empty a small planet",
      "SELECT ID, Weight FROM Weapon_Data WHERE ID" + STARTING_BOMBS +
      " AND 20 * ((MinDamage + MaxDamage) / 2 + 12150 * Weight / 2) < 482000000"},
    // The largest planet of a universe holds some 50 billion; the strongest
    // starting bomb must empty it within 300 turns of bombing on average.
    {"the strongest starting bomb needs more than 300 turns, on average, to empty a universe's largest planet",
      "SELECT MAX((MinDamage + MaxDamage) / 2 + 12150 * Weight / 2) AS mean FROM Weapon_Data"
      " WHERE ID" + STARTING_BOMBS + " HAVING 300 * mean < 50000000000"},
    {"a mining laser lies outside 6-30 (only the last starting laser and lasers can mine)",
      "SELECT ID FROM Weapon_Data WHERE (MiningCycleLength <> 0 OR OrePerCycle <> 0) AND ID NOT BETWEEN 6 AND 30"},
    // Nothing fits a bought weapon to a ship, so a captain can mine only if
    // he can start with a laser that mines.
    {"no starting laser can mine",
      "SELECT 'none' WHERE NOT EXISTS (SELECT 1 FROM Weapon_Data WHERE ID" + STARTING_LASERS
        + " AND MiningCycleLength > 0)"},
    {"a mining laser lacks a cycle, a whole ore yield or a reach",
      "SELECT ID FROM Weapon_Data WHERE (MiningCycleLength <> 0 OR OrePerCycle <> 0) AND (MiningCycleLength < 1"
      " OR OrePerCycle < 1 OR OrePerCycle <> CAST(OrePerCycle AS INTEGER) OR MaxTargetingDistance < 1)"},
    {"no mining laser is sold", "SELECT 'none' WHERE NOT EXISTS (SELECT 1 FROM Weapon_Data WHERE MiningCycleLength > 0)"},
    // A mining laser bought for a larger ship is the better miner: it must
    // cut more ore a second than the starting laser that also mines.
    {"a mining laser sold for a class cuts no more ore a second than the starting laser that mines",
      "SELECT m.ID, s.ID FROM Weapon_Data m, Weapon_Data s WHERE s.ID" + STARTING_LASERS
        + " AND s.MiningCycleLength > 0"
      " AND m.ID BETWEEN 7 AND 30 AND m.MiningCycleLength > 0"
      " AND 1.0 * m.OrePerCycle / m.MiningCycleLength <= 1.0 * s.OrePerCycle / s.MiningCycleLength"},
    {"a weapon has no unit size, a negative price or a technology level below 1",
      "SELECT ID FROM Weapon_Data WHERE UnitSize <= 0 OR TLevel < 1 OR MIN(XarnCost, RubiesCost, DiamondsCost,"
      " DraconicCost, LithiumCost, UraniumCost, PlutoniumCost, NuclearWasteCost) < 0 OR XarnCost = 0"},

    // Starting picks. The four starting lists are free picks, so a row no
    // better than another of its list in any figure a battle reads would be
    // a trap: each row must beat every other of its list in at least one.
    {"a starting pick is at least as bad as another of its list in every figure a battle reads",
      startingPickDominated()},
    {"a starting ship's description misplaces it in the order of play (the Osprey acts first, the Incurses "
      "after every other frigate, the Morgul only before the Incurses)",
      "WITH s AS (SELECT ID, MInit, (SELECT COUNT(*) FROM Ship_Data o WHERE o.ID" + STARTING_SHIPS
        + " AND o.MInit > t.MInit) AS faster,"
      " (SELECT COUNT(*) FROM Ship_Data o WHERE o.ID" + STARTING_SHIPS + " AND o.MInit < t.MInit) AS slower"
      " FROM Ship_Data t WHERE ID" + STARTING_SHIPS + ")"
      " SELECT ID, MInit FROM s WHERE (ID = 2 AND faster > 0) OR (ID = 4 AND slower > 0)"
      " OR (ID = 5 AND (slower <> 1 OR faster <> 3))"},
    // Two ships start some 67 km apart (the median distance of two points
    // of the battle grid, -50 to 50 on each axis), and a ship moves MInit km
    // a turn. A captain must be able to reach each starting laser's optimum
    // distance in three moves from there, whichever starting ship he flies.
    {"a starting laser's optimum distance lies more than three moves of a starting ship from 67 km",
      "SELECT w.ID, w.MinOptimumDistance, w.MaxOptimumDistance, s.ID FROM Weapon_Data w, Ship_Data s"
      " WHERE w.ID" + STARTING_LASERS + " AND s.ID" + STARTING_SHIPS +
      " AND (w.MaxOptimumDistance < 67 - 3 * s.MInit OR w.MinOptimumDistance > 67 + 3 * s.MInit)"},

    {"two ships or two weapons share a name (the lists and the purchase screens tell them apart by name)",
      "SELECT 'ship', Name FROM Ship_Data GROUP BY Name HAVING COUNT(*) > 1"
      " UNION ALL SELECT 'weapon', Name FROM Weapon_Data GROUP BY Name HAVING COUNT(*) > 1"},

    // Equipment.
    {"a planetary shield in 1-18 is missing", missingIds("Equipment_Data", 1, 18)},
    {"a planetary defense in 101-118 is missing", missingIds("Equipment_Data", 101, 118)},
    {"a clone in 201-203 is missing", missingIds("Equipment_Data", 201, 203)},
    {"a shield or defense has no strength, or a strength above its maximum",
      "SELECT ID FROM Equipment_Data WHERE (ID <= 18 OR ID BETWEEN 101 AND 118)"
      " AND (Strength <= 0 OR MaxStrength < Strength OR TLevel < 1)"},
    {"a shield or defense tier of three is not stronger than the tier below",
      "WITH e AS (SELECT ID, MaxStrength, TLevel, CASE WHEN ID <= 18 THEN 'shield' ELSE 'defense' END AS kind,"
      " (CASE WHEN ID <= 18 THEN ID - 1 ELSE ID - 101 END) / 3 AS tier FROM Equipment_Data"
      " WHERE ID <= 18 OR ID BETWEEN 101 AND 118)"
      " SELECT a.ID, b.ID FROM e a JOIN e b ON b.kind = a.kind AND b.tier > a.tier"
      " WHERE b.MaxStrength <= a.MaxStrength OR b.TLevel <= a.TLevel"},
    // A planetary battle has no end while a shield regenerates what the
    // captain's volley takes off it, and a captain flies his starting
    // weapons for good: the weakest starting laser and missile, fired
    // together, must outdo every shield's regeneration on average.
    {"a planetary shield regenerates as much as the weakest starting volley takes off it on average",
      "WITH mean(id, damage) AS (SELECT ID, (CAST(MinDamage AS INTEGER) + CAST(MaxDamage AS INTEGER)) / 2.0"
      " FROM Weapon_Data),"
      " volley(damage) AS (SELECT (SELECT MIN(damage) FROM mean WHERE id" + STARTING_LASERS + ")"
      " + (SELECT MIN(damage) FROM mean WHERE id" + STARTING_MISSILES + "))"
      " SELECT ID, Regeneration, volley.damage FROM Equipment_Data, volley"
      " WHERE ID <= 18 AND Regeneration >= volley.damage"},
    {"a defense's damage type is not one the game knows, or its damage range is broken",
      "SELECT ID FROM Equipment_Data WHERE DamageType NOT IN " + damageTypes + " OR (ID BETWEEN 101 AND 118"
      " AND (MinDamage < 0 OR CAST(MaxDamage AS INTEGER) < CAST(MinDamage AS INTEGER) OR CEXP_Reward < 1))"},
    {"a defense name could equal a captain's one-word name, or two defenses share a name (turns go by name)",
      "SELECT ID, Name FROM Equipment_Data WHERE ID BETWEEN 101 AND 118 AND (instr(Name, ' ') = 0"
      " OR Name IN (SELECT Name FROM Equipment_Data WHERE ID BETWEEN 101 AND 118 GROUP BY Name HAVING COUNT(*) > 1))"},
    {"a better clone (less experience lost) does not cost more",
      "SELECT a.ID, b.ID FROM Equipment_Data a JOIN Equipment_Data b ON b.ID = a.ID + 1"
      " WHERE a.ID IN (201, 202) AND b.XarnCost <= a.XarnCost"},
    {"an item has no unit size or a negative price",
      "SELECT ID FROM Equipment_Data WHERE UnitSize <= 0 OR MIN(XarnCost, RubiesCost, DiamondsCost, DraconicCost,"
      " LithiumCost, UraniumCost, PlutoniumCost, NuclearWasteCost) < 0"},
    {"a clone ID is also the ID of a ship, weapon or resource (stored clones are found by ID alone)",
      "SELECT ID FROM Ship_Data WHERE ID BETWEEN 201 AND 203 UNION ALL SELECT ID FROM Weapon_Data"
      " WHERE ID BETWEEN 201 AND 203 UNION ALL SELECT ID FROM Resource_Data WHERE ID BETWEEN 201 AND 203"},

    // Resources and ores.
    {"a tradeable resource in 1-9 is missing", missingIds("Resource_Data", 1, 9)},
    {"an ore in 31-33 is missing", missingIds("Resource_Data", 31, 33)},
    {"the tradeable resources are not the nine a captain holds",
      namesDiffer("Resource_Data", "Name", {{1, "Xarn"}, {2, "Rubies"}, {3, "Diamonds"}, {4, "Draconic"},
        {5, "Lithium"}, {6, "Uranium"}, {7, "Plutonium"}, {8, "Platinum"}, {9, "Nuclear Waste"}})},
    {"a resource or ore has no unit size (an asteroid's units divide by it) or no price",
      "SELECT ID FROM Resource_Data WHERE UnitSize <= 0 OR UnitCost < 1"},
    {"a rarer ore (a higher grade) sells for no more a unit than a commoner one",
      "SELECT a.ID, b.ID FROM Resource_Data a JOIN Resource_Data b ON b.Grade > a.Grade"
      " WHERE a.ID BETWEEN 31 AND 33 AND b.ID BETWEEN 31 AND 33 AND b.UnitCost <= a.UnitCost"},
    {"an ore has no ore name, or an ore value too small or too large for a belt to fill",
      "SELECT ID FROM Resource_Data WHERE ID BETWEEN 31 AND 33 AND (OName = '' OR OreValue <= 0 OR OreValue > 4800)"},

    // Messages, missions, ranks, races, names and planets.
    {"a message a screen shows is missing or empty", missingMessages(), true},
    {"message 2035 speaks of selling, but the retrieval from storage shows it too",
      "SELECT ID, Text FROM Msg_Data WHERE ID = 2035 AND Text LIKE '%sell%'", true},
    {"the missions are not numbered 1 to n without a gap (the offices walk 1 to the row count)",
      "SELECT COUNT(*), MIN(ID), MAX(ID) FROM Mission_Data HAVING COUNT(*) > 0 AND (MIN(ID) <> 1 OR MAX(ID) <> COUNT(*))",
      true},
    {"mission 3, the first mission of a new captain, is missing", missingIds("Mission_Data", 3, 3), true},
    {"a mission type is not one the offices know",
      "SELECT ID, Type FROM Mission_Data WHERE Type NOT IN ('Mining', 'Transport', 'Stock', 'Survey', 'Bounty', 'Main', 'EA')",
      true},
    {"two missions share a name (a mission is refused when one of that name is active)",
      "SELECT Name FROM Mission_Data GROUP BY Name HAVING COUNT(*) > 1", true},
    {"a mission names a ship class that does not exist",
      "SELECT ID FROM Mission_Data WHERE Ship_Class_Req NOT IN " + shipClasses.substr(0, shipClasses.size() - 1)
        + ", 'Any', 'Null') OR Target_Ship_Class NOT IN " + shipClasses.substr(0, shipClasses.size() - 1) + ", 'Any', 'Null')",
      true},
    {"a mission's reward code points at no ship or weapon",
      "SELECT ID, Item_Reward FROM Mission_Data WHERE Item_Reward = ''"
      " OR (substr(Item_Reward, 1, 1) = 'S' AND (substr(Item_Reward, 2) NOT GLOB '[0-9]*'"
      " OR CAST(substr(Item_Reward, 2) AS INTEGER) NOT IN (SELECT ID FROM Ship_Data)))"
      " OR (substr(Item_Reward, 1, 1) = 'W' AND (substr(Item_Reward, 2) NOT GLOB '[0-9]*'"
      " OR CAST(substr(Item_Reward, 2) AS INTEGER) NOT IN (SELECT ID FROM Weapon_Data)))",
      true},
    {"a mining mission asks for nothing",
      "SELECT ID FROM Mission_Data WHERE Type = 'Mining' AND MAX(Ruby_Reward, Diamond_Reward, Draconic_Reward,"
      " Lithium_Reward, Platinum_Reward, Uranium_Reward, Plutonium_Reward) < 1",
      true},
    {"a mining mission's name does not say every amount it asks (no screen shows them as asked)",
      "SELECT ID, Name FROM Mission_Data WHERE Type = 'Mining' AND ("
      " (Ruby_Reward > 0 AND instr(Name, ' ' || Ruby_Reward || ' Rubies') = 0)"
      " OR (Diamond_Reward > 0 AND instr(Name, ' ' || Diamond_Reward || ' Diamonds') = 0)"
      " OR (Draconic_Reward > 0 AND instr(Name, ' ' || Draconic_Reward || ' Draconic') = 0)"
      " OR (Lithium_Reward > 0 AND instr(Name, ' ' || Lithium_Reward || ' Lithium') = 0)"
      " OR (Platinum_Reward > 0 AND instr(Name, ' ' || Platinum_Reward || ' Platinum') = 0)"
      " OR (Uranium_Reward > 0 AND instr(Name, ' ' || Uranium_Reward || ' Uranium') = 0)"
      " OR (Plutonium_Reward > 0 AND instr(Name, ' ' || Plutonium_Reward || ' Plutonium') = 0))",
      true},
    {"the ranks 1-9 are not the nine titles the opponent generator compares",
      namesDiffer("Rank_Data", "Name", {{1, "Private"}, {2, "Private First Class"}, {3, "Sub-Lieutenant"},
        {4, "Lieutenant"}, {5, "Lieutenant-Commander"}, {6, "Commander"}, {7, "Captain"}, {8, "Commodore"},
        {9, "Admiral"}}),
      true},
    {"a race in 1-7 is missing", missingIds("Race_Data", 1, 7), true},
    {"a name prefix in 1-8 is missing", missingIds("Name_DB", 1, 8), true},
    {"a name root in 42-47 is missing", missingIds("Name_DB", 42, 47), true},
    {"a name suffix in 86-95 is missing", missingIds("Name_DB", 86, 95), true},
    {"a name part is empty or has a blank (a captain's name must be one word)",
      "SELECT ID, Part FROM Name_DB WHERE (ID BETWEEN 42 AND 47 AND Part = '') OR instr(Part, ' ') > 0", true},
    {"a planet name is used twice", "SELECT Name FROM Planet_Names GROUP BY Name HAVING COUNT(*) > 1", true},
    {"a planet shares its name with a ship",
      "SELECT Name FROM Planet_Names WHERE Name IN (SELECT Name FROM Ship_Data)", true},
    {"a planet name holds a double quote or is the free-slot word \"Default\"",
      "SELECT ID, Name FROM Planet_Names WHERE instr(Name, '\"') > 0 OR Name = 'Default' OR Name = ''", true},
    {"fewer planet names than the fifteen planet slots",
      "SELECT COUNT(*) FROM Planet_Names HAVING COUNT(*) < 15", true},
  };
}



// The rows returned by `sql`, each as "a | b | c", at most ten of them.
std::vector<std::string> offendingRows(sqlite3* db, const std::string& sql, std::string& error)
{
  std::vector<std::string> rows;
  // Stays null when the query does not compile, so the early return below has nothing to finalize.
  sqlite3_stmt* statement = nullptr;
  if(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // A query that does not compile and a rule that holds both give no rows, so this text is how
    // the caller tells them apart. It is copied at once because SQLite may reuse its message
    // buffer on the next call.
    error = sqlite3_errmsg(db);
    return rows;
  }
  // Ten rows are enough to find a fault; a rule broken by a whole table would otherwise flood the
  // report. The step comes before the size test, so an eleventh row may be fetched but is not
  // stored.
  while(sqlite3_step(statement) == SQLITE_ROW && rows.size() < 10) {
    std::string line;
    for(int column = 0; column < sqlite3_column_count(statement); ++column) {
      // SQLite turns numbers into text here and returns a null pointer for NULL, which std::string
      // cannot take. The text belongs to the statement and lasts until the next step, hence the
      // copy.
      const unsigned char* text = sqlite3_column_text(statement, column);
      line += (column ? " | " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(line);
  }
  // sqlite3_close refuses to close a database that still has open statements.
  sqlite3_finalize(statement);
  return rows;
}



// One case per column of every table: a text column holds only texts (a NULL
// would be logged and shown as a stray digit on every read), a number column
// only numbers (a text would read as 0).
std::vector<ContentCase> columnTypeCases(sqlite3* db, std::string& error)
{
  // The cases come from the schema itself, so a new table or column is checked without an edit
  // here. The queries select ID, so a new table needs a column of that name.
  std::vector<ContentCase> cases;
  // Sets textTables, which adds a note to the failure heading and changes nothing in the check.
  const std::string textTables = "('Msg_Data', 'Mission_Data', 'Rank_Data', 'Race_Data', 'Dispo_Data', 'Name_DB',"
    " 'Planet_Names')";
  sqlite3_stmt* statement = nullptr;
  if(sqlite3_prepare_v2(db, ("SELECT m.name, p.name, p.type, m.name IN " + textTables
      + " FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' ORDER BY m.name, p.cid").c_str(),
      -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return cases;
  }
  while(sqlite3_step(statement) == SQLITE_ROW) {
    const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const std::string column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
    // An exact match: a column declared as anything other than TEXT in capitals is checked as a
    // number column.
    const bool isText = type == "TEXT";
    // SQLite ties a type to the value and not firmly to the column, so a text can sit in a number
    // column. For a TEXT column Class in Ship_Data the query is "SELECT ID FROM Ship_Data WHERE
    // typeof(Class) <> 'text'"; a number column gets the NOT IN form. typeof reports a NULL as
    // 'null', which both forms catch.
    cases.push_back({table + "." + column + (isText ? " holds a NULL or a value that is not text" : " holds a NULL or a text"),
      "SELECT ID FROM " + table + " WHERE typeof(" + column + ")"
        + (isText ? " <> 'text'" : " NOT IN ('integer', 'real')"),
      sqlite3_column_int(statement, 3) != 0});
  }
  sqlite3_finalize(statement);
  return cases;
}



// One test for the whole database, because the column cases are known only once the schema has
// been read. The checks in the loop use EXPECT, so one broken rule does not hide the rest of the
// report.
TEST(ReferenceContent, HoldsEveryRowTheGameReadsAndNoValueThatBreaksIt)
{
  sqlite3* db = nullptr;
  // Read-only, so a missing file fails here instead of being created empty, and the shipped data
  // cannot be changed. KD_BUILD_DIR has to be a string literal, as it is joined to the path at
  // compile time. ASSERT ends the test because the queries need an open database.
  ASSERT_EQ(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::string error;
  std::vector<ContentCase> cases = fixedCases();
  // The returned vector lives until the loop ends, so its strings can be moved out rather than
  // copied.
  for(ContentCase& typeCase : columnTypeCases(db, error))
    cases.push_back(std::move(typeCase));
  // Tested before the loop reuses the variable: if the schema could not be read, the column cases
  // would be absent and the test could pass without them.
  EXPECT_EQ(error, "");
  for(const ContentCase& c : cases) {
    SCOPED_TRACE(c.what + (c.textTables ? " (message, mission, rank, race, name or planet tables)" : ""));
    // offendingRows writes the text only on failure, so a leftover from one bad query would fail
    // the cases after it.
    error.clear();
    const std::vector<std::string> rows = offendingRows(db, c.offendingRows, error);
    // A renamed column makes the query fail to compile and return no rows, which the row check
    // alone would accept. The SQL is printed to find the place.
    EXPECT_EQ(error, "") << c.offendingRows;
    std::string shown;
    for(const std::string& line : rows)
      shown += "\n  " + line;
    // One line per row, such as "7 | NULL" for a ship 7 without a class; ten lines may mean that
    // more rows offend.
    EXPECT_TRUE(rows.empty()) << "offending rows:" << shown;
  }
  sqlite3_close(db);
}



// "3) Seach for ships" rolls the encounter at the ship's own initiative: every
// starting ship must meet a ship on at least one search in four. The chance
// is counted over every pair of the rule's two dice (a d20, then a d100).
TEST(ReferenceContent, EveryStartingShipMeetsAShipOnOneSearchInFour)
{
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* ships = nullptr;
  const std::string startingShips = "SELECT Name, MInit FROM Ship_Data WHERE ID" + STARTING_SHIPS + " ORDER BY ID";
  ASSERT_EQ(sqlite3_prepare_v2(db, startingShips.c_str(), -1, &ships, nullptr), SQLITE_OK);
  int shipCount = 0;
  while(sqlite3_step(ships) == SQLITE_ROW) {
    ++shipCount;
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(ships, 0));
    const int initiative = sqlite3_column_int(ships, 1);
    int battles = 0;
    for(int d20 = 0; d20 < 20; ++d20)
      for(int d100 = 0; d100 < 100; ++d100) {
        ScriptedRandom dice{d20, d100};
        battles += rollEncounter(initiative) ? 1 : 0;
      }
    EXPECT_GE(battles * 4, 20 * 100) << name << " (MInit " << initiative << ") meets a ship on " << battles
                                     << " of 2000 searches";
  }
  sqlite3_finalize(ships);
  sqlite3_close(db);
  EXPECT_EQ(shipCount, 5);
}

}
