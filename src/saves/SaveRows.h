#pragma once

// The rows of a saved game: one plain record per save table, fields in
// column order (a ship row's stats and loadout first), and the bundle of
// every table's rows that a save writes and a load reads back. Columns the game never reads back (row numbers and the
// constant IDs) have no field; the table descriptors write them.

#include "data/ReferenceRows.h"
#include "pilots/Mission.h"
#include "ships/ShipStats.h"
#include "world/WorldRows.h"

#include <cstdint>
#include <string>
#include <vector>

// Player_Data: the captain.
struct PlayerDataRow {
  std::string Name;
  std::string Rank;
  int CEXPLvl = 0;
  int Planets_Destroyed = 0;
  int FKills = 0;
  int DKills = 0;
  int CKills = 0;
  int BCKills = 0;
  int BKills = 0;
  int MKills = 0;
  int TKills = 0;
  int CEXP = 0;
  int CEXPTNL = 0;
  int Xarn = 0;
  int Rubies = 0;
  int Diamonds = 0;
  int Draconic = 0;
  int Lithium = 0;
  int Platinum = 0;
  int Uranium = 0;
  int Plutonium = 0;
  int Nuclear_Waste = 0;
  std::string Affiliated;
};

// PShip_Data: row 0 the captain's ship, then carried, then stored ships.
struct PShipDataRow : ShipStats, ShipLoadout {
  int SID = 0;                 // Ship_Data ID
  int SSID = 0;
  int STID = 0;                // a stored ship: index of its station; -1 otherwise for row 0
  std::string Location;
};

// PShip_WSpreads: one entry of a spread of the captain's ship.
struct PShipWSpreadRow {
  int ID = 0;                  // hardpoint index within its kind
  std::string HPWeapType;
  int Spread_ID = 0;           // slot, from 1
};

// PShip_WHPVect: one hardpoint of the captain's ship.
struct PShipWHPVectRow {
  int ID = 0;
  int Weap_ID = 0;             // 999999 for an empty hardpoint
  std::string Weap_Type;
};

// PShip_Inv: one stack of the hold; IID of a "Ship" row is a PShip_Data row index.
struct PShipInvRow {
  int SID = 0;
  int IID = 0;
  std::string IType;
  int IAmount = 0;
  float ISG2 = 0;
};

// Player_W_Data: one member of the wingmen.
struct PlayerWDataRow {
  std::string Name;
  std::string Rank;
  int CEXPLvl = 0;
};

// PWShip_Data: the ship of member WID - 1. A wingman's ship has no SG2 or
// MCSpace column; those two stats are not saved.
struct PWShipDataRow : ShipStats, ShipLoadout {
  int WID = 0;
};

struct PWShipWSpreadRow {
  int ID = 0;
  std::string HPWeapType;
  int WID = 0;
  int Spread_ID = 0;
};

struct PWShipWHPVectRow {
  int ID = 0;
  int Weap_ID = 0;
  std::string Weap_Type;
  int WID = 0;
};

// Player_Station_Inv: one stack of a station's storage. A "Ship" row is
// placed by its PShip_Data row's STID, any other by SID - 1.
struct PlayerStationInvRow {
  int SID = 0;                 // the keeping station's ID
  int IID = 0;
  int Number_Of_Items = 0;
  std::string Type;
  float Unit_Space = 0;
};

struct PlanetaryDefenseRow {
  int PID = 0;
  int PDID = 0;                // Equipment_Data ID
};

struct PlanetaryShieldRow {
  int PID = 0;
  int MID = 0;                 // Equipment_Data ID
};

struct GPBeltRow {
  int BID = 0;                 // position in the planet's belts + 1
  int PID = 0;
  std::string BName;
  float BSize = 0;
  int BFull = 0;
};

struct GPBRoidRow {
  int AID = 0;                 // running number over the save, from 1
  int BID = 0;
  int PID = 0;
  std::string AName;
  std::string ADesc;
  float ASize = 0;
  std::string OName;
  int AOID = 0;
  float OAmount = 0;
  int XPos = 0;
  int YPos = 0;
  int ZPos = 0;
};

// Every table's rows of one save, in the tables' writing order. Save_Flags
// is made by the writer from which optional lists hold rows, and filled by
// the reader on load.
struct SaveRows {
  std::vector<PlayerDataRow> playerData;
  std::vector<PShipDataRow> pshipData;
  std::vector<PShipWSpreadRow> pshipWSpreads;
  std::vector<PShipWHPVectRow> pshipWHPVect;
  std::vector<PShipInvRow> pshipInv;
  std::vector<PlayerWDataRow> playerWData;
  std::vector<PWShipDataRow> pwshipData;
  std::vector<PWShipWSpreadRow> pwshipWSpreads;
  std::vector<PWShipWHPVectRow> pwshipWHPVect;
  std::vector<Mission> missionData;
  std::vector<NameValueRow> relationshipData;
  std::vector<GeneratedStationRow> generatedStations;
  std::vector<PlayerStationInvRow> playerStationInv;
  std::vector<GeneratedPlanetRow> generatedPlanets;
  std::vector<PlanetaryDefenseRow> planetaryDefenses;
  std::vector<PlanetaryShieldRow> planetaryShields;
  std::vector<GPBeltRow> gpBelts;
  std::vector<GPBRoidRow> gpbRoids;
  std::vector<NameValueRow> saveFlags;
};
