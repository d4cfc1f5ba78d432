/*
 * Turns the captain and the world into the flat rows of a save. One SaveRows bundle passes through
 * the captain, wingmen, missions, relationships, stations and planets in turn. The captain's ship
 * must be added first, because parked ships from the hold and the stations share its PShip_Data
 * list and are named by their index there. Spreads and hardpoints go through templates that serve
 * both the captain's and the wingmen's row types.
 */
#include "saves/SaveGather.h"

#include "pilots/Player.h"
#include "saves/ShipStats.h"
#include "world/World.h"

#include <algorithm>

namespace {
PShipDataRow parkedShipRow(const ShipRecord& record, int sid)
{
  PShipDataRow row;
  copyShipRow(row, record);
  // Set after the copy, so SID is the stack's Ship_Data ID whatever the copy left there.
  row.SID = sid;
  return row;
}



// The record of a ship unit bought as goods: the ship as Ship_Data builds it.
ShipRecord recordFromShipData(int sid)
{
  Ship ship;
  ship.loadFromShipData(sid);
  ShipRecord record;
  record.setFromShipData(ship);
  record.Max_Weapon_Spreads = ship.Max_Weapon_Spreads;
  record.SSID = ship.SSID;
  record.STID = ship.STID;
  record.Location = ship.Location;
  return record;
}



// Calls add(PShip_Data row index) once for every parked ship the stack
// stands for, after appending that ship's row; false for goods.
template <class Add>
bool addParkedShips(std::vector<PShipDataRow>& ships, const InventoryItem& stack, int stid, Add add)
{
  if(!stack.bIsShip && stack.type != "Ship")
    return false;
  // A stack with its own record is one ship; a goods stack of type "Ship" is amount identical
  // ships built from Ship_Data. With 2 rows already in ships, a goods stack of 3 adds rows 2, 3
  // and 4 and calls add with those numbers. An amount of 0 adds nothing but still returns true, so
  // the caller writes no goods row either.
  const ShipRecord record = stack.bIsShip ? stack.record : recordFromShipData(stack.iid);
  const int units = stack.bIsShip ? 1 : stack.amount;
  for(int unit = 0; unit < units; ++unit) {
    ships.push_back(parkedShipRow(record, stack.iid));
    // The hold passes -1, which keeps the STID copied from the record; a station passes its
    // position, which replaces it.
    if(stid >= 0)
      ships.back().STID = stid;
    add(static_cast<int>(ships.size()) - 1);
  }
  return true;
}



template <class SpreadRow>
void gatherSpreads(const Ship& ship, std::vector<SpreadRow>& rows, int wid)
{
  // Slots count from 1, and the loader skips any Spread_ID above SPREAD_SLOTS, so none is written.
  const int slots = std::min(ship.Max_Weapon_Spreads, SPREAD_SLOTS);
  for(int slot = 1; slot <= slots; ++slot)
    for(const HardpointEntry& entry : ship.copySpread(slot)) {
      SpreadRow row;
      row.ID = entry.hardpointIndex;
      row.HPWeapType = entry.weaponType;
      row.Spread_ID = slot;
      // Only the wingmen's row types have a WID; for the captain's this branch is discarded and
      // the wid of 0 goes unused.
      if constexpr(requires { row.WID; })
        row.WID = wid;
      rows.push_back(row);
    }
}



template <class HardpointRow, class Slot>
void gatherKind(const std::vector<Slot>& slots, std::vector<HardpointRow>& rows, int wid)
{
  for(const Slot& slot : slots) {
    HardpointRow row;
    // The index counts within one kind of hardpoint, so it identifies a mount only together with
    // Weap_Type.
    row.ID = slot.hardpointIndex;
    row.Weap_ID = slot.weapon.weaponId;
    row.Weap_Type = slot.weaponType;
    if constexpr(requires { row.WID; })
      row.WID = wid;
    rows.push_back(row);
  }
}



template <class HardpointRow>
void gatherHardpoints(const Ship& ship, std::vector<HardpointRow>& rows, int wid)
{
  // All five kinds share one table. The loader appends in row order, so each kind comes back in
  // its present order.
  gatherKind(ship.laserBanks, rows, wid);
  gatherKind(ship.missileTurrets, rows, wid);
  gatherKind(ship.bombHolds, rows, wid);
  gatherKind(ship.railgunMounts, rows, wid);
  gatherKind(ship.heavyWeaponsBays, rows, wid);
}



void gatherPlayer(const Player& player, SaveRows& rows)
{
  PlayerDataRow& row = rows.playerData.emplace_back();
  row.Name = player.name;
  row.Rank = player.rank;
  row.CEXPLvl = player.CEXPLvl;
  row.Planets_Destroyed = player.Planets_Destroyed;
  row.FKills = player.FKills;
  row.DKills = player.DKills;
  row.CKills = player.CKills;
  row.BCKills = player.BCKills;
  row.BKills = player.BKills;
  row.MKills = player.MKills;
  row.TKills = player.TKills;
  row.CEXP = player.CEXP;
  row.CEXPTNL = player.CEXPTNL;
  row.Xarn = player.Xarn;
  row.Rubies = player.Rubies;
  row.Diamonds = player.Diamonds;
  row.Draconic = player.Draconic;
  row.Lithium = player.Lithium;
  row.Platinum = player.Platinum;
  row.Uranium = player.Uranium;
  row.Plutonium = player.Plutonium;
  row.Nuclear_Waste = player.Nuclear_Waste;
  row.Affiliated = player.affiliation;

  // This reference points into pshipData, which addParkedShips grows, so the row must be complete
  // before the hold is walked.
  PShipDataRow& ship = rows.pshipData.emplace_back();
  copyShipRow(ship, player);
  ship.SID = player.SID;
  // The captain's ship is flying, wherever its record says it was.
  ship.SSID = -1;
  ship.STID = -1;
  ship.Location = "none";

  gatherSpreads(player, rows.pshipWSpreads, 0);
  gatherHardpoints(player, rows.pshipWHPVect, 0);

  for(const InventoryItem& stack : player.cargoHold) {
    auto addShip = [&](int index) { rows.pshipInv.push_back({player.SID, index, "Ship", 1, 0}); };
    if(!addParkedShips(rows.pshipData, stack, -1, addShip))
      rows.pshipInv.push_back({player.SID, stack.iid, stack.type, stack.amount, stack.isg2});
  }
}



void gatherWingmen(const Player& player, SaveRows& rows)
{
  int wid = 0;
  for(const Player& member : player.wingmen) {
    // Numbers run from 1 and tie the ship, spread and hardpoint rows to the member; the loader
    // looks up element WID - 1. The member's own row carries no number and is matched by its
    // position.
    ++wid;
    rows.playerWData.push_back({member.name, member.rank, member.CEXPLvl});
    PWShipDataRow& ship = rows.pwshipData.emplace_back();
    copyShipStats(ship, member);
    ship.WID = wid;
    gatherSpreads(member, rows.pwshipWSpreads, wid);
    gatherHardpoints(member, rows.pwshipWHPVect, wid);
  }
}



void gatherStations(const World& world, SaveRows& rows)
{
  // A parked ship's STID is this 0-based position, while inventory rows carry station.id. For the
  // first station, with ID 1, a stored ship gets STID 0 and its inventory row SID 1.
  int index = 0;
  for(const Station& station : world.stations) {
    rows.generatedStations.push_back({station.id, station.name, station.affiliation, station.disposition,
      station.tLevel, station.sLevel, station.maxPlayerStorageSpace, station.costMultiplier});
    for(const InventoryItem& stack : station.storage) {
      auto addShip = [&](int row) { rows.playerStationInv.push_back({station.id, row, 1, "Ship", 0}); };
      if(!addParkedShips(rows.pshipData, stack, index, addShip))
        rows.playerStationInv.push_back({station.id, stack.iid, stack.amount, stack.type, stack.isg2});
    }
    ++index;
  }
}



void gatherPlanets(const World& world, SaveRows& rows)
{
  // Asteroid numbers run on across all planets, while belt numbers restart at 1 for each. If the
  // first planet has belts of 2 and 3 asteroids, they are numbered 1 to 5, and the next planet's
  // first asteroid is 6 in belt 1.
  int asteroidNumber = 0;
  for(const Planet& planet : world.planets) {
    // Owned planets are not part of the game; the column keeps 0.
    rows.generatedPlanets.push_back({planet.ID, planet.Name, planet.Affiliation, planet.Disposition, planet.Race,
      0, planet.Is_Destroyed ? 1 : 0, planet.EKS, planet.Planet_Size, planet.Current_Pop, planet.Max_Pop});
    for(const PlanetaryDefense& defense : planet.defenses)
      rows.planetaryDefenses.push_back({planet.ID, defense.equipmentId});
    for(const PlanetaryShield& shield : planet.shields)
      rows.planetaryShields.push_back({planet.ID, shield.equipmentId});
    int bid = 0;
    for(const AsteroidBelt& belt : planet.belts) {
      ++bid;
      rows.gpBelts.push_back({bid, planet.ID, belt.BName, belt.BSize, belt.BFull ? 1 : 0});
      for(const Asteroid& rock : belt.asteroids)
        rows.gpbRoids.push_back({++asteroidNumber, bid, planet.ID, rock.AName, rock.ADesc, rock.ASize, rock.OName,
          rock.AOID, rock.OAmount, rock.XPos, rock.YPos, rock.ZPos});
    }
  }
}
}



SaveRows gatherSaveRows(const Player& player, const World& world)
{
  SaveRows rows;
  gatherPlayer(player, rows);
  gatherWingmen(player, rows);
  // Both mission lists share one table; on load Mission_State, not position, decides which list a
  // mission returns to.
  rows.missionData = player.activeMissions;
  rows.missionData.insert(rows.missionData.end(), player.completedMissions.begin(), player.completedMissions.end());
  for(const Relationship& relation : player.relationships)
    rows.relationshipData.push_back({relation.name, relation.affinity});
  gatherStations(world, rows);
  gatherPlanets(world, rows);
  return rows;
}
