/*
 * Checks how a battle's opposition is set up: the number of escorts, the ranges each rank allows,
 * the building of the opponent and its escorts, and the starting positions. The escort count lives
 * in gBattleState, and generateOpponents reads it to know how many escorts to build after the
 * opponent itself. Draws are scripted in the exact order the code makes them, and a value is
 * usually the draw modulo the size of its range, plus the first value. Adding, dropping or moving
 * a roll in the generator therefore shifts the later values in these scripts.
 */
#include "combat/BattleState.h"
#include "combat/OpponentGeneration.h"

#include "combat/BattleFixture.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "support/ScriptedRandom.h"
#include "world/Planet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EscortCount, FollowsTheLevelBandsToTheirEdges)
{
  struct Case {
    int level;
    int d;
    int escorts;
  };
  // Pairs of cases straddle each edge. Up to level 30 a roll needs 601 for one escort and 901 for
  // two; from 31 to 60 there is at least one, with edges at 301 and 746; from 61 on the edges are
  // 151 and 601.
  const Case cases[] = {
    {0, 1, 0}, {30, 600, 0}, {30, 601, 1}, {30, 900, 1}, {30, 901, 2}, {30, 1000, 2},
    {31, 1, 1}, {31, 300, 1}, {31, 301, 2}, {60, 745, 2}, {60, 746, 3}, {60, 1000, 3},
    {61, 1, 1}, {61, 150, 1}, {61, 151, 2}, {61, 600, 2}, {61, 601, 3}, {500, 1000, 3},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", d " + std::to_string(c.d));
    EXPECT_EQ(escortsFor(c.level, c.d), c.escorts);
  }
}



TEST(EscortCount, RollsOneD1000ForShipsAndCountsTheStandingDefensesOfAPlanet)
{
  BattleFixture fixture;
  gPlayer.CEXPLvl = 30;
  gPlayer.wingmen.resize(2);
  {
    ScriptedRandom dice{600};  // d1000 = 601
    rollEscortCount(false, nullptr);
  }
  EXPECT_EQ(gBattleState.escortRoll, 601);
  EXPECT_EQ(gBattleState.escortCount, 1);
  EXPECT_EQ(gBattleState.wingCount, 2);

  Planet planet;
  planet.defenses.resize(3);
  planet.defenses[0].integrity = 40;
  planet.defenses[2].integrity = 1;
  gBattleState.escortCount = 7;
  // An empty script, because a planet's count is not rolled: of its three defenses, the two given
  // integrity above 0 are counted.
  ScriptedRandom noDice{};
  rollEscortCount(true, &planet);
  EXPECT_EQ(gBattleState.escortCount, 2) << "whatever the last battle left";
}



TEST(RankRanges, EachTitleHasItsRangesAndAnUnknownOneGetsThePrivates)
{
  struct Case {
    std::string rank;
    int ranks, ships, lasers, lastMissile, lastBomb;
  };
  // Titles must match exactly, case included: "private" and the empty title are unknown, and get
  // the same row as "Private".
  const Case cases[] = {
    {"Private", 1, 5, 5, 36, 107},
    {"Lieutenant", 4, 10, 13, 44, 110},
    {"Commodore", 8, 35, 27, 87, 113},
    {"Admiral", 9, 35, 30, 101, 125},
    {"Grand Poobah", 1, 5, 5, 36, 107},
    {"private", 1, 5, 5, 36, 107},
    {"", 1, 5, 5, 36, 107},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const RankRanges& r = rangesForRank(c.rank);
    EXPECT_EQ(r.ranks, c.ranks);
    EXPECT_EQ(r.ships, c.ships);
    EXPECT_EQ(r.lasers, c.lasers);
    EXPECT_EQ(r.lastMissile, c.lastMissile);
    EXPECT_EQ(r.lastBomb, c.lastBomb);
  }
}



