// A planet trip played as a player would: a new captain orbits a small
// planet, hails it, looks at it and attacks it through its shield and its
// defense down to its population, which he bombs to 0; then he attacks a
// second planet and retreats, which pays nothing.

#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

const char NEW_CAPTAIN[] = "1\nZed\n3\n4\n33\n104\n";

// Opens the planet list and looks at its first planet `refused` times,
// turning the trip down, then takes the trip the next time.
std::string tripAfterRefusing(int refused)
{
  std::string answers;
  for(int i = 0; i < refused; ++i)
    answers += "1\n1\nn\n";
  return answers + "1\n1\ny\n";
}

// With seed 13 the 52nd look finds Caldera (one Ionic Screen Mk I, one Flak
// Battery, 107 million people) and the trip meets no ship.
const std::string FIRST_TRIP = tripAfterRefusing(51);
// In orbit: hail, "5) Nothing", the planet's information, attack.
const char ORBIT[] = "1\n5\n3\n4\n";
// Two turns at the shield ("1) Attack Shield", "1) Fire all weapons"), the
// target defense picked, four turns at the defense and at the shield as it
// comes back, and one bombing ("2) Launch bombs", "1) Fire all bombs") that
// wipes out the population.
const char FIRST_BATTLE[] =
  "1\n1\n1\n1\n"
  "y\n1\n1\n1\n1\n1\n1\n1\n1\n"
  "2\n1\n";
// Ten more looks find Magellan (one defense, no shield).
const std::string SECOND_TRIP = tripAfterRefusing(9);
// Attack, the target defense, "5) Retreat" until a roll succeeds (the second).
const char SECOND_BATTLE[] = "4\ny\n5\n5\n";

// The planet list opened and cancelled ten times, then "8) Quit".
std::string listsThenQuit()
{
  std::string answers;
  for(int i = 0; i < 10; ++i)
    answers += "1\n0\n";
  return answers + "8\n";
}



TEST(PlanetTrip, OrbitHailAndAttackThroughShieldAndDefenseToTheBombingThenARetreatPaysNothing)
{
  GameSetup setup;
  setup.seed = "13";
  setup.timeoutSeconds = 240;
  GameRun run = playGame(std::string(NEW_CAPTAIN) + FIRST_TRIP + ORBIT + FIRST_BATTLE + SECOND_TRIP
    + SECOND_BATTLE + listsThenQuit(), setup);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;

  const std::string orbitMenu = "1) Hail the planet\n2) Search for astroid belts\n3) View planet information\n"
    "4) Attack planet\n5) Leave\n>";
  EXPECT_EQ(occurrences(out, orbitMenu), 4) << "three choices at Caldera, one at Magellan";
  EXPECT_EQ(occurrences(out, "1) Ask for Information\n"), 1) << "Caldera answered the hail";
  EXPECT_NE(out.find("Caldera's Status\n"), std::string::npos);

  // The first battle, in its three phases, with the shield coming back.
  std::size_t collapsed = out.find("Caldera's Ionic Screen Mk I planetary shield system has collapsed");
  std::size_t destroyed = out.find("Zed has destroyed Caldera's Flak Battery planetary defense system!");
  std::size_t wiped = out.find("Zed has wiped Caldera of inhabitants.");
  ASSERT_NE(collapsed, std::string::npos);
  ASSERT_NE(destroyed, std::string::npos);
  ASSERT_NE(wiped, std::string::npos);
  EXPECT_LT(collapsed, destroyed);
  EXPECT_LT(destroyed, wiped);
  EXPECT_NE(out.find("Caldera's planetary shield system, Ionic Screen Mk I, has reactivated."), std::string::npos);
  EXPECT_NE(out.find("Flak Battery has done"), std::string::npos) << "the defense fires back";
  EXPECT_EQ(occurrences(out, "of Caldera's population."), 1) << "one bombing empties it";
  // The Flak Battery's 60 CEXP, and a plunder.
  EXPECT_NE(out.find("Combat EXP: 0 -> 60(+60)\n", wiped), std::string::npos);
  EXPECT_TRUE(std::regex_search(out.substr(wiped), std::regex("Xarn: 200 -> [0-9]+\\(\\+[1-9][0-9]*\\)\n")));

  // The retreat from Magellan pays nothing.
  std::size_t magellan = out.find("Planet Name:\t\tMagellan", wiped);
  ASSERT_NE(magellan, std::string::npos);
  std::string second = out.substr(magellan);
  EXPECT_NE(second.find("Combat EXP: 60 -> 60(+0)\n"), std::string::npos);
  EXPECT_TRUE(std::regex_search(second, std::regex("Xarn: ([0-9]+) -> \\1\\(\\+0\\)\n")));

  // Caldera is gone from every list opened after it was wiped.
  EXPECT_EQ(occurrences(out.substr(wiped), ") Caldera\n"), 0);
  EXPECT_EQ(occurrences(second, "Please choose one of the following planets to travel to:"), 10);
  EXPECT_EQ(run.log, "");
}

}
