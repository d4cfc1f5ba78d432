#pragma once

// The persistent stats of a ship, without its hardpoints, spreads, effects or
// cargo: what a ship carried in a hold or parked in a station's storage keeps,
// so it comes back as it went. The fields carry the PShip_Data column names.
// The record has no ID of its own; the stack holding it carries the Ship_Data ID.

#include "ships/ShipStats.h"

#include <string>

struct Ship;

struct ShipRecord : ShipStats, ShipLoadout {
  int getULB() const { return ULB; }
  int getMaxWeaponSpreads() const { return Max_Weapon_Spreads; }
  int getSSID() const { return SSID; }
  int getSTID() const { return STID; }
  const std::string& getLocation() const { return Location; }

  // Takes the stats of a flying ship (when the player parks it). The used
  // counts, Max_Weapon_Spreads, SSID, STID and Location stay.
  void setFromShipData(const Ship& ship);
  // Takes a Ship_Data row (a bought ship), its three layers full. The used
  // counts, Max_Weapon_Spreads, SSID, STID and Location stay.
  void setFromShipData(const ShipDataRow& row);

  int SSID = 0;
  int STID = 0;
  std::string Location;
};
