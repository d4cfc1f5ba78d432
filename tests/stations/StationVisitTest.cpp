/*
 * Checks the station menu, the loop of a whole visit and the write-back at departure.
 * chooseStationOption turns an answer into an option number, visitStation keeps running the chosen
 * services until the captain departs, and departStation puts the visited station into the world's
 * list. The captain is the global gPlayer from StationFixture, while the stations live in a World
 * built by the test.
 */
#include "pilots/Player.h"
#include "stations/StationVisit.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "ui/Menu.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace {

TEST(StationVisit, TheMenuLeavesOutTheAllianceOfficeAtItsEnemiesAndRefusesIt)
{
  struct Case {
    const char* affiliation;
    const char* answer;
    int result;
    bool bListed;
    const char* message;
  };
  // Whatever is refused falls back to 1, the repair docks. Numbers outside 1 to 10 bring message
  // 5, while the office closed at an enemy station has its own text, so 5 is refused there without
  // counting as unknown.
  const Case cases[] = {
    {"Juslorth Empire", "5\n", 1, false, "This station is currently enemies with the Earth Alliance."},
    {"Sluikan Imperium", "5\n", 1, false, "This station is currently enemies with the Earth Alliance."},
    {"Earth Alliance", "5\n", 5, true, ""},
    {"Earth Alliance", "0\n", 1, true, "msg 5"},
    {"Earth Alliance", "11\n", 1, true, "msg 5"},
    {"Earth Alliance", "-3\n", 1, true, "msg 5"},
    {"Prokl Unity", "10\n", 10, true, ""},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.affiliation) + " " + c.answer);
    StationFixture fixture;
    Station station = StationFixture::station(c.affiliation);
    ConsoleCapture console(c.answer);
    Menu menu;
    EXPECT_EQ(chooseStationOption(menu, station), c.result);
    // Compares presence with the expected flag, so one line covers both the stations that list the
    // office and those that hide it.
    EXPECT_EQ(console.output().find("5) Earth Alliance Field Office") != std::string::npos, c.bListed);
    EXPECT_NE(console.output().find("Welcome to Vesta Chi Station.\nmsg 1\n1) Repair Docks\n"), std::string::npos);
    if(*c.message) {
      EXPECT_NE(console.output().find(c.message), std::string::npos);
    }
  }
}



TEST(StationVisit, TheVisitRunsServicesUntilDepartureAndWritesTheStationBack)
{
  StationFixture fixture;
  World world;
  world.stations.push_back(StationFixture::station());
  world.stations.push_back(StationFixture::station("Juslorth Empire"));
  // The second station gets its own id and name, so that the text and the storage show which of
  // the two was visited.
  world.stations[1].id = 2;
  world.stations[1].name = "Korvath Beta";
  // The refused office leads to the docks, which would otherwise draw a random standing with these
  // owners.
  StationFixture::meet("Juslorth Empire", -100);
  gPlayer.cargoHold.emplace_back(31, 4, "Ore", 2.0f, false);
  // Bar, Casino, buy-or-sell 0, buy-or-sell 3, clone 204, store all 4 ore,
  // Alliance office refused (the docks: back), depart.
  ConsoleCapture console("3\n7\n2\n0\n2\n3\n6\n204\n8\n2\n2\n1\n4\n5\n5\n10\n");
  visitStation(world, 1);
  const std::string out = console.output();
  EXPECT_EQ(occurrences(out, "msg 2001\n"), 2);
  // One welcome for each choice at the station menu: 3, 7, 2, 2, 6, 8, 5 and 10. The other answers
  // belong to the services.
  EXPECT_EQ(occurrences(out, "Welcome to Korvath Beta Station."), 8);
  EXPECT_NE(out.find("msg 14Korvath Beta.  msg 15\n"), std::string::npos);
  // The ore must arrive in the world's own station at index 1, and the station at index 0 has to
  // stay untouched.
  ASSERT_EQ(world.stations[1].storage.size(), 1u);
  EXPECT_EQ(world.stations[1].storage[0].amount, 4);
  EXPECT_TRUE(world.stations[0].storage.empty());
  EXPECT_TRUE(gPlayer.cargoHold.empty());
  // Only the newline after the final 10 is left, so no service read an answer too many or too few.
  EXPECT_EQ(console.remainingInput(), "\n");
}



TEST(StationVisit, TheDepartureWritesBackOnlyOntoAStationOfTheWorld)
{
  StationFixture fixture;
  World world;
  world.stations.push_back(StationFixture::station());
  Station visited = StationFixture::station();
  visited.addStoredItem(1, 1, "Weapon", 10.0f);
  ConsoleCapture console;
  // Here source and target are the same object, so the write-back must survive being assigned to
  // itself.
  world.departStation(0, world.stations[0]);
  EXPECT_EQ(world.stations.size(), 1u) << "onto itself, nothing lost";
  // Index 3 in a list of one must be ignored, neither written past the end nor added as a new
  // station.
  world.departStation(3, visited);
  EXPECT_TRUE(world.stations[0].storage.empty()) << "an index outside the list writes nothing";
  // The same visited station with a valid index is written, which shows that only the index held
  // it back before.
  world.departStation(0, visited);
  EXPECT_EQ(world.stations[0].storage.size(), 1u);
}

}
