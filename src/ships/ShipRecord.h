#pragma once

// The persistent stats of a ship, without its hardpoints, spreads, effects or
// cargo: what a ship carried in a hold or parked in a station's storage keeps,
// so it comes back as it went. The fields carry the PShip_Data column names.
// The record has no ID of its own; the stack holding it carries the Ship_Data ID.

#include <string>

struct Ship;
struct ShipDataRow;

struct ShipRecord {
  float getAPoints() const { return APoints; }
  float getHPoints() const { return HPoints; }
  float getMAPoints() const { return MAPoints; }
  float getMHPoints() const { return MHPoints; }
  float getMSPoints() const { return MSPoints; }
  float getSPoints() const { return SPoints; }
  float getSG2() const { return SG2; }
  float getMCSpace() const { return MCSpace; }

  // value with "add", "sub" or "set"; any other word changes nothing.
  void modifyAPoints(float value, const std::string& op);
  void modifyHPoints(float value, const std::string& op);
  void modifyMAPoints(float value, const std::string& op);
  void modifyMHPoints(float value, const std::string& op);
  void modifyMSPoints(float value, const std::string& op);
  void modifySPoints(float value, const std::string& op);
  void modifyMCSpace(float value, const std::string& op);

  int getHWB() const { return HWB; }
  int getULB() const { return ULB; }
  int getMaxWeaponSpreads() const { return Max_Weapon_Spreads; }
  int getSSID() const { return SSID; }
  int getSTID() const { return STID; }

  const std::string& getClass() const { return Class; }
  const std::string& getName() const { return Name; }
  const std::string& getLocation() const { return Location; }
  void setClass(const std::string& value) { Class = value; }
  void setName(const std::string& value) { Name = value; }

  // Takes the stats of a flying ship (when the player parks it): name, class,
  // the points and their maxima, hardpoint counts, MInit, TLevel, SG2 and
  // MCSpace. The used counts, Max_Weapon_Spreads, SSID, STID and Location stay.
  void setFromShipData(const Ship& ship);
  // Takes a Ship_Data row (a bought ship): name, class, full shields, armor
  // and hull, hardpoint counts, MInit, TLevel, SG2 and MCSpace. The used
  // counts, Max_Weapon_Spreads, SSID, STID and Location stay.
  void setFromShipData(const ShipDataRow& row);

  float APoints = 0;
  int BH = 0;
  int UBH = 0;
  float HPoints = 0;
  int HWB = 0;
  int UHWB = 0;
  int LB = 0;
  int ULB = 0;
  float MAPoints = 0;
  float MHPoints = 0;
  int MInit = 0;
  float MSPoints = 0;
  int MT = 0;
  int UMT = 0;
  int RM = 0;
  int URM = 0;
  float SPoints = 0;
  int TLevel = 0;
  int WHP = 0;
  float SG2 = 0;               // the space the ship itself takes in a hold or storage
  std::string Class;
  std::string Name;
  int Max_Weapon_Spreads = 0;
  float MCSpace = 0;           // the ship's own cargo capacity
  int SSID = 0;
  int STID = 0;
  std::string Location;
};

// The stats a Ship_Data row gives every ship, flying or parked: name, class,
// the three layers full, the hardpoint counts, initiative, level and space.
// One copy serves Ship::loadFromShipData and ShipRecord::setFromShipData.
template <class Stats, class Row>
void copyShipDataStats(Stats& stats, const Row& row)
{
  stats.Name = row.Name;
  stats.Class = row.Class;
  stats.TLevel = row.TLevel;
  stats.SPoints = stats.MSPoints = row.MSPoints;
  stats.APoints = stats.MAPoints = row.MAPoints;
  stats.HPoints = stats.MHPoints = row.MHPoints;
  stats.MInit = row.MInit;
  stats.WHP = row.WHP;
  stats.LB = row.LB;
  stats.MT = row.MT;
  stats.RM = row.RM;
  stats.HWB = row.HWB;
  stats.BH = row.BH;
  stats.MCSpace = row.MCSpace;
  stats.SG2 = row.SG2;
}
