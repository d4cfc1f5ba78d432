#pragma once

// A planetary battle in a test: a clean captain and battle state, waits
// recorded instead of slept, and the world's small reference database with
// every message printed as "MSG<number>" (shields 1-18 and defenses 101-118
// as described in WorldFixture.h).

#include "combat/BattleState.h"
#include "pilots/Player.h"
#include "world/Planet.h"
#include "world/World.h"
#include "world/WorldFixture.h"

#include "support/WaitRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

inline const std::string ALL_MESSAGES_SQL = R"SQL(
WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 2100)
INSERT OR IGNORE INTO Msg_Data(ID, Text) SELECT i, 'MSG' || i FROM n;
)SQL";

class PlanetBattleFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    resetGlobals();
    gPlayer.name = "Zed";
    gPlayer.HPoints = gPlayer.MHPoints = 100;
  }

  void TearDown() override
  {
    resetGlobals();
  }

  static void resetGlobals()
  {
    gPlayer = Player{};
    gBattleState = BattleState{};
    gWorld = World{};
  }

  // A planet of the Adent Council with this population, the given shields
  // (Equipment_Data ids 1-18) and defenses (ids 101-118).
  static Planet planetWith(std::int64_t population, const std::vector<int>& shieldIds,
    const std::vector<int>& defenseIds)
  {
    Planet planet(1, "Planet 1", "Hostile", "Adent Council", "Adent");
    planet.modifyCurrentPop(population, "set");
    planet.modifyMaxPop(population, "set");
    planet.EKS = 1.5f;
    for(int id : defenseIds)
      planet.addInstallation(true, id, false, 0);
    for(int id : shieldIds)
      planet.addInstallation(false, 0, true, id);
    return planet;
  }

  // A wingman of the captain, in the battle.
  static Player& addWingman(const std::string& name)
  {
    gPlayer.wingmen.emplace_back();
    Player& member = gPlayer.wingmen.back();
    member.name = name;
    member.HPoints = member.MHPoints = 100;
    member.setBattleStatus("In Battle");
    return member;
  }

  WorldFixture fixture{numberedPlanetNames(3), ALL_MESSAGES_SQL};
  std::vector<std::int64_t> waits;
  WaitRecorder recorder{waits};
};