// The one opponent of a "Private": race, ship (no rank roll), the name's
// shape, prefix, root and suffix, then each bank's count and weapons.
TEST(OpponentGenerator, DrawsRaceShipNameAndEachBanksWeaponsInOrder)
{
  BattleFixture fixture;
  gPlayer.rank = "Private";
  gBattleState.escortCount = 0;
  // Leaves the global opponent as a finished fight might: wrecked, burning, under EMP, with cargo,
  // money and escorts. Generation has to clear all of it, since the same object is used for the
  // next battle.
  gOpponent.HPoints = -5;
  gOpponent.addStatusEffect(3, "Napalm", 4);
  gOpponent.bEmp = true;
  gOpponent.empTurns = 2;
  gOpponent.storeShipInCargoHold("Ship", ShipRecord(), 1);
  gOpponent.Xarn = 99;
  gOpponent.escorts.resize(2);
  {
    // A bank takes one draw for its count, then one for each weapon. Laser IDs start at 1 and
    // missile IDs at 32, so draw 4 gives laser 5 and draw 3 gives missile 35.
    ScriptedRandom dice{
      2,           // race 3
      1,           // ship 2: two laser banks, one missile turret, no bomb hold
      0, 0, 1, 0,  // one word, no prefix, root 43, no suffix
      1, 0, 4,     // two lasers: 1 and 5
      0, 3,        // one missile: 35
    };
    generateOpponents();
  }
  EXPECT_EQ(gBattleState.rolledRaceId, 3);
  EXPECT_EQ(gBattleState.rolledShipId, 2);
  EXPECT_EQ(gBattleState.rolledRankId, 1);
  EXPECT_EQ(gBattleState.escortCount, 0);
  EXPECT_TRUE(gOpponent.escorts.empty());
  EXPECT_EQ(gOpponent.rank, "Private");
  EXPECT_EQ(gOpponent.name, "Wren");
  EXPECT_EQ(gOpponent.getName(), "Wren");
  // The pilot's getName hides the ship's, so the ship's name has to be asked for through the base
  // class.
  EXPECT_EQ(gOpponent.Ship::getName(), "Cutter");
  EXPECT_EQ(gOpponent.getHPoints(), 200);
  EXPECT_EQ(gOpponent.ULB, 2);
  EXPECT_EQ(gOpponent.laserBanks[1].weapon.weaponId, 5);
  EXPECT_EQ(gOpponent.UMT, 1);
  EXPECT_EQ(gOpponent.missileTurrets[0].weapon.weaponId, 35);
  EXPECT_EQ(gOpponent.lootShipId, 2) << "the loot comes from the ship it flies";
  EXPECT_TRUE(gOpponent.statusEffects.empty()) << "nothing burns on from the last opponent";
  EXPECT_FALSE(gOpponent.bEmp);
  EXPECT_EQ(gOpponent.empTurns, 0);
  EXPECT_TRUE(gOpponent.cargoHold.empty());
  EXPECT_EQ(gOpponent.Xarn, 0);
}



TEST(OpponentGenerator, BuildsEveryEscortWithItsOwnRollsAndDrawsARankAboveThePrivate)
{
  BattleFixture fixture;
  gPlayer.rank = "Captain";
  gBattleState.escortCount = 2;
  {
    // One row for each ship built, the opponent first. A Captain's range holds 7 ranks, and the
    // rank is drawn between the ship and the name.
    ScriptedRandom dice{
      0, 0, 6, 0, 0, 0, 0, 0, 0,  // race 1, ship 1, rank 7, "Rook", one laser: 1
      1, 2, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1,  // race 2, ship 3, rank 2, "Kite", laser 1, missile 32, bomb 104
      6, 0, 8, 0, 0, 5, 0, 0, 4,  // race 7, ship 1, rank 2 (8 % 7 + 1), "Tern", laser 5
    };
    generateOpponents();
  }
  ASSERT_EQ(gOpponent.escorts.size(), 2u);
  EXPECT_EQ(gBattleState.escortCount, 2);
  EXPECT_EQ(gOpponent.rank, "Captain");
  EXPECT_EQ(gOpponent.name, "Rook");
  EXPECT_EQ(gOpponent.escorts[0].rank, "Private First Class");
  EXPECT_EQ(gOpponent.escorts[0].name, "Kite");
  EXPECT_EQ(gOpponent.escorts[0].bombHolds[0].weapon.weaponId, 104);
  EXPECT_EQ(gOpponent.escorts[1].name, "Tern");
  EXPECT_EQ(gOpponent.escorts[1].laserBanks[0].weapon.weaponId, 5);
  EXPECT_EQ(gOpponent.escorts[1].lootShipId, 1);
}



