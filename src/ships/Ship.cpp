#include "ships/Ship.h"

#include "ships/OperationWord.h"

void Ship::modifyAPoints(float value, const std::string& op) { applyOperationWord(APoints, value, op); }
void Ship::modifyHPoints(float value, const std::string& op) { applyOperationWord(HPoints, value, op); }
void Ship::modifyMAPoints(float value, const std::string& op) { applyOperationWord(MAPoints, value, op); }
void Ship::modifyMHPoints(float value, const std::string& op) { applyOperationWord(MHPoints, value, op); }
void Ship::modifyMSPoints(float value, const std::string& op) { applyOperationWord(MSPoints, value, op); }
void Ship::modifySPoints(float value, const std::string& op) { applyOperationWord(SPoints, value, op); }
void Ship::modifyMCSpace(float value, const std::string& op) { applyOperationWord(MCSpace, value, op); }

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

  copyShipDataStats(*this, row);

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
  ship.Name = parked.Name;
  ship.Class = parked.Class;
  ship.TLevel = parked.TLevel;
  ship.SPoints = parked.SPoints;
  ship.MSPoints = parked.MSPoints;
  ship.APoints = parked.APoints;
  ship.MAPoints = parked.MAPoints;
  ship.HPoints = parked.HPoints;
  ship.MHPoints = parked.MHPoints;
  ship.MInit = parked.MInit;
  ship.WHP = parked.WHP;
  ship.LB = parked.LB;
  ship.MT = parked.MT;
  ship.BH = parked.BH;
  ship.RM = parked.RM;
  ship.HWB = parked.HWB;
  ship.SG2 = parked.SG2;
  ship.MCSpace = parked.MCSpace;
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
