/*
 * Supplies the save tests with their databases, a fully populated game and text they can compare.
 * Constructing the fixture writes the reference database and a save file with the shipped schema
 * into its folder; richGame then assembles a game in memory, which the tests gather, write and
 * load back. dumpState turns a game into lines of labelled fields through the small text helpers,
 * so a value lost or altered between two games shows up as differing text. dumpTables does the
 * same for the rows of a save file, reading it through SQLite and not through the loader.
 */
#include "saves/SaveFixture.h"

#include "saves/SaveTables.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The IDs 201, 202 and 7 must stay equal to the FIXTURE_ constants in the header. The inserts name
// no columns, so each row has to give a value for every column in the table's own order.
const char* referenceRowsSql = R"SQL(
INSERT INTO Weapon_Data VALUES
  (201, 'Pulse Laser', 'A laser', 2.5, 7.5, 1.0, 0, 10, 40, 60, 1, 'Frigate', 3.0, 0, 0.0,
   10, 0, 0, 0, 0, 0, 0, 0, 0, 'piercing1'),
  (202, 'Mining Laser', 'Cuts rock', 1.0, 2.0, 1.0, 0, 5, 20, 30, 1, 'Frigate', 4.0, 12, 2.5,
   10, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Ship_Data VALUES
  (7, 'Wasp', 'A frigate', 'Frigate', 50.0, 40.0, 30.0, 3, 2, 1, 0, 0, 0, 120, 25.5, 80.0, 1,
   100, 0, 0, 0, 0, 0);
)SQL";

// Hexfloat writes a float exactly: 0.1f gives 0x1.99999ap-4, while the default six digits would
// print 0.1 for its nearest neighbours too and hide a rounding error. Integers and strings print
// as usual.
template <class T>
std::string text(const T& value)
{
  std::ostringstream out;
  out << std::hexfloat << value;
  return out.str();
}

// The expansion begins with <<, so uses are chained without an operator between them: out F(s.LB)
// with three banks writes " s.LB=3". The label is the expression as spelled at the call.
#define F(x) << " " #x "=" << text(x)

// A template because both a stored ShipRecord and a flying Ship go through it. It ends without a
// newline, so callers can append more fields to the same line.
template <class S>
std::string shipStats(const S& s)
{
  std::ostringstream out;
  out F(s.Name) F(s.Class) F(s.TLevel) F(s.SPoints) F(s.APoints) F(s.HPoints) F(s.MSPoints) F(s.MAPoints)
    F(s.MHPoints) F(s.MInit) F(s.LB) F(s.MT) F(s.BH) F(s.RM) F(s.HWB) F(s.WHP) F(s.ULB) F(s.UMT) F(s.UBH)
    F(s.URM) F(s.UHWB) F(s.Max_Weapon_Spreads);
  return out.str();
}

std::string recordText(const ShipRecord& r)
{
  std::ostringstream out;
  out << shipStats(r) F(r.SG2) F(r.MCSpace) F(r.SSID) F(r.STID) F(r.Location);
  return out.str();
}

// The ship record is printed only for a stack marked as a ship; for goods its contents play no
// part in the comparison.
std::string stackText(const InventoryItem& i)
{
  std::ostringstream out;
  out << "  stack" F(i.iid) F(i.amount) F(i.isg2) F(i.type) F(i.bIsShip);
  if(i.bIsShip)
    out << recordText(i.record);
  return out.str() + "\n";
}

// Reads only the fields that all five hardpoint lists have in common. What belongs to laser banks
// or bomb holds alone is added by flyingShipText.
template <class Slot>
std::string slotsText(const std::vector<Slot>& slots)
{
  std::ostringstream out;
  for(const Slot& s : slots) {
    const InstalledWeapon& w = s.weapon;
    out << "  hardpoint" F(s.hardpointIndex) F(s.weaponType) F(w.name) F(w.weaponId) F(w.minRange) F(w.maxRange)
      F(w.optimumMin) F(w.optimumMax) F(w.damageMin) F(w.damageMax) F(w.damageType) F(w.techLevel)
      F(w.requiredShipClass) F(w.unitSize) << "\n";
  }
  return out.str();
}

