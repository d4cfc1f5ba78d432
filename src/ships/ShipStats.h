#pragma once

// The stats a ship is built with and keeps wherever it goes: flying, carried
// in a hold, parked in a station's storage or written to a save, and what is
// fitted on it. Ship, ShipRecord and the saved ship rows all build on these
// two records, so taking a ship's stats is one assignment. The fields carry
// the Ship_Data and PShip_Data column names.

#include <string>

struct ShipDataRow;

struct ShipStats {
  float getAPoints() const { return APoints; }
  float getHPoints() const { return HPoints; }
  float getMAPoints() const { return MAPoints; }
  float getMHPoints() const { return MHPoints; }
  float getMSPoints() const { return MSPoints; }
  float getSPoints() const { return SPoints; }
  float getSG2() const { return SG2; }
  float getMCSpace() const { return MCSpace; }
  int getHWB() const { return HWB; }

  // value with "add", "sub" or "set"; any other word changes nothing. Nothing
  // clamps the points at 0 or at their maxima.
  void modifyAPoints(float value, const std::string& op);
  void modifyHPoints(float value, const std::string& op);
  void modifyMAPoints(float value, const std::string& op);
  void modifyMHPoints(float value, const std::string& op);
  void modifyMSPoints(float value, const std::string& op);
  void modifySPoints(float value, const std::string& op);
  void modifyMCSpace(float value, const std::string& op);

  const std::string& getClass() const { return Class; }
  const std::string& getName() const { return Name; }
  void setClass(const std::string& value) { Class = value; }
  void setName(const std::string& value) { Name = value; }

  // The stats a Ship_Data row gives every ship, flying or parked: name,
  // class, the three layers full, the hardpoint counts, initiative, level
  // and space.
  void takeShipData(const ShipDataRow& row);

  std::string Name;
  std::string Class;           // "Frigate", "Destroyer", "Cruiser", "Battle Cruiser", ...
  int TLevel = 0;
  float SPoints = 0;
  float APoints = 0;
  float HPoints = 0;
  float MSPoints = 0;
  float MAPoints = 0;
  float MHPoints = 0;
  int MInit = 0;               // km per move, and initiative in the turn order
  float SG2 = 0;               // the space the ship itself takes as cargo or in storage
  float MCSpace = 0;           // cargo capacity, sg²
  // The hardpoints the ship was built with, by kind (see Ship).
  int LB = 0;
  int MT = 0;
  int BH = 0;
  int RM = 0;
  int HWB = 0;
  int WHP = 0;                 // weapon hardpoints in all
};

// What is fitted on a ship: the hardpoints of each kind that hold a weapon,
// and the named spread slots the screens offer (slots 1 to this - 1, 8 at most).
struct ShipLoadout {
  int ULB = 0;
  int UMT = 0;
  int UBH = 0;
  int URM = 0;
  int UHWB = 0;
  int Max_Weapon_Spreads = 0;
};
