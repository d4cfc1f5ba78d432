#pragma once

// The nineteen tables of a saved game, each described once: its name, its
// flag in Save_Flags, its progress and failure texts, and its columns in
// file order with the field each one holds. One writer and one reader walk
// these descriptors, so the INSERT lists, the binds, the reads and the
// schema check can never disagree about a column.

#include "saves/SaveRows.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// Columns that are written and never read back.
struct RowNumber {};    // the row's 0-based position in its table
struct ConstantOne {};  // 1 in every row

// A text whose first apostrophe the file keeps as a double quote; reading
// turns the first double quote back.
template <class Row>
struct QuotedText {
  std::string Row::*field;
};

template <class Row>
struct SaveColumn {
  const char* name;
  std::variant<int Row::*, float Row::*, std::int64_t Row::*, std::string Row::*, QuotedText<Row>,
    RowNumber, ConstantOne> field;
};

template <class Row>
struct SaveTable {
  const char* name;
  const char* flag;          // its Save_Flags name; nullptr for a table every save writes
  const char* savingText;
  const char* loadingText;
  const char* failureText;   // what the load's notice says it was doing
  int dotMark;               // 0: a dot per row; n: a dot after rows n+1, 2n+1, ...
  std::vector<SaveColumn<Row>> columns;
};

// "Insert Into T (a, b) Values (?,?);"
template <class Row>
std::string insertSql(const SaveTable<Row>& table)
{
  std::string names;
  std::string marks;
  for(const SaveColumn<Row>& column : table.columns) {
    names += (names.empty() ? "" : ", ") + std::string(column.name);
    marks += marks.empty() ? "?" : ",?";
  }
  return std::string("Insert Into ") + table.name + " (" + names + ") Values (" + marks + ");";
}

// The progress mark after a table's rowCount-th row (from 1): a dot per row,
// or for the tables with a mark a dot every `dotMark` rows after the first
// mark + 1.
inline bool dotAfterRow(int dotMark, int rowCount)
{
  return dotMark == 0 || (rowCount > dotMark && (rowCount - 1) % dotMark == 0);
}