// Stats, hardpoints and spreads of a flying ship.
std::string flyingShipText(const Ship& ship)
{
  std::string out = shipStats(ship) + "\n";
  out += slotsText(ship.laserBanks) + slotsText(ship.missileTurrets) + slotsText(ship.bombHolds)
    + slotsText(ship.railgunMounts) + slotsText(ship.heavyWeaponsBays);
  for(const LaserBank& bank : ship.laserBanks)
    out += "  mining " + text(bank.miningCycleLength) + " " + text(bank.orePerCycle) + "\n";
  for(const BombHold& hold : ship.bombHolds)
    out += "  weight " + text(hold.weight) + "\n";
  // Slots are numbered from one in the text, so spreads[2] appears as "spread 3". An empty slot
  // prints nothing, yet the entries after it keep their own number.
  for(int slot = 0; slot < SPREAD_SLOTS; ++slot)
    for(const HardpointEntry& e : ship.spreads[static_cast<std::size_t>(slot)])
      out += "  spread " + std::to_string(slot + 1) + " " + text(e.hardpointIndex) + " " + e.weaponType + "\n";
  return out;
}

std::string missionText(const Mission& m)
{
  std::ostringstream out;
  out << "mission" F(m.ID) F(m.Name) F(m.Description) F(m.Type) F(m.CBE_Lvl_Req) F(m.Ship_Class_Req) F(m.Item_Req)
    F(m.Duration) F(m.Difficulty) F(m.Locale_Sector) F(m.Locale_System) F(m.Target_Name) F(m.Target_Ship_Class)
    F(m.Bounty) F(m.Xarn_Reward) F(m.Ruby_Reward) F(m.Diamond_Reward) F(m.Draconic_Reward) F(m.Lithium_Reward)
    F(m.Platinum_Reward) F(m.Uranium_Reward) F(m.Plutonium_Reward) F(m.Nuclear_Waste_Reward) F(m.CEXP_Reward)
    F(m.Item_Reward) F(m.Mission_State) << "\n";
  return out.str();
}

// Defenses, shields and belts follow their planet's line, and asteroids their belt's, so a record
// attached to the wrong parent changes the text even when its own fields are right.
std::string planetText(const Planet& p)
{
  std::ostringstream out;
  out << "planet" F(p.ID) F(p.Name) F(p.Disposition) F(p.Affiliation) F(p.Race) F(p.EKS) F(p.Planet_Size)
    F(p.Current_Pop) F(p.Max_Pop) F(p.Player_Owned) F(p.Is_Destroyed) << "\n";
  for(const PlanetaryDefense& d : p.defenses)
    out << "  defense" F(d.equipmentId) F(d.name) F(d.maxIntegrity) F(d.minDamage) F(d.maxDamage) F(d.damageType)
      F(d.technologyLevel) F(d.cexpReward) << "\n";
  for(const PlanetaryShield& s : p.shields)
    out << "  shield" F(s.equipmentId) F(s.name) F(s.maxStrength) F(s.regenerationRate) F(s.technologyLevel) << "\n";
  for(const AsteroidBelt& b : p.belts) {
    out << "  belt" F(b.BName) F(b.BSize) F(b.BFull) << "\n";
    for(const Asteroid& a : b.asteroids)
      out << "    asteroid" F(a.AName) F(a.OName) F(a.AOID) F(a.ADesc) F(a.ASize) F(a.OAmount) F(a.XPos) F(a.YPos)
        F(a.ZPos) << "\n";
  }
  return out.str();
}
}



// The path starts at the source tree, not the working folder, so the tests create their saves from
// the same schema file that ships.
std::string saveSchemaSql()
{
  std::ifstream in(fs::path(KD_SOURCE_DIR) / "db" / "save_schema.sql");
  std::stringstream sql;
  sql << in.rdbuf();
  return sql.str();
}



