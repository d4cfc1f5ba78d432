#pragma once

// The end of a battle in a test: a clean captain, opponent and battle state,
// the table's waits recorded instead of slept, and a small reference database
// whose ships carry costs that show in every loot total.

#include "combat/BattleState.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"

#include "support/FixtureDb.h"
#include "support/WaitRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Ship 1 costs 100, 200, 300, 400, 500, 600 (Xarn, Rubies, Diamonds,
// Draconic, Uranium, Plutonium); ship 2 costs 10 to 60 in the same order.
inline const std::string LOOT_SHIP_ROWS = R"SQL(
INSERT INTO Ship_Data VALUES
  (1, 'Arcon', 'A light frigate', 'Frigate', 100, 100, 100, 1, 1, 0, 0, 0, 0, 40, 250, 100, 1, 100, 200, 300, 400, 500, 600),
  (2, 'Osprey', 'A destroyer', 'Destroyer', 400, 500, 600, 1, 1, 0, 0, 0, 0, 30, 400, 160, 2, 10, 20, 30, 40, 50, 60);
)SQL";

// A new captain, no opponent and no battle under way.
inline void resetCaptainAndBattle()
{
  gPlayer = Player{};
  gOpponent = Opponent{};
  gBattleState = BattleState{};
}

class RewardFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    resetCaptainAndBattle();
    makeDb("kdDatabase.sqlite", referenceSchema() + LOOT_SHIP_ROWS);
  }

  void TearDown() override
  {
    resetCaptainAndBattle();
  }

  TempDir dir;
  std::vector<std::int64_t> waits;
  WaitRecorder recorder{waits};
};