namespace savetables {
using P = PlayerDataRow;
inline const SaveTable<P> PLAYER_DATA{"Player_Data", nullptr, "Saving player data", "Loading player data",
  "loading player data", 0, {
  {"ID", ConstantOne{}}, {"Name", &P::Name}, {"Rank", &P::Rank}, {"CEXPLvl", &P::CEXPLvl},
  {"Planets_Destroyed", &P::Planets_Destroyed}, {"FKills", &P::FKills}, {"DKills", &P::DKills},
  {"CKills", &P::CKills}, {"BCKills", &P::BCKills}, {"BKills", &P::BKills}, {"MKills", &P::MKills},
  {"TKills", &P::TKills}, {"CEXP", &P::CEXP}, {"CEXPTNL", &P::CEXPTNL}, {"Xarn", &P::Xarn},
  {"Rubies", &P::Rubies}, {"Diamonds", &P::Diamonds}, {"Draconic", &P::Draconic}, {"Lithium", &P::Lithium},
  {"Platinum", &P::Platinum}, {"Uranium", &P::Uranium}, {"Plutonium", &P::Plutonium},
  {"Nuclear_Waste", &P::Nuclear_Waste}, {"Affiliated", &P::Affiliated}}};

using S = PShipDataRow;
inline const SaveTable<S> PSHIP_DATA{"PShip_Data", nullptr, "Saving ship data", "Loading player ship data",
  "loading player ship data", 0, {
  {"ID", ConstantOne{}}, {"Name", &S::Name}, {"Class", &S::Class}, {"TLevel", &S::TLevel},
  {"SPoints", &S::SPoints}, {"APoints", &S::APoints}, {"HPoints", &S::HPoints}, {"MSPoints", &S::MSPoints},
  {"MAPoints", &S::MAPoints}, {"MHPoints", &S::MHPoints}, {"MInit", &S::MInit}, {"SG2", &S::SG2},
  {"MCSpace", &S::MCSpace}, {"LB", &S::LB}, {"MT", &S::MT}, {"BH", &S::BH}, {"RM", &S::RM}, {"HWB", &S::HWB},
  {"WHP", &S::WHP}, {"ULB", &S::ULB}, {"UMT", &S::UMT}, {"UBH", &S::UBH}, {"URM", &S::URM},
  {"UHWB", &S::UHWB}, {"Max_Weapon_Spreads", &S::Max_Weapon_Spreads}, {"SID", &S::SID}, {"SSID", &S::SSID},
  {"STID", &S::STID}, {"Location", &S::Location}}};

inline const SaveTable<PShipWSpreadRow> PSHIP_WSPREADS{"PShip_WSpreads", "PSWSpreads",
  "Saving ship weapon spread data", "Loading player ship weapon spread data", "loading player ship spread data", 0, {
  {"ID", &PShipWSpreadRow::ID}, {"HPWeapType", &PShipWSpreadRow::HPWeapType},
  {"Spread_ID", &PShipWSpreadRow::Spread_ID}}};

inline const SaveTable<PShipWHPVectRow> PSHIP_WHPVECT{"PShip_WHPVect", "PSWHPVect", "Saving ship weapon data",
  "Loading player ship weapon hardpoint data", "loading player ship weapon hardpoint data", 0, {
  {"ID", &PShipWHPVectRow::ID}, {"Weap_ID", &PShipWHPVectRow::Weap_ID},
  {"Weap_Type", &PShipWHPVectRow::Weap_Type}}};

inline const SaveTable<PShipInvRow> PSHIP_INV{"PShip_Inv", "PSInv", "Saving ship cargo data",
  "Loading ship cargo data", "loading player ship cargo data", 0, {
  {"TID", RowNumber{}}, {"SID", &PShipInvRow::SID}, {"IID", &PShipInvRow::IID},
  {"IType", &PShipInvRow::IType}, {"IAmount", &PShipInvRow::IAmount}, {"ISG2", &PShipInvRow::ISG2}}};

inline const SaveTable<PlayerWDataRow> PLAYER_W_DATA{"Player_W_Data", "PWData", "Saving player wingmen data",
  "Loading player wingmen data", "loading wingmen data", 0, {
  {"ID", RowNumber{}}, {"Name", &PlayerWDataRow::Name}, {"Rank", &PlayerWDataRow::Rank},
  {"CEXPLvl", &PlayerWDataRow::CEXPLvl}}};

using W = PWShipDataRow;
inline const SaveTable<W> PWSHIP_DATA{"PWShip_Data", "PWSData", "Saving player wingmen ship data",
  "Loading player wingmen ship data", "loading wingmen ship data", 0, {
  {"TID", RowNumber{}}, {"WID", &W::WID}, {"Name", &W::Name}, {"Class", &W::Class}, {"TLevel", &W::TLevel},
  {"SPoints", &W::SPoints}, {"APoints", &W::APoints}, {"HPoints", &W::HPoints}, {"MSPoints", &W::MSPoints},
  {"MAPoints", &W::MAPoints}, {"MHPoints", &W::MHPoints}, {"MInit", &W::MInit}, {"LB", &W::LB}, {"MT", &W::MT},
  {"BH", &W::BH}, {"RM", &W::RM}, {"HWB", &W::HWB}, {"WHP", &W::WHP}, {"ULB", &W::ULB}, {"UMT", &W::UMT},
  {"UBH", &W::UBH}, {"URM", &W::URM}, {"UHWB", &W::UHWB}, {"Max_Weapon_Spreads", &W::Max_Weapon_Spreads}}};

inline const SaveTable<PWShipWSpreadRow> PWSHIP_WSPREADS{"PWShip_WSpreads", "PWSWSpreads",
  "Saving player wingmen ship weapon spread data", "Loading player wingmen ship weapon spread data",
  "loading wingmen weapon spreads", 0, {
  {"ID", &PWShipWSpreadRow::ID}, {"HPWeapType", &PWShipWSpreadRow::HPWeapType},
  {"WID", &PWShipWSpreadRow::WID}, {"Spread_ID", &PWShipWSpreadRow::Spread_ID}}};

inline const SaveTable<PWShipWHPVectRow> PWSHIP_WHPVECT{"PWShip_WHPVect", "PWSWHPVect",
  "Saving player wingmen ship weapon data", "Loading player wingmen ship weapon hardpoint data",
  "loading wingmen weapon hardpoints", 0, {
  {"ID", &PWShipWHPVectRow::ID}, {"Weap_ID", &PWShipWHPVectRow::Weap_ID},
  {"Weap_Type", &PWShipWHPVectRow::Weap_Type}, {"WID", &PWShipWHPVectRow::WID}}};

using M = Mission;
inline const SaveTable<M> MISSION_DATA{"Mission_Data", "PMData", "Saving player mission data",
  "Loading player mission data", "loading player mission data", 0, {
  {"ID", &M::ID}, {"Name", &M::Name}, {"Description", &M::Description}, {"Type", &M::Type},
  {"CBE_Lvl_Req", &M::CBE_Lvl_Req}, {"Ship_Class_Req", &M::Ship_Class_Req}, {"Item_Req", &M::Item_Req},
  {"Duration", &M::Duration}, {"Difficulty", &M::Difficulty}, {"Locale_Sector", &M::Locale_Sector},
  {"Locale_System", &M::Locale_System}, {"Target_Name", &M::Target_Name},
  {"Target_Ship_Class", &M::Target_Ship_Class}, {"Bounty", &M::Bounty}, {"Xarn_Reward", &M::Xarn_Reward},
  {"Ruby_Reward", &M::Ruby_Reward}, {"Diamond_Reward", &M::Diamond_Reward},
  {"Draconic_Reward", &M::Draconic_Reward}, {"Lithium_Reward", &M::Lithium_Reward},
  {"Platinum_Reward", &M::Platinum_Reward}, {"Uranium_Reward", &M::Uranium_Reward},
  {"Plutonium_Reward", &M::Plutonium_Reward}, {"Nuclear_Waste_Reward", &M::Nuclear_Waste_Reward},
  {"CEXP_Reward", &M::CEXP_Reward}, {"Item_Reward", &M::Item_Reward}, {"Mission_State", &M::Mission_State}}};

inline const SaveTable<NameValueRow> RELATIONSHIP_DATA{"Relationship_Data", "PRData",
  "Saving player relationship data", "Loading player relationship data", "loading player relation data", 0, {
  {"RID", RowNumber{}}, {"Relation_Name", &NameValueRow::name}, {"Relation_Affinity", &NameValueRow::value}}};

using G = GeneratedStationRow;
inline const SaveTable<G> GENERATED_STATIONS{"Generated_Stations", "GStats", "Saving station data",
  "Loading generated station data", "loading station data", 0, {
  {"ID", &G::ID}, {"Name", &G::Name}, {"Affiliation", &G::Affiliation}, {"Disposition", &G::Disposition},
  {"TLevel", &G::TLevel}, {"SLevel", &G::SLevel}, {"Max_Player_Storage_Space", &G::Max_Player_Storage_Space},
  {"Cost_Multiplier", &G::Cost_Multiplier}}};

inline const SaveTable<PlayerStationInvRow> PLAYER_STATION_INV{"Player_Station_Inv", "GSInv",
  "Saving station inventory data", "Loading station inventory data", "loading station inventory data", 0, {
  {"TID", RowNumber{}}, {"SID", &PlayerStationInvRow::SID}, {"IID", &PlayerStationInvRow::IID},
  {"Number_Of_Items", &PlayerStationInvRow::Number_Of_Items}, {"Type", &PlayerStationInvRow::Type},
  {"Unit_Space", &PlayerStationInvRow::Unit_Space}}};

using GP = GeneratedPlanetRow;
inline const SaveTable<GP> GENERATED_PLANETS{"Generated_Planets", "GPlanets", "Saving planet data",
  "Loading generated planet data", "loading planet data", 0, {
  {"ID", &GP::ID}, {"Name", QuotedText<GP>{&GP::Name}}, {"Affiliation", &GP::Affiliation},
  {"Disposition", &GP::Disposition}, {"Race", &GP::Race}, {"Player_Owned", &GP::Player_Owned},
  {"Is_Destroyed", &GP::Is_Destroyed}, {"EKS", &GP::EKS}, {"Planet_Size", &GP::Planet_Size},
  {"Current_Pop", &GP::Current_Pop}, {"Max_Pop", &GP::Max_Pop}}};

inline const SaveTable<PlanetaryDefenseRow> PLANETARY_DEFENSES{"Planetary_Defenses", "GPDef",
  "Saving planetary defense data", "Loading planet defense data", "loading planet defense data", 0, {
  {"TID", RowNumber{}}, {"PID", &PlanetaryDefenseRow::PID}, {"PDID", &PlanetaryDefenseRow::PDID}}};

inline const SaveTable<PlanetaryShieldRow> PLANETARY_SHIELDS{"Planetary_Shields", "GPShd",
  "Saving planetary shield data", "Loading planet shield data", "loading planet shield data", 0, {
  {"TID", RowNumber{}}, {"PID", &PlanetaryShieldRow::PID}, {"MID", &PlanetaryShieldRow::MID}}};

inline const SaveTable<GPBeltRow> GP_BELTS{"GP_Belts", "GPBelt", "Saving astroid belts",
  "Loading asteroid belt data", "loading planet asteroid belt data", 9, {
  {"TID", RowNumber{}}, {"BID", &GPBeltRow::BID}, {"PID", &GPBeltRow::PID}, {"BName", &GPBeltRow::BName},
  {"BSize", &GPBeltRow::BSize}, {"BFull", &GPBeltRow::BFull}}};

using R = GPBRoidRow;
inline const SaveTable<R> GPB_ROIDS{"GPB_Roids", "GPBRoid", "Saving astroid belts", "Loading asteroid data",
  "loading planet asteroid data", 199, {
  {"AID", &R::AID}, {"BID", &R::BID}, {"PID", &R::PID}, {"AName", &R::AName}, {"ADesc", &R::ADesc},
  {"ASize", &R::ASize}, {"OName", &R::OName}, {"AOID", &R::AOID}, {"OAmount", &R::OAmount},
  {"XPos", &R::XPos}, {"YPos", &R::YPos}, {"ZPos", &R::ZPos}}};

inline const SaveTable<NameValueRow> SAVE_FLAGS{"Save_Flags", nullptr, "Saving save flags", "",
  "loading save flags", 0, {
  {"ID", RowNumber{}}, {"Flag_Name", &NameValueRow::name}, {"Flag_Value", &NameValueRow::value}}};
}

