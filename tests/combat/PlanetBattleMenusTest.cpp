/*
 * Checks the menus of a planetary battle by typing single characters at each one and comparing the
 * returned number and the complete output. Each case lists its own accepted and refused answers,
 * so a new menu needs only a new row.
 */
#include "combat/PlanetBattleMenus.h"

#include "ui/Menu.h"

#include "support/ConsoleCapture.h"
#include "support/MessageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PlanetBattleMenus : public ::testing::Test {
protected:
  // Message 5, printed for a refused answer, is the only message row these menus need.
  void SetUp() override { makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({5})); }

  TempDir dir;
  Menu menu;
};

struct Screen {
  const char* name;
  // Holds a lambda as well as a plain function, because the defense menu also takes the number of
  // defenses standing.
  std::function<int(Menu&)> show;
  std::string options;
  std::string accepted;   // answers given back as they are
  std::string refused;    // answers that print message 5 and give 1
};



TEST_F(PlanetBattleMenus, EachMenuAcceptsItsOptionsAndTurnsAnythingElseIntoOne)
{
  // With one defense standing, "Change Target" disappears but the other options keep their
  // numbers, so 2 becomes a refused answer.
  const Screen screens[] = {
    {"shield", chooseShieldBattleAction,
      "1) Attack Shield\n2) Check Ship Status\n3) Check Current Target Status\n4) Retreat\n", "1234", "05x"},
    {"defense, one standing", [](Menu& m) { return chooseDefenseBattleAction(m, 1); },
      "1) Attack Targeted Defense\n3) Check Ship Status\n4) Check Current Target Status\n5) Retreat\n", "1345", "026"},
    {"defense, two standing", [](Menu& m) { return chooseDefenseBattleAction(m, 2); },
      "1) Attack Targeted Defense\n2) Change Target\n3) Check Ship Status\n4) Check Current Target Status\n"
      "5) Retreat\n", "12345", "06"},
    {"assault", choosePlanetAssaultAction, "1) Planetary Information\n2) Launch bombs\n3) Retreat\n", "123", "04"},
    {"bomb modes", chooseBombMode,
      "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n4) Fire specific weapons\n",
      "1234", "05"},
  };
  for(const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    for(char answer : screen.accepted) {
      ConsoleCapture console(std::string(1, answer) + "\n");
      EXPECT_EQ(screen.show(menu), answer - '0');
      EXPECT_EQ(console.output(), screen.options + "> \n");
    }
    for(char answer : screen.refused) {
      SCOPED_TRACE(answer);
      ConsoleCapture console(std::string(1, answer) + "\n");
      // The caller cannot tell a refused answer from a real 1.
      EXPECT_EQ(screen.show(menu), 1);
      EXPECT_EQ(console.output(), screen.options + "> \nmsg 5\n");
    }
  }
}

}
