#include "ships/ShipRecord.h"

#include "data/ReferenceRows.h"
#include "ships/OperationWord.h"
#include "ships/Ship.h"

void ShipRecord::modifyAPoints(float value, const std::string& op) { applyOperationWord(APoints, value, op); }
void ShipRecord::modifyHPoints(float value, const std::string& op) { applyOperationWord(HPoints, value, op); }
void ShipRecord::modifyMAPoints(float value, const std::string& op) { applyOperationWord(MAPoints, value, op); }
void ShipRecord::modifyMHPoints(float value, const std::string& op) { applyOperationWord(MHPoints, value, op); }
void ShipRecord::modifyMSPoints(float value, const std::string& op) { applyOperationWord(MSPoints, value, op); }
void ShipRecord::modifySPoints(float value, const std::string& op) { applyOperationWord(SPoints, value, op); }
void ShipRecord::modifyMCSpace(float value, const std::string& op) { applyOperationWord(MCSpace, value, op); }

void ShipRecord::setFromShipData(const Ship& ship)
{
  Name = ship.Name;
  Class = ship.Class;
  MSPoints = ship.MSPoints;
  APoints = ship.APoints;
  MAPoints = ship.MAPoints;
  HPoints = ship.HPoints;
  MHPoints = ship.MHPoints;
  LB = ship.LB;
  MT = ship.MT;
  BH = ship.BH;
  RM = ship.RM;
  HWB = ship.HWB;
  WHP = ship.WHP;
  MInit = ship.MInit;
  TLevel = ship.TLevel;
  SG2 = ship.SG2;
  MCSpace = ship.MCSpace;
  SPoints = ship.SPoints;
}



void ShipRecord::setFromShipData(const ShipDataRow& row)
{
  copyShipDataStats(*this, row);
}