// The values a load takes in each number column, by column name (a name is
// the same quantity in every table that has it). A value outside its range
// makes the file unfit, so the game's arithmetic never meets a loaded value
// it was not made for. Counters the game changes only through its
// saturating modifiers may hold any 32-bit value; every other range leaves
// room far beyond what a game reaches.
struct ColumnRange {
  const char* column;
  double lowest;
  double highest;
};

namespace saveranges {
constexpr double INT32_LOW = -2147483648.0;
constexpr double INT32_HIGH = 2147483647.0;
// A reference ID, a Ship_Data, Weapon_Data or Equipment_Data row, or a
// row's position; -1 and 999999 mark "none" in some columns.
constexpr double ID_HIGH = 1000000.0;
constexpr double COUNT_HIGH = 1000000000.0;   // durations, standing
constexpr double LEVEL_HIGH = 1000.0;         // tech and station levels, hardpoint counts
constexpr double POINTS_HIGH = 1.0e12;        // ship points, sizes, spaces, ore

inline const std::vector<ColumnRange> COLUMN_RANGES{
  // The captain's counters and resources, and the rewards that add to them.
  {"CEXPLvl", 0, INT32_HIGH}, {"Planets_Destroyed", 0, INT32_HIGH}, {"FKills", 0, INT32_HIGH},
  {"DKills", 0, INT32_HIGH}, {"CKills", 0, INT32_HIGH}, {"BCKills", 0, INT32_HIGH}, {"BKills", 0, INT32_HIGH},
  {"MKills", 0, INT32_HIGH}, {"TKills", 0, INT32_HIGH}, {"CEXP", INT32_LOW, INT32_HIGH},
  {"CEXPTNL", INT32_LOW, INT32_HIGH}, {"Xarn", INT32_LOW, INT32_HIGH}, {"Rubies", INT32_LOW, INT32_HIGH},
  {"Diamonds", INT32_LOW, INT32_HIGH}, {"Draconic", INT32_LOW, INT32_HIGH}, {"Lithium", INT32_LOW, INT32_HIGH},
  {"Platinum", INT32_LOW, INT32_HIGH}, {"Uranium", INT32_LOW, INT32_HIGH}, {"Plutonium", INT32_LOW, INT32_HIGH},
  {"Nuclear_Waste", INT32_LOW, INT32_HIGH},
  {"Bounty", INT32_LOW, INT32_HIGH}, {"Xarn_Reward", INT32_LOW, INT32_HIGH}, {"Ruby_Reward", INT32_LOW, INT32_HIGH},
  {"Diamond_Reward", INT32_LOW, INT32_HIGH}, {"Draconic_Reward", INT32_LOW, INT32_HIGH},
  {"Lithium_Reward", INT32_LOW, INT32_HIGH}, {"Platinum_Reward", INT32_LOW, INT32_HIGH},
  {"Uranium_Reward", INT32_LOW, INT32_HIGH}, {"Plutonium_Reward", INT32_LOW, INT32_HIGH},
  {"Nuclear_Waste_Reward", INT32_LOW, INT32_HIGH}, {"CEXP_Reward", INT32_LOW, INT32_HIGH},
  // Ships. Points may fall below 0 in battle. A ship's initiative is
  // multiplied by dice for encounters and spent km by km in battle.
  {"TLevel", 0, LEVEL_HIGH}, {"SPoints", -POINTS_HIGH, POINTS_HIGH}, {"APoints", -POINTS_HIGH, POINTS_HIGH},
  {"HPoints", -POINTS_HIGH, POINTS_HIGH}, {"MSPoints", 0, POINTS_HIGH}, {"MAPoints", 0, POINTS_HIGH},
  {"MHPoints", 0, POINTS_HIGH}, {"MInit", 0, 100000}, {"SG2", 0, POINTS_HIGH}, {"MCSpace", 0, POINTS_HIGH},
  {"LB", 0, LEVEL_HIGH}, {"MT", 0, LEVEL_HIGH}, {"BH", 0, LEVEL_HIGH}, {"RM", 0, LEVEL_HIGH}, {"HWB", 0, LEVEL_HIGH},
  {"WHP", 0, LEVEL_HIGH}, {"ULB", 0, LEVEL_HIGH}, {"UMT", 0, LEVEL_HIGH}, {"UBH", 0, LEVEL_HIGH},
  {"URM", 0, LEVEL_HIGH}, {"UHWB", 0, LEVEL_HIGH}, {"Max_Weapon_Spreads", 0, LEVEL_HIGH},
  {"SID", -1, ID_HIGH}, {"SSID", -1, ID_HIGH}, {"STID", -1, ID_HIGH}, {"Spread_ID", 0, LEVEL_HIGH},
  {"Weap_ID", -1, ID_HIGH}, {"WID", 0, ID_HIGH},
  // Stacks of the hold and of the stations; amounts change through the
  // saturating modifiers too.
  {"IID", -1, ID_HIGH}, {"IAmount", 0, INT32_HIGH}, {"ISG2", 0, POINTS_HIGH}, {"Number_Of_Items", 0, INT32_HIGH},
  {"Unit_Space", 0, POINTS_HIGH},
  // Missions, standing and stations.
  {"ID", -1, ID_HIGH}, {"CBE_Lvl_Req", 0, INT32_HIGH}, {"Duration", 0, COUNT_HIGH}, {"Mission_State", 0, 100},
  {"Relation_Affinity", -COUNT_HIGH, COUNT_HIGH}, {"SLevel", 0, LEVEL_HIGH},
  {"Max_Player_Storage_Space", 0, POINTS_HIGH}, {"Cost_Multiplier", 0, LEVEL_HIGH},
  // Planets, their installations, belts and asteroids. Populations are
  // worked in 64 bits and compared with float damage.
  {"Player_Owned", 0, 1}, {"Is_Destroyed", 0, 1}, {"EKS", 0, LEVEL_HIGH}, {"Planet_Size", 0, POINTS_HIGH},
  {"Current_Pop", 0, 1.0e15}, {"Max_Pop", 0, 1.0e15}, {"PID", 0, ID_HIGH}, {"PDID", 0, ID_HIGH},
  {"MID", 0, ID_HIGH}, {"BID", 0, ID_HIGH}, {"BSize", 0, POINTS_HIGH}, {"BFull", 0, 1},
  {"AID", 0, INT32_HIGH}, {"ASize", 0, POINTS_HIGH}, {"AOID", 0, ID_HIGH}, {"OAmount", 0, POINTS_HIGH},
  {"XPos", -ID_HIGH, ID_HIGH}, {"YPos", -ID_HIGH, ID_HIGH}, {"ZPos", -ID_HIGH, ID_HIGH},
  // Each flag says whether its table was written.
  {"Flag_Value", 0, 1}};
}

