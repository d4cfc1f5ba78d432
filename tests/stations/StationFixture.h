#pragma once

// A small reference database for the station tests, in a temporary working
// folder: the messages the station screens print ("msg N"), two lasers
// (1 "Laser One": 150 Xarn, 3 Rubies, unit 10; 2 "Laser Two": 400 Xarn), a
// missile 31 and a bomb 102, two ships (1 "Skiff": SG2 100, hold 60; 2
// "Barge": SG2 300, hold 200), the three clones 201-203 (100/200/300 Xarn,
// unit 5), a planetary shield 1, the ore 31 (5 Xarn, unit 2) and five
// missions (1 Bounty level 1, 2 Bounty level 3, 3 Main, 4 EA, 5 Mining
// asking 10 Rubies and 5 Lithium). The captain is reset to a Skiff with
// plenty of every resource, and the game's generator seeded.

#include "pilots/Player.h"
#include "world/Station.h"
#include "support/FixtureDb.h"

#include <string>

class StationFixture {
public:
  explicit StationFixture(const std::string& extraSql = "");
  ~StationFixture();

  // A station of the Earth Alliance at cost multiplier 1.
  static Station station(const std::string& affiliation = "Earth Alliance", float costMultiplier = 1.0f);
  // A relationship of the captain, so the docks draw no random standing.
  static void meet(const std::string& faction, int affinity);

  TempDir dir;
};
