#pragma once

// The column layouts of the reference tables, beside the rows they fill, so a
// column added to a table and to its row record is added to its layout here.

#include "data/ReferenceRows.h"

#include <string>
#include <variant>

// How a reader takes one column of a result row into a field of its record.
template <class Row>
struct Column {
  int position;
  std::variant<int Row::*, float Row::*, std::string Row::*> field;
};

// The column layouts of the reference tables: position and field of every
// column each reader takes. Positions a layout leaves out are skipped, and
// extra columns in the file are ignored.
inline constexpr Column<ShipDataRow> SHIP_LAYOUT[] = {
  {0, &ShipDataRow::ID}, {1, &ShipDataRow::Name}, {2, &ShipDataRow::Description},
  {3, &ShipDataRow::Class}, {4, &ShipDataRow::MSPoints}, {5, &ShipDataRow::MAPoints},
  {6, &ShipDataRow::MHPoints}, {7, &ShipDataRow::WHP}, {8, &ShipDataRow::LB},
  {9, &ShipDataRow::MT}, {10, &ShipDataRow::RM}, {11, &ShipDataRow::HWB},
  {12, &ShipDataRow::BH}, {13, &ShipDataRow::MInit}, {14, &ShipDataRow::SG2},
  {15, &ShipDataRow::MCSpace}, {16, &ShipDataRow::TLevel}, {17, &ShipDataRow::XarnCost},
  {18, &ShipDataRow::RubiesCost}, {19, &ShipDataRow::DiamondsCost}, {20, &ShipDataRow::DraconicCost},
  {21, &ShipDataRow::UraniumCost}, {22, &ShipDataRow::PlutoniumCost}};

inline constexpr Column<WeaponDataRow> WEAPON_LAYOUT[] = {
  {0, &WeaponDataRow::ID}, {1, &WeaponDataRow::Name}, {2, &WeaponDataRow::Description},
  {3, &WeaponDataRow::MinDamage}, {4, &WeaponDataRow::MaxDamage}, {5, &WeaponDataRow::Weight},
  {6, &WeaponDataRow::MinTargetingDistance}, {7, &WeaponDataRow::MinOptimumDistance},
  {8, &WeaponDataRow::MaxOptimumDistance}, {9, &WeaponDataRow::MaxTargetingDistance},
  {10, &WeaponDataRow::TLevel}, {11, &WeaponDataRow::RequiredShipClass}, {12, &WeaponDataRow::UnitSize},
  {13, &WeaponDataRow::MiningCycleLength}, {14, &WeaponDataRow::OrePerCycle},
  {15, &WeaponDataRow::XarnCost}, {16, &WeaponDataRow::RubiesCost}, {17, &WeaponDataRow::DiamondsCost},
  {18, &WeaponDataRow::DraconicCost}, {19, &WeaponDataRow::LithiumCost}, {20, &WeaponDataRow::UraniumCost},
  {21, &WeaponDataRow::PlutoniumCost}, {22, &WeaponDataRow::NuclearWasteCost},
  {23, &WeaponDataRow::Reserved}, {24, &WeaponDataRow::DamageType}};

inline constexpr Column<MissionDataRow> MISSION_LAYOUT[] = {
  {0, &MissionDataRow::ID}, {1, &MissionDataRow::Name}, {2, &MissionDataRow::Description},
  {3, &MissionDataRow::CBE_Lvl_Req}, {4, &MissionDataRow::Ship_Class_Req}, {5, &MissionDataRow::Item_Req},
  {6, &MissionDataRow::Duration}, {7, &MissionDataRow::Difficulty}, {8, &MissionDataRow::Locale_Sector},
  {9, &MissionDataRow::Locale_System}, {10, &MissionDataRow::Target_Name},
  {11, &MissionDataRow::Target_Ship_Class}, {12, &MissionDataRow::Bounty},
  {13, &MissionDataRow::Xarn_Reward}, {14, &MissionDataRow::Ruby_Reward},
  {15, &MissionDataRow::Diamond_Reward}, {16, &MissionDataRow::Draconic_Reward},
  {17, &MissionDataRow::Lithium_Reward}, {18, &MissionDataRow::Platinum_Reward},
  {19, &MissionDataRow::Uranium_Reward}, {20, &MissionDataRow::Plutonium_Reward},
  {21, &MissionDataRow::Nuclear_Waste_Reward}, {22, &MissionDataRow::CEXP_Reward},
  {23, &MissionDataRow::Item_Reward}, {24, &MissionDataRow::Type}};

inline constexpr Column<EquipmentDataRow> EQUIPMENT_LAYOUT[] = {
  {0, &EquipmentDataRow::ID}, {1, &EquipmentDataRow::Name}, {2, &EquipmentDataRow::Description},
  {3, &EquipmentDataRow::Category}, {4, &EquipmentDataRow::Maker}, {5, &EquipmentDataRow::TLevel},
  {6, &EquipmentDataRow::Strength}, {7, &EquipmentDataRow::MaxStrength},
  {8, &EquipmentDataRow::Regeneration}, {9, &EquipmentDataRow::DamageType},
  {10, &EquipmentDataRow::MinDamage}, {11, &EquipmentDataRow::MaxDamage},
  {12, &EquipmentDataRow::DefenseValue}, {13, &EquipmentDataRow::UnitSize},
  {14, &EquipmentDataRow::XarnCost}, {15, &EquipmentDataRow::RubiesCost},
  {16, &EquipmentDataRow::DiamondsCost}, {17, &EquipmentDataRow::DraconicCost},
  {18, &EquipmentDataRow::LithiumCost}, {19, &EquipmentDataRow::UraniumCost},
  {20, &EquipmentDataRow::PlutoniumCost}, {21, &EquipmentDataRow::NuclearWasteCost},
  {22, &EquipmentDataRow::Note}, {23, &EquipmentDataRow::CEXP_Reward}};

// A resource also takes its cost per item from column 13, so the market can
// price it (the ores read the same column).
inline constexpr Column<ResourceRow> RESOURCE_LAYOUT[] = {
  {1, &ResourceRow::Name}, {2, &ResourceRow::Description}, {3, &ResourceRow::UnitSize},
  {4, &ResourceRow::Note}, {13, &ResourceRow::UnitCost}};

inline constexpr Column<OreRow> ORE_LAYOUT[] = {
  {1, &OreRow::Name}, {2, &OreRow::Description}, {3, &OreRow::UnitSize}, {4, &OreRow::Note},
  {5, &OreRow::Grade}, {6, &OreRow::OreValue}, {7, &OreRow::OreClass}, {8, &OreRow::OName},
  {9, &OreRow::Hardness}, {10, &OreRow::MinYield}, {11, &OreRow::MaxYield}, {12, &OreRow::Density},
  {13, &OreRow::UnitCost}};
