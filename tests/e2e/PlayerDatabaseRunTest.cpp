// The information database of "4) Ship Status", browsed from a new game as a
// player would: every section once, the redraw, then back to the game menu.

#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A new captain: name and the four starting picks.
const std::string newGame = "1\nZed\n3\n4\n33\n104\n";

TEST(PlayerDatabaseRun, BrowsesEverySectionOfANewCaptain)
{
  GameRun run = playGame(newGame + "4\n1\n2\n3\n4\n5\n6\n7\n8\n0\n9\n8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  EXPECT_EQ(occurrences(out, "9) Leave Information Database\n>"), 10) << "the menu after each section and the 0";
  EXPECT_EQ(occurrences(out, "Player Status Information:\nName:\t\t\t\t\tZed\nRank:\t\t\t\t\tPrivate\n"), 2);
  EXPECT_EQ(occurrences(out, "Player Ship Information:\n"), 2);
  EXPECT_EQ(occurrences(out, "Shield Strength:\t\t100.00% ("), 2) << "a new ship is undamaged";
  EXPECT_EQ(occurrences(out, "Player Kill Record:\nFrigate Kills:\t\t\t\t0\n"), 1);
  EXPECT_EQ(occurrences(out, "Player Resources:\nXarn:\t\t\t\t\t"), 1);
  EXPECT_EQ(occurrences(out, "Weapon Information: \n"), 1);
  for(const char* heading : {"Installed laser weapons:\n", "Installed missile weapons:\n", "Installed bomb weapons:\n",
      "Installed railgun weapons:\n", "Installed heavy weapons weapons:\n"})
    EXPECT_EQ(occurrences(out, heading), 1) << heading;
  EXPECT_EQ(occurrences(out, "Player Relations:\nName:\t\t"), 1) << "a new captain knows the factions";
  EXPECT_EQ(occurrences(out, "Player's Active Missions:\nName:\t\t\t\t"), 1) << "the starting mission";
  EXPECT_EQ(occurrences(out, "Player's Inactive Missions:\nPlayer has no active missions\n"), 1);
  EXPECT_EQ(occurrences(out, "Player Assets and Location\nPlayer has not visited any stations\n"), 1);
  // The pauses: sections 1, 2, 3, 5, 7 and 8 one each, section 4 six, section
  // 6 one per mission.
  EXPECT_GE(occurrences(out, "Press Enter to continue . . ."), 13);
  EXPECT_EQ(occurrences(out, "8) Quit\n"), 2) << "the game menu before and after the database";
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}



TEST(PlayerDatabaseRun, AVisitedStationWithNothingStoredShowsNoAssets)
{
  // The first station of the list, docked and left at once, then the assets.
  GameRun run = playGame(newGame + "2\n1\ny\n10\n4\n8\n9\n8\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_NE(run.output.find(" Station.\n"), std::string::npos) << "the trip docked at the station";
  EXPECT_EQ(occurrences(run.output, "Player Assets and Location\n"
    "Player has no assets stored in any station inventory\n"), 1);
  EXPECT_EQ(occurrences(run.output, "Player has not visited any stations"), 0);
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}

}
