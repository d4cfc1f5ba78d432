#pragma once

// The mining tests' world: the messages of the belt screens, the ore rows of
// the ship fixture (ore 5, "Veldspar", half a unit of space), a captain
// whose one laser bank mines, a belt of asteroids, the console in the game's
// number format and the clock's waits recorded instead of slept.

#include "pilots/Player.h"
#include "ui/Menu.h"
#include "world/AsteroidBelt.h"

#include "ships/ShipFixture.h"
#include "support/GameNumberFormat.h"
#include "support/GameRun.h"
#include "support/MessageFixture.h"
#include "support/WaitRecorder.h"
#include "world/AsteroidMining.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class MiningFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    makeDb("kdDatabase.sqlite", referenceSchema() + SHIP_ROWS
      + messageRows({1, 5, 36, 37, 38, 39, 40, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2036, 2045, 2046, 2049}));
    gPlayer = Player();
    gPlayer.MCSpace = 100;
    gPlayer.MInit = 10;
    gPlayer.laserBanks = {LaserBank(0, "laser")};
    LaserBank& bank = gPlayer.laserBanks[0];
    bank.weapon.name = "Prospector";
    bank.weapon.maxRange = 12;
    bank.miningCycleLength = 2;
    bank.orePerCycle = 2.0f;
    // The figures of that bank, as entering a belt reads them.
    gMiningCycle = 2;
    gMaxTargetingDistance = 12;
    gOrePerCycle = 2.0f;
    gScanOrder.clear();
    gMiningTarget = -1;
  }
  void TearDown() override
  {
    gPlayer = Player();
    gScanOrder.clear();
    gMiningTarget = -1;
  }

  // An asteroid of ore 5 holding `amount` units at (x, y, z).
  void addAsteroid(const std::string& name, float amount, int x, int y, int z)
  {
    belt.addAsteroid(5, x, y, z, name, "Veld", "A rock", 12.5f, amount);
  }

  // Units of ore 5 in the captain's hold.
  static int oreInHold()
  {
    int units = 0;
    for(const InventoryItem& item : gPlayer.cargoHold)
      if(item.type == "Ore" && item.iid == 5)
        units += item.amount;
    return units;
  }


  TempDir dir;
  GameNumberFormat format;
  Menu menu;
  AsteroidBelt belt{"Vega Asteroid Belt I", true, 1000};
  std::vector<std::int64_t> waits;
  WaitRecorder recorder{waits};
};

inline const std::string PAUSE = "Press Enter to continue . . .\n";
