#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "combat/OpponentGeneration.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "platform/Random.h"
#include "world/NameGenerator.h"
#include "world/Planet.h"

#include <array>

namespace {
const std::array<RankRanges, 9> RANKS{{
  {"Private", 1, 5, 0, 5, 36, 107},
  {"Private First Class", 2, 10, 0, 10, 38, 107},
  {"Sub-Lieutenant", 3, 10, 0, 10, 42, 107},
  {"Lieutenant", 4, 10, 0, 13, 44, 110},
  {"Lieutenant-Commander", 5, 16, 0, 18, 50, 113},
  {"Commander", 6, 21, 0, 21, 55, 117},
  {"Captain", 7, 26, 0, 25, 65, 121},
  {"Commodore", 8, 35, 0, 27, 87, 113},
  {"Admiral", 9, 35, 43, 30, 101, 125},
}};

constexpr int FIRST_MISSILE_ID = 32;
constexpr int FIRST_BOMB_ID = 103;

// The escort count by level band: the highest roll of 0, 1 and 2 escorts
// (3 above the last); a band that never gives a count repeats the bound below.
struct EscortBand {
  int maxLevel;
  std::array<int, 3> lastRoll;
};
const std::array<EscortBand, 3> ESCORT_BANDS{{
  {30, {600, 900, 1000}},
  {60, {0, 300, 745}},
  {2147483647, {0, 150, 600}},
}};



// Fills the record anew for a battle: the rank of Rank_Data row rankId, the
// ship of Ship_Data row shipId with its hardpoints empty, a new name, no
// resources or reward, and nothing left of the pilot it held before
// (effects, EMP, cargo, spreads). The loot is read from this ship's row.
void fillOpponent(Opponent& pilot, int rankId, int raceId, int shipId)
{
  DataStore& store = player::gDataStore;
  // The race is looked up as the ship's crew, though the record keeps no text of it.
  store.loadTable(raceId, "Race_Data", "select from");
  store.loadTable(rankId, "Rank_Data", "select from");
  pilot.rank = store.getRankName();
  pilot.loadFromShipData(shipId);
  // Nothing of the pilot this record held before may burn on or ride along.
  pilot.statusEffects.clear();
  pilot.bEmp = false;
  pilot.empTurns = 0;
  pilot.cargoHold.clear();
  pilot.cargoUsed = 0;
  pilot.spreads = {};
  pilot.scratchSpread.clear();
  pilot.spreadInUse = 0;
  pilot.name = generateName("Humanoid");
  pilot.Xarn = pilot.Rubies = pilot.Diamonds = pilot.Draconic = pilot.Lithium = pilot.Uranium = pilot.Plutonium =
    pilot.Platinum = pilot.Nuclear_Waste = 0;
  pilot.cexpReward = 0;
  pilot.lootShipId = shipId;
}



// Installs 1..hardpoints weapons of a kind, each with its own roll.
void armBank(Opponent& pilot, int hardpoints, int& toInstall, int range, int firstId, const char* kind)
{
  if(hardpoints <= 0)
    return;
  toInstall = kdRand() % hardpoints + 1;
  for(int k = 0; k < toInstall; ++k) {
    gBattleState.rolledWeaponId = kdRand() % range + firstId;
    pilot.installWeapon(gBattleState.rolledWeaponId, kind);
  }
}



void armOpponent(Opponent& pilot, const RankRanges& ranges)
{
  BattleState& state = gBattleState;
  state.laserBankCount = pilot.LB;
  armBank(pilot, pilot.LB, state.lasersToInstall, ranges.lasers, 1, "laser");
  state.missileTurretCount = pilot.MT;
  armBank(pilot, pilot.MT, state.missilesToInstall, ranges.lastMissile - FIRST_MISSILE_ID + 1,
    FIRST_MISSILE_ID, "missile");
  state.bombHoldCount = pilot.BH;
  armBank(pilot, pilot.BH, state.bombsToInstall, ranges.lastBomb - FIRST_BOMB_ID + 1, FIRST_BOMB_ID, "bomb");
}



// A wingman or an escort: within 1 to 5 of its leader's point on each axis,
// the spreads drawn first and the offsets from z back to x.
void placeNear(Ship& ship, const Position& leader)
{
  int* spread = gFireControl.placementSpread;
  for(int axis = 0; axis < 3; ++axis)
    spread[axis] = kdRand() % 5 + 1;
  ship.position.z = leader.z + kdRand() % (2 * spread[2] + 1) - spread[2];
  ship.position.y = leader.y + kdRand() % (2 * spread[1] + 1) - spread[1];
  ship.position.x = leader.x + kdRand() % (2 * spread[0] + 1) - spread[0];
}



Position rollBasePoint()
{
  int* base = gFireControl.placementBase;
  for(int axis = 0; axis < 3; ++axis)
    base[axis] = kdRand() % 101 - 50;
  return {base[0], base[1], base[2]};
}
}



const RankRanges& rangesForRank(const std::string& rank)
{
  for(const RankRanges& ranges : RANKS)
    if(rank == ranges.title)
      return ranges;
  // A saved game may carry any rank text; its captain meets the opponents of
  // the lowest rank rather than none at all.
  return RANKS.front();
}



int escortsFor(int level, int d)
{
  for(const EscortBand& band : ESCORT_BANDS) {
    if(level > band.maxLevel)
      continue;
    int escorts = 0;
    while(escorts < 3 && d > band.lastRoll[static_cast<std::size_t>(escorts)])
      ++escorts;
    return escorts;
  }
  return 0;
}



void rollEscortCount(bool bPlanet, const Planet* planet)
{
  BattleState& state = gBattleState;
  if(!bPlanet) {
    state.escortRoll = kdRand() % 1000 + 1;
    state.escortCount = escortsFor(gPlayer.getCexpLvl(), state.escortRoll);
  } else {
    state.escortCount = 0;
    if(planet)
      for(const PlanetaryDefense& defense : planet->defenses)
        if(defense.integrity > 0)
          ++state.escortCount;
  }
  state.wingCount = static_cast<int>(gPlayer.wingmen.size());
}



void generateOpponents()
{
  BattleState& state = gBattleState;
  gOpponent.escorts.clear();
  const RankRanges& ranges = rangesForRank(gPlayer.getRank());
  const bool titanShips = ranges.titanShips > 0 && gPlayer.getClass() == "Titan";
  const int ships = titanShips ? ranges.titanShips : ranges.ships;
  for(int p = 0; p <= state.escortCount; ++p) {
    state.rolledRaceId = kdRand() % 7 + 1;
    state.rolledShipId = kdRand() % ships + 1;
    state.rolledRankId = ranges.ranks > 1 ? kdRand() % ranges.ranks + 1 : 1;
    if(p > 0)
      gOpponent.escorts.emplace_back();
    Opponent& pilot = p == 0 ? gOpponent : gOpponent.escorts.back();
    fillOpponent(pilot, state.rolledRankId, state.rolledRaceId, state.rolledShipId);
    armOpponent(pilot, ranges);
  }
  state.escortCount = static_cast<int>(gOpponent.escorts.size());
}



void placeCombatants()
{
  gPlayer.position = rollBasePoint();
  for(Player& member : gPlayer.wingmen)
    placeNear(member, gPlayer.position);
  gOpponent.position = rollBasePoint();
  for(Opponent& escort : gOpponent.escorts)
    placeNear(escort, gOpponent.position);
}