SaveFixture::SaveFixture()
{
  makeDb(dir.path() / "kdDatabase.sqlite", worldFixtureSql(numberedPlanetNames(3), referenceRowsSql));
  makeDb(savePath(), saveSchemaSql());
}



LoadedGame richGame()
{
  LoadedGame game;
  Player& p = game.player;
  p.name = "Ann O'Hara";
  p.rank = "Commander";
  p.affiliation = "Earth Alliance";
  // Xarn and Nuclear_Waste take the two ends of the int range, so a narrower or unsigned step on
  // the way to the file and back would show.
  p.Xarn = INT_MAX;
  p.Rubies = 2;
  p.Diamonds = 3;
  p.Draconic = 4;
  p.Lithium = 5;
  p.Platinum = 6;
  p.Uranium = 7;
  p.Plutonium = 8;
  p.Nuclear_Waste = INT_MIN;
  p.Planets_Destroyed = 9;
  p.FKills = 10;
  p.DKills = 11;
  p.CKills = 12;
  p.BCKills = 13;
  p.BKills = 14;
  p.MKills = 15;
  p.TKills = 16;
  p.CEXPLvl = 4;
  p.CEXP = 5000;
  p.CEXPTNL = 4000;  // at or past the next level: no level step on load
  p.Name = "Kestrel";
  p.Class = "Frigate";
  p.TLevel = 2;
  p.SPoints = 0.1f;
  p.APoints = 1e-7f;
  p.HPoints = 33.3f;
  p.MSPoints = 50;
  p.MAPoints = 40;
  p.MHPoints = 30;
  p.MInit = 120;
  p.SG2 = 25.5f;
  p.MCSpace = 200.0f;
  p.LB = 3;
  p.MT = 1;
  p.RM = 1;
  p.WHP = 5;
  p.ULB = 2;
  p.Max_Weapon_Spreads = 4;
  p.SID = FIXTURE_SHIP;
  p.SSID = -1;
  p.STID = -1;
  p.Location = "none";
  // The bank and mount counts are set before this call and add up to WHP: 3 + 1 + 1 = 5. Two
  // lasers are then installed, leaving one laser bank empty.
  p.buildHardpoints();
  p.installWeapon(FIXTURE_LASER, "laser");
  p.installWeapon(FIXTURE_MINING_LASER, "laser");
  // Fixes the count at the two lasers just installed, whatever installWeapon did to the value set
  // earlier.
  p.ULB = 2;
  // The slot between these two stays empty, so a save that closed the gap would bring the second
  // spread back under another number.
  p.spreads[0] = {{0, "laser"}, {1, "laser"}};
  p.spreads[2] = {{0, "missile"}};
  p.cargoHold.emplace_back(31, 40, "Ore", 2.0f, false);
  ShipRecord carried;
  carried.Name = "Spare";
  carried.Class = "Frigate";
  carried.SPoints = 12.25f;
  carried.SG2 = 25.5f;
  carried.MCSpace = 80;
  carried.Max_Weapon_Spreads = 2;
  carried.SSID = 3;
  carried.STID = 9;
  carried.Location = "hold";
  p.storeShipInCargoHold("Ship", carried, FIXTURE_SHIP);
  p.cargoHold.emplace_back(FIXTURE_LASER, 2, "Weapon", 3.0f, false);
  // Stacks were put straight into cargoHold, so the used space is worked out once the last one is
  // in; dumpState prints it.
  p.recomputeCargoUsed();

  for(int w = 1; w <= 2; ++w) {
    Player& member = p.wingmen.emplace_back();
    member.name = "Wing " + std::to_string(w);
    member.rank = "Lieutenant";
    member.CEXPLvl = w + 1;
    member.Name = "Escort " + std::to_string(w);
    member.Class = "Frigate";
    member.HPoints = 10.5f * static_cast<float>(w);
    member.LB = w;
    member.Max_Weapon_Spreads = 2;
    member.buildHardpoints();
    member.installWeapon(FIXTURE_LASER, "laser");
    member.ULB = 1;
    member.spreads[1] = {{0, "laser"}};
  }

  // States 0 and 1 go to the active list and 2, 3 and 4 to the completed one, giving missions 10
  // and 11 active and 12 to 14 completed.
  for(int state = 0; state <= 4; ++state) {
    Mission m;
    m.ID = 10 + state;
    m.Name = "Mission " + std::to_string(state);
    m.Type = "Bounty";
    m.Item_Req = "No Information";
    m.Bounty = 100 * state;
    m.Platinum_Reward = 7;
    m.Uranium_Reward = 8;
    m.Item_Reward = "No Reward";
    m.Mission_State = state;
    (state <= 1 ? p.activeMissions : p.completedMissions).push_back(m);
  }
  p.relationships.push_back({"Earth Alliance", 30});
  p.relationships.push_back({"Juslorth Empire", -80});

  World& world = game.world;
  const char* names[] = {"Kel'mar", "A'b'c", "Plain"};
  for(int id = 1; id <= 3; ++id) {
    Planet& planet = world.planets.emplace_back(id, names[id - 1], "Hostile", "Juslorth Empire", "Juslorth");
    planet.EKS = 0.1f * static_cast<float>(id);
    planet.Planet_Size = 2.5f;
    // Both populations are beyond 2147483647, the largest 32-bit signed int, so they survive only
    // if kept in 64 bits throughout.
    planet.Max_Pop = 5000000000LL;
    planet.Current_Pop = 3000000001LL;
    planet.Is_Destroyed = id == 3;
    planet.addInstallation(true, 100 + id, false, 0);
    planet.addInstallation(false, 0, true, id);
    // Planet 3, the destroyed one, gets no belts. The other two get two belts of three asteroids
    // each, 4 belts and 12 asteroids in all.
    if(id < 3) {
      for(int b = 1; b <= 2; ++b) {
        planet.addAsteroidBelt(0, true, planet.Name + " Asteroid Belt " + std::to_string(b), 1234.5f * b);
        for(int a = 0; a < 3; ++a)
          planet.belts.back().addAsteroid(31 + a, a, -a, 1000 * a, "Rock", "Lithium Ore", "Dark rock",
            10.5f + a, 7.25f * a);
      }
    }
  }
  for(int id = 1; id <= 2; ++id) {
    GeneratedStationRow row{id, std::string(names[id - 1]) + " Alpha", "Earth Alliance", "Warm", id, id + 2,
      1500.0f, 1.0f};
    world.restoreStation(row);
  }
  world.stations[0].addStoredItem(201, 1, "Clone", 1.0f);
  world.stations[0].addStoredItem(32, 12, "Ore", 4.0f);
  // A copy, so renaming it leaves the ship already in the captain's hold as it was.
  ShipRecord parked = carried;
  parked.Name = "Parked";
  parked.STID = 1;
  InventoryItem stack(parked, true, FIXTURE_SHIP, 1);
  stack.type = "Ship";
  world.stations[1].storage.push_back(stack);
  // The parked ship was pushed directly into storage, so the totals are refreshed after the last
  // stack is placed.
  for(Station& station : world.stations)
    station.updateUsedStorageSpace();
  return game;
}



