#include "saves/SaveLoader.h"

#include "data/ReferenceBatch.h"
#include "saves/SaveFile.h"
#include "saves/SaveGame.h"
#include "saves/ShipStats.h"

#include <iostream>
#include <set>

namespace {
// What applying one row did: placed with or without its progress dot, or
// skipped because it names a row or slot that does not exist.
enum class Placed { Dot, NoDot, Skipped };

// The load's connection, its rows and the fresh records they go to.
struct LoadRun {
  LoadRun(const std::string& path, LoadedGame& game) : file(path), game(game) {}

  SaveFile file;
  SaveRows rows;
  LoadedGame& game;
  int failures = 0;
  // The check the last skipped row failed, for the problem log.
  const char* refusal = "";
  // The PShip_Data rows a hold or storage row has taken as its parked ship.
  std::set<int> parkedShipsTaken;

  void fail(const char* what)
  {
    reportFailure(what);
    ++failures;
  }

  // A row refused for failing a check: skipped, the check kept for the
  // table's report.
  Placed refuse(const char* check)
  {
    refusal = check;
    return Placed::Skipped;
  }

  // The problem report of a table the load refuses for a check of its own
  // (the reads report their own failures).
  void reportRefusal(const char* table, const std::string& check)
  {
    file.report("SQL Code 9", std::string(table) + ": " + check, __FILE__, __LINE__);
  }
};



// The first flag row of that name, or null.
const NameValueRow* findFlag(const std::vector<NameValueRow>& flags, const std::string& name)
{
  for(const NameValueRow& flag : flags)
    if(flag.name == name)
      return &flag;
  return nullptr;
}



// Whether every number of the table lies in its column's range; a refusal
// ("SQL Code 9") is reported when one does not.
template <class Row>
bool inRanges(LoadRun& run, const SaveTable<Row>& table)
{
  int outside = 0;
  if(!run.file.countOutOfRange(table, outside))
    return false;
  if(outside > 0)
    run.reportRefusal(table.name, std::to_string(outside) + " row(s) with a number outside its column's range or none");
  return outside == 0;
}



// The notice of a table that cannot be taken; the belt tables close their
// progress line as well.
template <class Row>
bool failTable(LoadRun& run, const SaveTable<Row>& table)
{
  run.fail(table.failureText);
  if(table.dotMark > 0)
    std::cout << "Done" << "\n\n";
  return false;
}



// Element index of list, or null for an index outside it.
template <class T>
T* element(std::vector<T>& list, int index)
{
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
    : nullptr;
}



// Reads a table (when it has no flag or its flag is 1) and applies its rows
// in order with their progress marks. False after an earlier failure; when
// it was to be read and failed, held a number out of its range or a row had
// to be skipped; and when the flags leave out a table that holds rows (the
// next save would lose them).
template <class Row, class Apply>
bool loadTable(LoadRun& run, const SaveTable<Row>& table, std::vector<Row>& rows, Apply apply)
{
  // A load that has failed takes nothing more, so its notice stays on the
  // screen right above the outcome instead of scrolling away.
  if(run.failures > 0)
    return false;
  if(table.flag) {
    const NameValueRow* flag = findFlag(run.rows.saveFlags, table.flag);
    if(!flag || flag->value == 0) {
      int count = 0;
      if(!run.file.countRows(table.name, count))
        return failTable(run, table);
      if(count > 0)
        run.reportRefusal(table.name, "rows in a table Save_Flags does not flag as written");
      return count == 0 || failTable(run, table);
    }
  }
  if(!inRanges(run, table) || !run.file.readRows(table, rows)) {
    // Rows read before the failure name nothing later tables may rely on.
    rows.clear();
    return failTable(run, table);
  }
  std::cout << table.loadingText;
  int dotted = 0;
  bool skipped = false;
  for(std::size_t i = 0; i < rows.size(); ++i) {
    Placed placed = apply(rows[i], i);
    skipped = skipped || placed == Placed::Skipped;
    if(placed == Placed::Dot && dotAfterRow(table.dotMark, ++dotted))
      std::cout << '.';
  }
  std::cout << "Done" << "\n\n";
  if(skipped) {
    run.reportRefusal(table.name, run.refusal);
    run.fail(table.failureText);
  }
  return !skipped;
}



ShipRecord parkedShipRecord(const PShipDataRow& row)
{
  ShipRecord record;
  copyShipRow(record, row);
  return record;
}



template <class SpreadRow>
Placed addSpreadEntry(LoadRun& run, Ship& ship, const SpreadRow& row)
{
  if(row.Spread_ID < 1 || row.Spread_ID > SPREAD_SLOTS)
    return run.refuse("a spread slot outside 1 to 9");
  ship.appendToSpread(row.Spread_ID, row.HPWeapType, row.ID);
  return Placed::Dot;
}



// Hardpoint rows come after the ship's counts; a row beyond them would
// give the ship a hardpoint it was not built with.
template <class HardpointRow>
Placed addHardpoint(LoadRun& run, Ship& ship, const HardpointRow& row)
{
  if(!ship.appendHardpoint(row.ID, row.Weap_ID, row.Weap_Type))
    return run.refuse("a weapon kind that is none of the five");
  const int kind = hardpointKindNumber(row.Weap_Type);
  return ship.countHardpoints(kind) <= ship.hardpointCapacity(kind) ? Placed::Dot
    : run.refuse("more hardpoints of a kind than the ship has");
}



// A "Ship" row names a parked ship's PShip_Data row; row 0 is the captain's,
// and each other row is one ship, so it is named once.
const PShipDataRow* parkedShip(LoadRun& run, int iid)
{
  const PShipDataRow* ship = iid < 1 ? nullptr : element(run.rows.pshipData, iid);
  if(!ship) {
    run.refuse("a parked ship that has no PShip_Data row");
    return nullptr;
  }
  if(!run.parkedShipsTaken.insert(iid).second) {
    run.refuse("a parked ship named more than once");
    return nullptr;
  }
  return ship;
}



void loadCaptain(LoadRun& run)
{
  Player& player = run.game.player;
  loadTable(run, savetables::PLAYER_DATA, run.rows.playerData,
    [&player](const PlayerDataRow& row, std::size_t i) {
      if(i > 0)
        return Placed::NoDot;
      player.name = row.Name;
      player.rank = row.Rank;
      player.affiliation = row.Affiliated;
      player.CEXPLvl = row.CEXPLvl;
      player.Planets_Destroyed = row.Planets_Destroyed;
      player.FKills = row.FKills;
      player.DKills = row.DKills;
      player.CKills = row.CKills;
      player.BCKills = row.BCKills;
      player.BKills = row.BKills;
      player.MKills = row.MKills;
      player.TKills = row.TKills;
      player.CEXP = row.CEXP;
      player.CEXPTNL = row.CEXPTNL;
      player.Xarn = row.Xarn;
      player.Rubies = row.Rubies;
      player.Diamonds = row.Diamonds;
      player.Draconic = row.Draconic;
      player.Lithium = row.Lithium;
      player.Platinum = row.Platinum;
      player.Uranium = row.Uranium;
      player.Plutonium = row.Plutonium;
      player.Nuclear_Waste = row.Nuclear_Waste;
      return Placed::Dot;
    });
  loadTable(run, savetables::PSHIP_DATA, run.rows.pshipData, [&player](const PShipDataRow& row, std::size_t i) {
    // The other rows are parked ships, placed with the cargo and storage.
    if(i > 0)
      return Placed::NoDot;
    copyShipRow(player, row);
    player.setMaxWeaponSpreads(row.Max_Weapon_Spreads);
    player.SID = row.SID;
    return Placed::Dot;
  });
}



void loadShipParts(LoadRun& run)
{
  Player& player = run.game.player;
  loadTable(run, savetables::PSHIP_WSPREADS, run.rows.pshipWSpreads,
    [&](const PShipWSpreadRow& row, std::size_t) { return addSpreadEntry(run, player, row); });
  loadTable(run, savetables::PSHIP_WHPVECT, run.rows.pshipWHPVect,
    [&](const PShipWHPVectRow& row, std::size_t) { return addHardpoint(run, player, row); });
  // Stacks come back as saved: a load never drops one to the capacity rule.
  loadTable(run, savetables::PSHIP_INV, run.rows.pshipInv, [&](const PShipInvRow& row, std::size_t) {
    if(row.IType != "Ship") {
      player.cargoHold.emplace_back(row.IID, row.IAmount, row.IType, row.ISG2, false);
      return Placed::Dot;
    }
    const PShipDataRow* ship = parkedShip(run, row.IID);
    if(!ship)
      return Placed::Skipped;
    player.storeShipInCargoHold("Ship", parkedShipRecord(*ship), ship->SID);
    return Placed::NoDot;
  });
  player.recomputeCargoUsed();
}



void loadWingmen(LoadRun& run)
{
  std::vector<Player>& wingmen = run.game.player.wingmen;
  loadTable(run, savetables::PLAYER_W_DATA, run.rows.playerWData,
    [&wingmen](const PlayerWDataRow& row, std::size_t) {
      Player& member = wingmen.emplace_back();
      member.name = row.Name;
      member.rank = row.Rank;
      member.CEXPLvl = row.CEXPLvl;
      return Placed::Dot;
    });
  auto member = [&wingmen](int wid) { return element(wingmen, wid - 1); };
  const char* noWingman = "a wingman that does not exist";
  loadTable(run, savetables::PWSHIP_DATA, run.rows.pwshipData, [&](const PWShipDataRow& row, std::size_t) {
    Player* owner = member(row.WID);
    if(!owner)
      return run.refuse(noWingman);
    copyShipStats(*owner, row);
    owner->setMaxWeaponSpreads(row.Max_Weapon_Spreads);
    return Placed::Dot;
  });
  loadTable(run, savetables::PWSHIP_WSPREADS, run.rows.pwshipWSpreads,
    [&](const PWShipWSpreadRow& row, std::size_t) {
      Player* owner = member(row.WID);
      return owner ? addSpreadEntry(run, *owner, row) : run.refuse(noWingman);
    });
  loadTable(run, savetables::PWSHIP_WHPVECT, run.rows.pwshipWHPVect,
    [&](const PWShipWHPVectRow& row, std::size_t) {
      Player* owner = member(row.WID);
      return owner ? addHardpoint(run, *owner, row) : run.refuse(noWingman);
    });
}



void loadStanding(LoadRun& run)
{
  Player& player = run.game.player;
  loadTable(run, savetables::MISSION_DATA, run.rows.missionData, [&player](const Mission& mission, std::size_t) {
    bool active = mission.Mission_State == 0 || mission.Mission_State == 1;
    (active ? player.activeMissions : player.completedMissions).push_back(mission);
    return Placed::Dot;
  });
  loadTable(run, savetables::RELATIONSHIP_DATA, run.rows.relationshipData,
    [&player](const NameValueRow& row, std::size_t) {
      Relationship relation;
      relation.name = row.name;
      relation.affinity = row.value;
      player.relationships.push_back(relation);
      return Placed::Dot;
    });
}



void loadStations(LoadRun& run)
{
  World& world = run.game.world;
  loadTable(run, savetables::GENERATED_STATIONS, run.rows.generatedStations,
    [&](const GeneratedStationRow& row, std::size_t i) {
      // Stations are found by ID as by position: element k has ID k + 1.
      if(row.ID != static_cast<int>(i) + 1)
        return run.refuse("an ID that is not the row's position + 1");
      world.restoreStation(row);
      return Placed::Dot;
    });
  // A parked ship goes to the station its ship row names, goods to the
  // station of the row's own ID.
  loadTable(run, savetables::PLAYER_STATION_INV, run.rows.playerStationInv,
    [&](const PlayerStationInvRow& row, std::size_t) {
      if(row.Type != "Ship") {
        Station* keeper = element(world.stations, row.SID - 1);
        if(!keeper)
          return run.refuse("a station that does not exist");
        keeper->addStoredItem(row.IID, row.Number_Of_Items, row.Type, row.Unit_Space);
        return Placed::Dot;
      }
      const PShipDataRow* ship = parkedShip(run, row.IID);
      if(!ship)
        return Placed::Skipped;
      Station* keeper = element(world.stations, ship->STID);
      if(!keeper)
        return run.refuse("a parked ship at a station that does not exist");
      InventoryItem stack(parkedShipRecord(*ship), true, ship->SID, 1);
      stack.type = "Ship";
      keeper->storage.push_back(stack);
      return Placed::NoDot;
    });
  for(Station& station : world.stations)
    station.updateUsedStorageSpace();
}



void loadPlanets(LoadRun& run)
{
  World& world = run.game.world;
  loadTable(run, savetables::GENERATED_PLANETS, run.rows.generatedPlanets,
    [&](const GeneratedPlanetRow& row, std::size_t i) {
      // Planets too: travel and the rows below find a planet by its ID.
      if(row.ID != static_cast<int>(i) + 1)
        return run.refuse("an ID that is not the row's position + 1");
      world.restorePlanet(row);
      return Placed::Dot;
    });
  // Defenses, shields and belts each go to the planet their row names.
  const char* noPlanet = "a planet that does not exist";
  auto onPlanet = [&](int pid, auto add) {
    Planet* owner = element(world.planets, pid - 1);
    if(!owner)
      return run.refuse(noPlanet);
    add(*owner);
    return Placed::Dot;
  };
  loadTable(run, savetables::PLANETARY_DEFENSES, run.rows.planetaryDefenses,
    [&](const PlanetaryDefenseRow& row, std::size_t) {
      return onPlanet(row.PID, [&row](Planet& owner) { owner.addInstallation(true, row.PDID, false, 0); });
    });
  loadTable(run, savetables::PLANETARY_SHIELDS, run.rows.planetaryShields,
    [&](const PlanetaryShieldRow& row, std::size_t) {
      return onPlanet(row.PID, [&row](Planet& owner) { owner.addInstallation(false, 0, true, row.MID); });
    });
  loadTable(run, savetables::GP_BELTS, run.rows.gpBelts, [&](const GPBeltRow& row, std::size_t) {
    return onPlanet(row.PID, [&row](Planet& owner) { owner.addAsteroidBelt(0, true, row.BName, row.BSize); });
  });
  loadTable(run, savetables::GPB_ROIDS, run.rows.gpbRoids, [&](const GPBRoidRow& row, std::size_t) {
    Planet* owner = element(world.planets, row.PID - 1);
    if(!owner)
      return run.refuse(noPlanet);
    AsteroidBelt* belt = element(owner->belts, row.BID - 1);
    if(!belt)
      return run.refuse("a belt that does not exist");
    belt->addAsteroid(row.AOID, row.XPos, row.YPos, row.ZPos, row.AName, row.OName, row.ADesc, row.ASize,
      row.OAmount);
    return Placed::Dot;
  });
}
}



