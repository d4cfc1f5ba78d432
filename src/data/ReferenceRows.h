#pragma once

// The rows of the reference tables, one plain record per table, fields in the
// table's column order. A blank row (the default) has empty texts and zeros.

#include <string>

struct ShipDataRow {
  int ID = 0;
  std::string Name;
  std::string Description;
  std::string Class;
  float MSPoints = 0;
  float MAPoints = 0;
  float MHPoints = 0;
  int WHP = 0;
  int LB = 0;
  int MT = 0;
  int RM = 0;
  int HWB = 0;
  int BH = 0;
  int MInit = 0;
  float SG2 = 0;
  float MCSpace = 0;
  int TLevel = 0;
  int XarnCost = 0;
  int RubiesCost = 0;
  int DiamondsCost = 0;
  int DraconicCost = 0;
  int UraniumCost = 0;
  int PlutoniumCost = 0;
};

struct WeaponDataRow {
  int ID = 0;
  std::string Name;
  std::string Description;
  float MinDamage = 0;
  float MaxDamage = 0;
  float Weight = 0;
  int MinTargetingDistance = 0;
  int MinOptimumDistance = 0;
  int MaxOptimumDistance = 0;
  int MaxTargetingDistance = 0;
  int TLevel = 0;
  std::string RequiredShipClass;
  float UnitSize = 0;
  int MiningCycleLength = 0;   // seconds; above 0 only for mining lasers
  float OrePerCycle = 0;
  int XarnCost = 0;
  int RubiesCost = 0;
  int DiamondsCost = 0;
  int DraconicCost = 0;
  int LithiumCost = 0;
  int UraniumCost = 0;
  int PlutoniumCost = 0;
  int NuclearWasteCost = 0;
  int Reserved = 0;            // kept, read by no rule
  std::string DamageType;
};

struct MissionDataRow {
  int ID = 0;
  std::string Name;
  std::string Description;
  int CBE_Lvl_Req = 0;
  std::string Ship_Class_Req;
  std::string Item_Req;
  int Duration = 0;
  std::string Difficulty;
  std::string Locale_Sector;
  std::string Locale_System;
  std::string Target_Name;
  std::string Target_Ship_Class;
  int Bounty = 0;
  int Xarn_Reward = 0;
  int Ruby_Reward = 0;
  int Diamond_Reward = 0;
  int Draconic_Reward = 0;
  int Lithium_Reward = 0;
  int Platinum_Reward = 0;
  int Uranium_Reward = 0;
  int Plutonium_Reward = 0;
  int Nuclear_Waste_Reward = 0;
  int CEXP_Reward = 0;
  std::string Item_Reward;     // "0", "S"+ship ID, "W"+weapon ID, or a letter and a text
  std::string Type;
};

struct EquipmentDataRow {
  int ID = 0;
  std::string Name;
  std::string Description;
  std::string Category;        // kept, read by no rule
  std::string Maker;           // kept, read by no rule
  int TLevel = 0;
  float Strength = 0;
  float MaxStrength = 0;
  float Regeneration = 0;
  std::string DamageType;
  float MinDamage = 0;
  float MaxDamage = 0;
  int DefenseValue = 0;
  float UnitSize = 0;
  int XarnCost = 0;
  int RubiesCost = 0;
  int DiamondsCost = 0;
  int DraconicCost = 0;
  int LithiumCost = 0;
  int UraniumCost = 0;
  int PlutoniumCost = 0;
  int NuclearWasteCost = 0;
  std::string Note;            // kept, read by no rule
  int CEXP_Reward = 0;
};

// A tradeable resource of Resource_Data.
struct ResourceRow {
  std::string Name;
  std::string Description;
  float UnitSize = 0;
  std::string Note;
  int UnitCost = 0;            // Xarn per item (column 13)
};

// An ore of Resource_Data, columns 1 to 13.
struct OreRow {
  std::string Name;
  std::string Description;
  float UnitSize = 0;
  std::string Note;
  int Grade = 0;
  float OreValue = 0;          // base of an asteroid's ore amount
  std::string OreClass;
  std::string OName;           // the ore name each asteroid carries
  float Hardness = 0;
  int MinYield = 0;
  int MaxYield = 0;
  float Density = 0;
  int UnitCost = 0;            // Xarn per item
};

// {text, int}: a planet name, a relationship or a save flag.
struct NameValueRow {
  std::string name;
  int value = 0;
};
