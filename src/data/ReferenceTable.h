#pragma once

// The tables of the reference database that the readers ask for. A reader
// names its table by this number rather than by text, so the statement kept
// for a table is found without building or comparing any text.

enum class ReferenceTable {
  ShipData, WeaponData, MissionData, MsgData, RankData, RaceData, DispoData, PlanetNames, EquipmentData,
  NameDB, ResourceData
};

// The number of tables, for lists indexed by the enum: ResourceData is last.
inline constexpr int REFERENCE_TABLE_COUNT = static_cast<int>(ReferenceTable::ResourceData) + 1;

// The table's name in the file.
inline const char* referenceTableName(ReferenceTable table)
{
  static constexpr const char* NAMES[] = {"Ship_Data", "Weapon_Data", "Mission_Data", "Msg_Data", "Rank_Data",
    "Race_Data", "Dispo_Data", "Planet_Names", "Equipment_Data", "Name_DB", "Resource_Data"};
  static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == REFERENCE_TABLE_COUNT, "one name per table");
  return NAMES[static_cast<int>(table)];
}