// The range of a number column; null for a name without one.
inline const ColumnRange* columnRange(const char* column)
{
  for(const ColumnRange& range : saveranges::COLUMN_RANGES)
    if(std::string(range.column) == column)
      return &range;
  return nullptr;
}

// Calls f(table, rows) for every table in writing order, Save_Flags last;
// Rows is SaveRows or const SaveRows.
template <class Rows, class F>
void forEachTable(Rows& rows, F&& f)
{
  using namespace savetables;
  f(PLAYER_DATA, rows.playerData);
  f(PSHIP_DATA, rows.pshipData);
  f(PSHIP_WSPREADS, rows.pshipWSpreads);
  f(PSHIP_WHPVECT, rows.pshipWHPVect);
  f(PSHIP_INV, rows.pshipInv);
  f(PLAYER_W_DATA, rows.playerWData);
  f(PWSHIP_DATA, rows.pwshipData);
  f(PWSHIP_WSPREADS, rows.pwshipWSpreads);
  f(PWSHIP_WHPVECT, rows.pwshipWHPVect);
  f(MISSION_DATA, rows.missionData);
  f(RELATIONSHIP_DATA, rows.relationshipData);
  f(GENERATED_STATIONS, rows.generatedStations);
  f(PLAYER_STATION_INV, rows.playerStationInv);
  f(GENERATED_PLANETS, rows.generatedPlanets);
  f(PLANETARY_DEFENSES, rows.planetaryDefenses);
  f(PLANETARY_SHIELDS, rows.planetaryShields);
  f(GP_BELTS, rows.gpBelts);
  f(GPB_ROIDS, rows.gpbRoids);
  f(SAVE_FLAGS, rows.saveFlags);
}
