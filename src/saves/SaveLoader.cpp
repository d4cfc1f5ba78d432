#include "saves/SaveLoader.h"

#include "data/ReferenceBatch.h"
#include "saves/SaveFile.h"
#include "saves/SaveGame.h"
#include "saves/ShipStats.h"

#include <iostream>

namespace {
// What applying one row did: placed with or without its progress dot, or
// skipped because it names a row or slot that does not exist.
enum class Placed { Dot, NoDot, Skipped };

// The load's connection, its rows and the fresh records they go to.
struct LoadRun {
  SaveFile file;
  SaveRows rows;
  LoadedGame& game;
  int failures = 0;

  void fail(const char* what)
  {
    reportFailure(what);
    ++failures;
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



// Whether every number of the table lies in its column's range.
template <class Row>
bool inRanges(LoadRun& run, const SaveTable<Row>& table)
{
  int outside = 0;
  return run.file.countOutOfRange(table, outside) && outside == 0;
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
      return (run.file.countRows(table.name, count) && count == 0) || failTable(run, table);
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
  if(skipped)
    run.fail(table.failureText);
  return !skipped;
}



ShipRecord parkedShipRecord(const PShipDataRow& row)
{
  ShipRecord record;
  copyShipRow(record, row);
  return record;
}



template <class SpreadRow>
Placed addSpreadEntry(Ship& ship, const SpreadRow& row)
{
  if(row.Spread_ID < 1 || row.Spread_ID > SPREAD_SLOTS)
    return Placed::Skipped;
  ship.appendToSpread(row.Spread_ID, row.HPWeapType, row.ID);
  return Placed::Dot;
}



template <class HardpointRow>
Placed addHardpoint(Ship& ship, const HardpointRow& row)
{
  return ship.appendHardpoint(row.ID, row.Weap_ID, row.Weap_Type) ? Placed::Dot : Placed::Skipped;
}



// A "Ship" row names a parked ship's PShip_Data row; row 0 is the captain's.
const PShipDataRow* parkedShip(LoadRun& run, int iid)
{
  return iid < 1 ? nullptr : element(run.rows.pshipData, iid);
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
    [&player](const PShipWSpreadRow& row, std::size_t) { return addSpreadEntry(player, row); });
  loadTable(run, savetables::PSHIP_WHPVECT, run.rows.pshipWHPVect,
    [&player](const PShipWHPVectRow& row, std::size_t) { return addHardpoint(player, row); });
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
  loadTable(run, savetables::PWSHIP_DATA, run.rows.pwshipData, [&](const PWShipDataRow& row, std::size_t) {
    Player* owner = member(row.WID);
    if(!owner)
      return Placed::Skipped;
    copyShipStats(*owner, row);
    owner->setMaxWeaponSpreads(row.Max_Weapon_Spreads);
    return Placed::Dot;
  });
  loadTable(run, savetables::PWSHIP_WSPREADS, run.rows.pwshipWSpreads,
    [&](const PWShipWSpreadRow& row, std::size_t) {
      Player* owner = member(row.WID);
      return owner ? addSpreadEntry(*owner, row) : Placed::Skipped;
    });
  loadTable(run, savetables::PWSHIP_WHPVECT, run.rows.pwshipWHPVect,
    [&](const PWShipWHPVectRow& row, std::size_t) {
      Player* owner = member(row.WID);
      return owner ? addHardpoint(*owner, row) : Placed::Skipped;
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
    [&world](const GeneratedStationRow& row, std::size_t i) {
      // Stations are found by ID as by position: element k has ID k + 1.
      if(row.ID != static_cast<int>(i) + 1)
        return Placed::Skipped;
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
          return Placed::Skipped;
        keeper->addStoredItem(row.IID, row.Number_Of_Items, row.Type, row.Unit_Space);
        return Placed::Dot;
      }
      const PShipDataRow* ship = parkedShip(run, row.IID);
      Station* keeper = ship ? element(world.stations, ship->STID) : nullptr;
      if(!keeper)
        return Placed::Skipped;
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
    [&world](const GeneratedPlanetRow& row, std::size_t i) {
      // Planets too: travel and the rows below find a planet by its ID.
      if(row.ID != static_cast<int>(i) + 1)
        return Placed::Skipped;
      world.restorePlanet(row);
      return Placed::Dot;
    });
  // Defenses, shields and belts each go to the planet their row names.
  auto onPlanet = [&world](int pid, auto add) {
    Planet* owner = element(world.planets, pid - 1);
    if(!owner)
      return Placed::Skipped;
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
    AsteroidBelt* belt = owner ? element(owner->belts, row.BID - 1) : nullptr;
    if(!belt)
      return Placed::Skipped;
    belt->addAsteroid(row.AOID, row.XPos, row.YPos, row.ZPos, row.AName, row.OName, row.ADesc, row.ASize,
      row.OAmount);
    return Placed::Dot;
  });
}
}



bool loadSaveInto(LoadedGame& game, const std::string& path)
{
  LoadRun run{SaveFile(path), {}, game};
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
  if(run.failures == 0 && game.world.planets.empty())
    run.fail(savetables::GENERATED_PLANETS.failureText);
  run.file.exec("COMMIT");
  run.file.close();
  return run.failures == 0;
}
