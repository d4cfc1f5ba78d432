#include "ships/Ship.h"


bool Ship::loadFromShipData(int id)
{
  // ID 0 would read the whole table; no ship has it, nor a number below it.
  if(id > 0)
    ships::gDataStore.loadTable(id, "Ship_Data", "select from");
  else
    ships::gDataStore.shipRows.clear();
  const bool found = !ships::gDataStore.shipRows.empty();
  // A missing row reads as the blank row: a ship with nothing on it.
  const ShipDataRow& row = DataStore::first(ships::gDataStore.shipRows);

  takeShipData(row);

  cargoUsed = 0;
  SID = id;
  SSID = -1;
  STID = -1;
  Location = "none";
  // Every ship offers the named slots 1 to 8, so a new captain can build
  // spreads; slot 9 stays the temporary volley.
  Max_Weapon_Spreads = SPREAD_SLOTS;
  // The record may have held another ship: it gets exactly this row's hardpoints.
  laserBanks.clear();
  missileTurrets.clear();
  bombHolds.clear();
  railgunMounts.clear();
  heavyWeaponsBays.clear();
  ULB = UMT = UBH = URM = UHWB = 0;
  buildHardpoints();
  return found;
}



void switchPlayerShip(Ship& ship, const ShipRecord& parked)
{
  static_cast<ShipStats&>(ship) = parked;
  ship.buildHardpoints();
}



void clearPlayerShip(Ship& ship)
{
  ship.Name = " ";
  ship.Class = " ";
  ship.TLevel = 0;
  ship.SPoints = 0;
  ship.APoints = 0;
  ship.HPoints = 0;
  ship.MInit = 0;
  ship.WHP = 0;
  ship.LB = 0;
  ship.MT = 0;
  ship.BH = 0;
  ship.RM = 0;
  ship.HWB = 0;
}