TEST(OpponentGenerator, OnlyAnAdmiralFlyingATitanMeetsShipsAbove35)
{
  struct Case {
    const char* rank;
    const char* shipClass;
    int shipDraw;
    int rankDraws;   // 0 for the Private, who draws no rank
    int shipId;
  };
  // The same draw of 42 shows each range. The Admiral in a Titan keeps it and gets ship 43; a
  // range of 35 leaves 42 % 35 = 7, so ship 8; the Private's range of 5 leaves 2, so ship 3.
  const Case cases[] = {
    {"Admiral", "Titan", 42, 1, 43},
    {"Admiral", "Battleship", 42, 1, 8},
    {"Commodore", "Titan", 42, 1, 8},
    {"Private", "Titan", 42, 0, 3},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rank) + " in a " + c.shipClass);
    BattleFixture fixture;
    gPlayer.rank = c.rank;
    gPlayer.Class = c.shipClass;
    gBattleState.escortCount = 0;
    ScriptedRandom dice{0, c.shipDraw};
    // The rank draw has to be added before the name's, in the order the generator rolls them.
    if(c.rankDraws)
      dice.add({0});
    dice.add({0, 0, 0, 0});  // the name
    // Ships above 3 have no row in the fixture: a blank ship, nothing to arm.
    if(c.shipId <= 3)
      dice.add({0, 0, 0, 0, 0, 0});
    generateOpponents();
    EXPECT_EQ(gBattleState.rolledShipId, c.shipId);
  }
}



// A loaded game may carry any rank text; the captain still meets opponents.
TEST(OpponentGenerator, AnUnknownRankMeetsThePrivatesOpponentsAndCountsTheEscortsBuilt)
{
  BattleFixture fixture;
  gPlayer.rank = "Warlord";
  gBattleState.escortCount = 1;
  {
    ScriptedRandom dice{0, 0, 0, 0, 0, 0, 0, 0,  // race 1, ship 1 (no rank roll), "Rook", one laser 1
      0, 0, 0, 0, 1, 0, 0, 0};                     // race 1, ship 1, "Wren", one laser 1
    generateOpponents();
  }
  EXPECT_EQ(gOpponent.rank, "Private");
  EXPECT_EQ(gOpponent.getHPoints(), 100);
  ASSERT_EQ(gOpponent.escorts.size(), 1u);
  EXPECT_EQ(gBattleState.escortCount, 1);
  EXPECT_EQ(gOpponent.escorts[0].name, "Wren");
}



TEST(Placement, PutsEachSideAtItsPointAndTheirCompanyWithinFiveOnEachAxis)
{
  BattleFixture fixture;
  gPlayer.wingmen.resize(1);
  gOpponent.escorts.resize(1);
  {
    // Coordinates are the draw less 50. A companion draws its three spreads (1 to 5) for x, y and
    // z, then its offsets in the reverse order, each being the draw less the spread: for z, draw 6
    // with spread 3 gives +3.
    ScriptedRandom dice{
      0, 50, 100,     // the player at -50, 0, 50
      4, 0, 2,        // the wingman's spreads: x 5, y 1, z 3
      6, 0, 10,       // z 50 + 3, y 0 - 1, x -50 + 5
      100, 100, 100,  // the opponent at 50, 50, 50
      0, 0, 0,        // spreads 1, 1, 1
      1, 1, 1,        // offsets 0
    };
    placeCombatants();
  }
  EXPECT_EQ(gPlayer.position.x, -50);
  EXPECT_EQ(gPlayer.position.y, 0);
  EXPECT_EQ(gPlayer.position.z, 50);
  EXPECT_EQ(gPlayer.wingmen[0].position.x, -45);
  EXPECT_EQ(gPlayer.wingmen[0].position.y, -1);
  // The offset is not clamped to the field: a wingman may stand past the 50 that limits his
  // captain.
  EXPECT_EQ(gPlayer.wingmen[0].position.z, 53);
  EXPECT_EQ(gOpponent.position.x, 50);
  EXPECT_EQ(gOpponent.escorts[0].position.x, 50);
  EXPECT_EQ(gOpponent.escorts[0].position.z, 50);
}

}
