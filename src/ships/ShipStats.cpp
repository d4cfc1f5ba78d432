/*
 * Changes single ship stats by an operation word and loads a whole set from a data row. Each
 * modifier hands its own field to applyOperationWord, so the rules for the words live in one
 * place, while takeShipData overwrites the fields directly.
 */
#include "ships/ShipStats.h"

#include "data/ReferenceRows.h"
#include "ships/OperationWord.h"

void ShipStats::modifyAPoints(float value, const std::string& op) { applyOperationWord(APoints, value, op); }
void ShipStats::modifyHPoints(float value, const std::string& op) { applyOperationWord(HPoints, value, op); }
void ShipStats::modifyMAPoints(float value, const std::string& op) { applyOperationWord(MAPoints, value, op); }
void ShipStats::modifyMHPoints(float value, const std::string& op) { applyOperationWord(MHPoints, value, op); }
void ShipStats::modifyMSPoints(float value, const std::string& op) { applyOperationWord(MSPoints, value, op); }
void ShipStats::modifySPoints(float value, const std::string& op) { applyOperationWord(SPoints, value, op); }
void ShipStats::modifyMCSpace(float value, const std::string& op) { applyOperationWord(MCSpace, value, op); }



// Touches only what the row describes: the counts of fitted hardpoints are kept in ShipLoadout and
// stay as they were.
void ShipStats::takeShipData(const ShipDataRow& row)
{
  Name = row.Name;
  Class = row.Class;
  TLevel = row.TLevel;
  // The maximum is assigned first and the current points copy it, so a row with 300 gives 300 of
  // 300 and any earlier damage is gone.
  SPoints = MSPoints = row.MSPoints;
  APoints = MAPoints = row.MAPoints;
  HPoints = MHPoints = row.MHPoints;
  MInit = row.MInit;
  WHP = row.WHP;
  LB = row.LB;
  MT = row.MT;
  RM = row.RM;
  HWB = row.HWB;
  BH = row.BH;
  MCSpace = row.MCSpace;
  SG2 = row.SG2;
}