// Lists are written in their stored order, so the same records in another order count as a
// difference. Missions carry the name of their list, which tells an active one from a completed
// one with equal fields.
std::string dumpState(const Player& p, const World& world)
{
  std::ostringstream out;
  out << "captain" F(p.name) F(p.rank) F(p.affiliation) F(p.Xarn) F(p.Rubies) F(p.Diamonds) F(p.Draconic)
    F(p.Lithium) F(p.Platinum) F(p.Uranium) F(p.Plutonium) F(p.Nuclear_Waste) F(p.Planets_Destroyed) F(p.FKills)
    F(p.DKills) F(p.CKills) F(p.BCKills) F(p.BKills) F(p.MKills) F(p.TKills) F(p.CEXPLvl) F(p.CEXP) F(p.CEXPTNL)
    << "\nship" << flyingShipText(p) << "ship" F(p.SG2) F(p.MCSpace) F(p.SID) F(p.SSID) F(p.STID) F(p.Location)
    F(p.cargoUsed) << "\n";
  for(const InventoryItem& stack : p.cargoHold)
    out << stackText(stack);
  for(const Player& w : p.wingmen)
    out << "wingman" F(w.name) F(w.rank) F(w.CEXPLvl) << flyingShipText(w);
  for(const Mission& m : p.activeMissions)
    out << "active " << missionText(m);
  for(const Mission& m : p.completedMissions)
    out << "completed " << missionText(m);
  for(const Relationship& r : p.relationships)
    out << "relation" F(r.name) F(r.affinity) << "\n";
  for(const Station& s : world.stations) {
    out << "station" F(s.id) F(s.name) F(s.affiliation) F(s.disposition) F(s.tLevel) F(s.sLevel)
      F(s.maxPlayerStorageSpace) F(s.costMultiplier) F(s.usedStorageSpace) << "\n";
    for(const InventoryItem& stack : s.storage)
      out << stackText(stack);
  }
  for(const Planet& planet : world.planets)
    out << planetText(planet);
  return out.str();
}



