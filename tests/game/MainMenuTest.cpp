/*
 * Checks the two menus through captured console input and output, and the encounter roll through
 * seeded random numbers. The menu tests feed one answer and compare the choice returned and the
 * text printed. The encounter tests work out the dice for a seed first, then seed again and see
 * whether rollEncounter decides as those dice demand.
 */
#include "world/Encounter.h"
#include "game/MainMenu.h"

#include "platform/Random.h"
#include "ui/Menu.h"

#include "support/MessageFixture.h"

#include <gtest/gtest.h>

namespace {

class MainMenuFixture : public ::testing::Test {
protected:
  // Message 5 is the one the tests look for, as "msg 5", to tell a refused answer from an accepted
  // one.
  void SetUp() override { makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({1, 5})); }

  TempDir dir;
  Menu menu;
};

TEST_F(MainMenuFixture, ShowsTheBannerAndThreeChoices)
{
  ConsoleCapture console("2\n");
  EXPECT_EQ(chooseMainMenuOption(menu), 2);
  EXPECT_EQ(console.output(),
    "||===========================||\n"
    "||KESTREVALDINE V0.5A Build 4||\n"
    "||===========================||\n"
    "1) New Game\n2) Continue Game\n3) Quit\n> \n");
}

TEST_F(MainMenuFixture, AnInvalidAnswerStartsANewGame)
{
  struct Case { const char* script; int choice; bool invalid; } cases[] = {
    {"1\n", 1, false}, {"2\n", 2, false}, {"3\n", 3, false},
    {"0\n", 1, true}, {"9\n", 1, true}, {"quit\n", 1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    EXPECT_EQ(chooseMainMenuOption(menu), c.choice);
    EXPECT_EQ(console.output().find("msg 5") != std::string::npos, c.invalid);
  }
}

TEST_F(MainMenuFixture, TheGameMenuHasGaps)
{
  // The numbers 5 and 7 lie inside the menu's range but have no entry, so they must be refused and
  // give 1, just like 0 and 9 outside it.
  struct Case { const char* script; int choice; bool invalid; } cases[] = {
    {"1\n", 1, false}, {"2\n", 2, false}, {"3\n", 3, false}, {"4\n", 4, false},
    {"6\n", 6, false}, {"8\n", 8, false},
    {"5\n", 1, true}, {"7\n", 1, true}, {"0\n", 1, true}, {"9\n", 1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    EXPECT_EQ(chooseGameMenuOption(menu), c.choice);
    EXPECT_EQ(console.output().find("msg 5") != std::string::npos, c.invalid);
  }
  ConsoleCapture console("8\n");
  chooseGameMenuOption(menu);
  EXPECT_EQ(console.output(), "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n"
    "4) Ship Status\n6) Save Game\n8) Quit\n> \n");
}

// The two rolls of an encounter for a seed, in the order they are made.
struct Rolls { int d20; int d100; };
// Leaves the generator two draws further on, so a caller has to seed again before rollEncounter
// can meet the same dice.
Rolls rollsFor(std::uint32_t seed)
{
  kdSrand(seed);
  // Separate statements fix the order of the draws, d20 before d100. A draw of 39 would give a d20
  // of 39 % 20 + 1 = 20.
  int d20 = kdRand() % 20 + 1;
  int d100 = kdRand() % 100 + 1;
  return {d20, d100};
}

TEST(Encounter, LevelZeroNeverStartsABattle)
{
  for(std::uint32_t seed = 0; seed < 2000; ++seed) {
    kdSrand(seed);
    ASSERT_FALSE(rollEncounter(0)) << "seed " << seed;
  }
}

TEST(Encounter, FollowsTheThreatBands)
{
  // Counts the seeds that reached each band, so that the test cannot pass with a band never tried.
  int checked[3] = {};
  for(std::uint32_t seed = 0; seed < 20000; ++seed) {
    Rolls rolls = rollsFor(seed);
    // Level 10 and a d20 of 1: a low threat, a battle on d100 61 to 100.
    if(rolls.d20 == 1) {
      kdSrand(seed);
      // The edge lies between 60, which gives no battle, and 61, which does.
      EXPECT_EQ(rollEncounter(10), rolls.d100 > 60) << "seed " << seed;
      ++checked[0];
    }
    // Level 50 and a d20 of 20: threat 500, value 100 x d100, never below 60.
    if(rolls.d20 == 20) {
      kdSrand(seed);
      EXPECT_FALSE(rollEncounter(50)) << "seed " << seed;
      ++checked[1];
    }
    // Level 6 and a d20 of 10: threat 30, value 6 x d100, a battle below 60.
    if(rolls.d20 == 10) {
      kdSrand(seed);
      // A d100 of 9 gives 54 and a battle; 10 gives exactly 60 and none.
      EXPECT_EQ(rollEncounter(6), 6 * rolls.d100 < 60) << "seed " << seed;
      ++checked[2];
    }
  }
  for(int count : checked)
    EXPECT_GT(count, 0);
}

}
