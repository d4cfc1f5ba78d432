// The travel lists of the game menu, played as a player would: a new game,
// then the planets within 50LY and the stations within 200LY.

#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

// A new captain: name and the four starting picks.
const std::string newGame = "1\nZed\n3\n4\n33\n104\n";

// The lines of the list that follows the first heading at or after from:
// "0) Cancel", then the entries numbered from 1. Returns the number of
// entries, or -1 when the heading or "0) Cancel" is missing.
int countListEntries(const std::string& output, const std::string& heading, std::size_t& from)
{
  std::size_t at = output.find(heading + "\n0) Cancel\n", from);
  if(at == std::string::npos)
    return -1;
  std::istringstream lines(output.substr(at + heading.size() + 11));
  std::string line;
  int entries = 0;
  while(std::getline(lines, line) && line.rfind(std::to_string(entries + 1) + ") ", 0) == 0)
    ++entries;
  from = at + 1;
  return entries;
}

const char planetHeading[] = "Please choose one of the following planets to travel to:";
const char stationHeading[] = "Please choose one of the following stations to travel to:";
const char stationQuestion[] = "Are you sure you wish to travel to this station?\n(Y/y)es|(N/n)o\n>";



TEST(Travel, ListsFifteenPlanetsAndTwentyFiveStationsAndCancels)
{
  GameRun run = playGame(newGame + "1\n0\n2\n0\n8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  std::size_t at = 0;
  EXPECT_EQ(countListEntries(run.output, planetHeading, at), 15);
  EXPECT_EQ(countListEntries(run.output, stationHeading, at), 25);
  EXPECT_EQ(run.output.find("Displaying known information:"), std::string::npos) << "both lists were cancelled";
  EXPECT_EQ(occurrences(run.output, "8) Quit\n"), 3) << "the game menu after each cancel";
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}



TEST(Travel, PicksAStationRefusesTheTripThenTakesOne)
{
  GameRun run = playGame(newGame + "2\n1\nn\n2\n1\ny\n10\n8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  std::size_t at = 0;
  EXPECT_EQ(countListEntries(run.output, stationHeading, at), 25);
  EXPECT_EQ(countListEntries(run.output, stationHeading, at), 25);
  EXPECT_EQ(occurrences(run.output, stationQuestion), 2);
  std::size_t refused = run.output.find(stationQuestion);
  std::size_t taken = run.output.rfind(stationQuestion);
  // The refusal leads straight back to the game menu; the trip leads on.
  std::string afterRefusal = run.output.substr(refused, taken - refused);
  EXPECT_NE(afterRefusal.find("1) Show planets within 50LY"), std::string::npos);
  std::regex known("Station Name:\t\t.* (Alpha|Beta|Chi|Delta|Epsilon)\nStation Level:\t\t[0-9]+\n"
    "Technology Level:\t[0-9]+\nAffiliation:\t\t[A-Za-z ]+\nRelation Status:\t[A-Za-z]+\nCost Multiplier:\t1.00\n");
  EXPECT_TRUE(std::regex_search(run.output, known)) << run.output.substr(taken > 600 ? taken - 600 : 0, 700);
  EXPECT_EQ(occurrences(run.output, "8) Quit\n"), 3);
  // Without a ship met on the way, the trip ends docked at the station.
  EXPECT_NE(run.output.find("10) Depart\n", taken), std::string::npos);
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}

}