std::string dumpTables(const fs::path& file)
{
  sqlite3* db = nullptr;
  std::string dump;
  // Read-only mode neither creates a missing file nor writes to an existing one. SQLite usually
  // hands back a connection even when opening fails, hence the close on that path as well.
  if(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << file;
    return dump;
  }
  // The empty rows serve only to make forEachTable visit each table; the row list passed to the
  // callback is ignored.
  SaveRows none;
  forEachTable(none, [&](const auto& table, const auto&) {
    dump += std::string(table.name) + "\n";
    sqlite3_stmt* statement = nullptr;
    if(sqlite3_prepare_v2(db, (std::string("Select * From ") + table.name).c_str(), -1, &statement, nullptr)
        != SQLITE_OK) {
      ADD_FAILURE() << "cannot read " << table.name << " of " << file << ": " << sqlite3_errmsg(db);
      sqlite3_finalize(statement);
      // Leaves only the callback, so the remaining tables are still dumped after the failure is
      // recorded.
      return;
    }
    // Declared outside the loop so the check below can tell the normal end, SQLITE_DONE, from an
    // error that cut the table short.
    int stepped = SQLITE_ROW;
    while((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
      for(int c = 0; c < sqlite3_column_count(statement); ++c) {
        const unsigned char* value = sqlite3_column_text(statement, c);
        dump += std::to_string(sqlite3_column_type(statement, c)) + ":"
          + (value ? reinterpret_cast<const char*>(value) : "NULL") + "|";
      }
      dump += "\n";
    }
    if(stepped != SQLITE_DONE)
      ADD_FAILURE() << "reading " << table.name << " of " << file << " stopped: " << sqlite3_errmsg(db);
    // Comes after the error text is read, and before the close, since sqlite3_close refuses a
    // connection that still has open statements.
    sqlite3_finalize(statement);
  });
  sqlite3_close(db);
  return dump;
}



void addMiningLaserBank(const fs::path& save)
{
  // The hardpoint row and the three counts change together, for example LB from 1 to 2, so the
  // ship row still agrees with its hardpoints. The table also holds carried and parked ships, so
  // the lowest rowid picks out the captain's.
  execSql(save, "INSERT INTO PShip_WHPVect VALUES (1, 7, 'laser'); "
    "UPDATE PShip_Data SET LB = LB + 1, ULB = ULB + 1, WHP = WHP + 1 WHERE rowid = (SELECT MIN(rowid) FROM PShip_Data);");
}