bool loadSaveInto(LoadedGame& game, const std::string& path)
{
  LoadRun run(path, game);
  // One read transaction: every table is read from the same save.
  if(!run.file.open() || !run.file.exec("BEGIN") || !run.file.isIntact()) {
    run.fail("opening the saved game");
    return false;
  }
  // The reference reads that restore hardpoints and installations, one batch
  // that ends with the load.
  ReferenceBatch batch;
  // The flags decide which tables hold rows; without them nothing can be
  // told apart from a table that is empty on purpose, so the load ends here.
  if(!inRanges(run, savetables::SAVE_FLAGS) || !run.file.readRows(savetables::SAVE_FLAGS, run.rows.saveFlags)) {
    run.fail(savetables::SAVE_FLAGS.failureText);
    return false;
  }
  loadCaptain(run);
  loadShipParts(run);
  loadWingmen(run);
  loadStanding(run);
  loadStations(run);
  loadPlanets(run);
  // Every game has its universe; travel needs planets to choose from.
  if(run.failures == 0 && game.world.planets.empty()) {
    run.reportRefusal(savetables::GENERATED_PLANETS.name, "a saved game without planets");
    run.fail(savetables::GENERATED_PLANETS.failureText);
  }
  run.file.exec("COMMIT");
  run.file.close();
  return run.failures == 0;
}
