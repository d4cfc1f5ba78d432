/*
 * Checks how a ship picks the hardpoints of its next volley in its different firing modes. The
 * builders empty slot 9, fill it from the armed weapons and set spreadInUse to 9. Scripted draws
 * replace the random numbers, so a case pins down both the volley and the rolls made for it. Draws
 * count from 0, which makes draw 23 the roll d 24.
 */
#include "ships/Ship.h"

#include "ships/ArmedShip.h"
#include "support/MessageFixture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Builder = std::function<void(Ship&)>;

struct VolleyCase {
  const char* why;
  Arms arms;
  // An initializer_list does not own its numbers, so a VolleyCase copied out of the table must not
  // outlive the call that holds the table.
  std::initializer_list<int> draws;
  std::string volley;
};

// Builds on a ship whose slot 9 still holds an old volley, so a builder that
// forgot to empty it shows; the dice must be used up exactly.
void expectVolleys(const Builder& build, std::initializer_list<VolleyCase> cases)
{
  for(const VolleyCase& c : cases) {
    SCOPED_TRACE(c.why);
    Ship ship = armedShip(c.arms);
    ship.appendToSpread(9, "heavy", 7);
    ship.spreadInUse = 2;
    {
      ScriptedRandom dice(c.draws);
      build(ship);
    }
    EXPECT_EQ(describe(ship.copySpread(9)), c.volley);
    EXPECT_EQ(ship.spreadInUse, 9);
  }
}

// The lists run lasers, missiles, bombs, rails, heavy weapons. An empty name in the tables below
// is a hardpoint with nothing armed in it, which still counts in the numbering.
const Arms ONE_OF_EACH = {{"L"}, {"M"}, {"B"}, {"R"}, {"H"}};

TEST(RandomSpread, DrawsOneToNHardpointsThroughTheBands)
{
  // The first draw sets the number of tries, one more than the draw, and each later draw is the
  // roll of one try. In the first row 3 gives four tries, then d 24, 25, 74 and 75 take laser,
  // missile, rail and heavy. A try that finds nothing is spent: 1, 99, 0 gives two tries but one
  // laser.
  expectVolleys([](Ship& s) { s.buildRandomSpread(); }, {
    {"d 24 is the last laser roll, 25 the first missile", ONE_OF_EACH, {3, 23, 24, 73, 74},
      "laser 0, missile 0, rail 0, heavy 0"},
    {"d 25 takes a missile though lasers are left: no passing back",
      {{"L1", "L2"}, {"M"}}, {0, 24}, "missile 0"},
    {"no lasers: a laser roll passes on to the missiles, then the rails",
      {{}, {"M"}, {}, {"R"}}, {1, 9, 9}, "missile 0, rail 0"},
    {"only rails: a laser roll passes down to the rails", {{}, {}, {}, {"R1", "R2"}}, {0, 0}, "rail 0"},
    {"the heavy band empty takes nothing and never wraps to the lasers",
      {{"L1", "L2"}}, {1, 99, 0}, "laser 0"},
    {"no armed weapon: an empty volley and no roll", {{""}, {}, {"B"}}, {}, ""},
  });
}

TEST(RandomSpread, NeverNamesAHardpointTwiceInOneVolleyNorLosesOnesForTheNext)
{
  Ship ship = armedShip({{"L1", "L2"}, {"M"}});
  // For each volley, 2 gives three tries at d 1: laser 0, laser 1, then the missile because the
  // lasers have run out. The same four draws must build the same volley again, so no mark of a
  // taken hardpoint may carry over.
  ScriptedRandom dice{2, 0, 0, 0, 2, 0, 0, 0};
  for(int volley = 1; volley <= 2; ++volley) {
    SCOPED_TRACE(volley);
    ship.buildRandomSpread();
    EXPECT_EQ(describe(ship.copySpread(9)), "laser 0, laser 1, missile 0");
  }
}

TEST(RandomSpread, StopsAtTheHardpointsWhenTheUsedCountsSayMore)
{
  Ship ship = armedShip({{"L"}});
  ship.ULB = 3;
  ScriptedRandom dice{2, 0, 0, 0};
  ship.buildRandomSpread();
  EXPECT_EQ(describe(ship.copySpread(9)), "laser 0");
}

TEST(RandomBombSpread, TakesOneToUbhBombsAtRandom)
{
  // The first draw sets the number of bombs, and each further draw indexes the armed bombs not
  // taken yet. The volley names hardpoint numbers, not ranks among the armed, so the one bomb
  // behind an empty hold is bomb 1.
  expectVolleys([](Ship& s) { s.buildRandomBombSpread(); }, {
    {"two rounds: the third bomb of three, then the first of the two left",
      {{}, {}, {"B1", "B2", "B3"}}, {1, 2, 0}, "bomb 2, bomb 0"},
    {"one bomb", {{"L"}, {}, {"B"}}, {0, 0}, "bomb 0"},
    {"an empty hold is never taken", {{}, {}, {"", "B"}}, {0, 0}, "bomb 1"},
  });
}

TEST(RandomBombSpread, WithoutBombsSaysSoAndLeavesNoOldVolleyToFire)
{
  // The last laser volley used to stay in slot 9 and was fired at the population.
  TempDir dir;
  makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({2021}));
  Ship ship = armedShip({{"L"}, {}, {""}});
  ship.buildVolleyOfKind(1);
  ship.spreadInUse = 3;
  ConsoleCapture console;
  ScriptedRandom dice{};
  ship.buildRandomBombSpread();
  EXPECT_EQ(console.output(), "msg 2021\n");
  EXPECT_EQ(ship.getSpreadSize(9), 0);
  EXPECT_EQ(ship.spreadInUse, 9);
}

TEST(AllOutSpread, FiresEveryArmedWeaponKindByRandomKind)
{
  // A draw chooses a kind: 0 laser, 1 missile, 2 rail, 3 heavy. In the first row 1 takes missile
  // 0, 0 takes laser 0, the next 1 finds the missiles spent and the last 0 takes laser 1.
  expectVolleys([](Ship& s) { s.buildAllOutSpread(false); }, {
    {"two lasers and a missile: the lasers in hardpoint order, a spent kind rolls again",
      {{"L1", "L2"}, {"M"}}, {1, 0, 1, 0}, "missile 0, laser 0, laser 1"},
    {"only rails: laser and heavy rolls take nothing", {{}, {}, {"B"}, {"R1", "R2"}}, {0, 2, 3, 2},
      "rail 0, rail 1"},
    {"bombs stay out of a volley at a ship", {{}, {}, {"B"}}, {}, ""},
    {"no armed weapon: no roll", {{"", ""}}, {}, ""},
  });
}

TEST(AllOutSpread, AtAPlanetDropsEveryArmedBombInOrderWithoutRolling)
{
  expectVolleys([](Ship& s) { s.buildAllOutSpread(true); }, {
    {"an empty hold between two bombs", {{"L"}, {}, {"B1", "", "B3"}}, {}, "bomb 0, bomb 2"},
    {"no bombs", {{"L"}, {"M"}}, {}, ""},
  });
}

TEST(WeaponSystemSpread, RollsLasersOrMissilesUntilTheKindIsArmed)
{
  // 0 rolls lasers and 1 missiles, and the whole kind fires. With neither armed no roll could ever
  // succeed, so the builder must not start rolling.
  expectVolleys([](Ship& s) { s.buildWeaponSystemSpread(); }, {
    {"missiles rolled: every armed turret", {{"L"}, {"M1", "", "M3"}}, {1}, "missile 0, missile 2"},
    {"lasers rolled", {{"L1", "L2"}, {"M"}}, {0}, "laser 0, laser 1"},
    {"no laser armed: the laser roll is rolled again", {{""}, {"M"}}, {0, 0, 1}, "missile 0"},
    {"only rails armed: no roll, nothing fires", {{}, {}, {}, {"R"}}, {}, ""},
  });
}

TEST(BombSystemSpread, DropsEveryArmedBomb)
{
  expectVolleys([](Ship& s) { s.buildBombSystemSpread(); }, {
    {"an empty hold is skipped", {{}, {}, {"", "B2", "B3"}}, {}, "bomb 1, bomb 2"},
    {"no bombs", {{"L"}}, {}, ""},
  });
}

TEST(SingleWeaponSpread, TakesTheFirstLaserOrMissileItRolls)
{
  // The first draw sets the tries, and the first hit ends them. Rails add to the number of tries
  // though they are not taken: with one laser and one rail, draw 1 gives two tries, where d 25
  // misses and d 24 takes the laser.
  expectVolleys([](Ship& s) { s.buildSingleWeaponSpread(); }, {
    {"the first take ends the tries", {{"L1", "L2"}}, {1, 0}, "laser 0"},
    {"no laser: a laser roll takes a missile", {{}, {"M"}}, {0, 9}, "missile 0"},
    {"no missile: a missile roll takes nothing, the next try a laser",
      {{"L"}, {}, {}, {"R"}}, {1, 24, 23}, "laser 0"},
    {"only rails: every try takes nothing", {{}, {}, {}, {"R1", "R2"}}, {1, 0, 30}, ""},
    {"no armed weapon: no roll", {{}, {}, {"B"}}, {}, ""},
  });
}

TEST(SingleBombSpread, TakesOneArmedBomb)
{
  expectVolleys([](Ship& s) { s.buildSingleBombSpread(); }, {
    {"the second of three", {{}, {}, {"B1", "B2", "B3"}}, {1}, "bomb 1"},
    {"no bombs: no roll", {{"L"}}, {}, ""},
  });
}

TEST(SingleBombSpread, PicksAmongTheArmedHoldsWhenTheUsedCountSaysMore)
{
  // A used count above the armed holds picked a bomb past the end of the list.
  Ship ship = armedShip({{}, {}, {"B", ""}});
  ship.UBH = 3;
  ScriptedRandom dice{2};
  ship.buildSingleBombSpread();
  EXPECT_EQ(describe(ship.copySpread(9)), "bomb 0");
}

TEST(BombBuilders, AllGiveTheOneBombOfAShipWithOne)
{
  // The dice live inside the two lambdas that roll; the other two builders drop their bombs in
  // order and need no script.
  const std::pair<const char*, Builder> builders[] = {
    {"random", [](Ship& s) { ScriptedRandom dice{0, 0}; s.buildRandomBombSpread(); }},
    {"single", [](Ship& s) { ScriptedRandom dice{0}; s.buildSingleBombSpread(); }},
    {"system", [](Ship& s) { s.buildBombSystemSpread(); }},
    {"all out", [](Ship& s) { s.buildAllOutSpread(true); }},
  };
  for(const auto& [name, build] : builders) {
    SCOPED_TRACE(name);
    Ship ship = armedShip({{"L"}, {}, {"", "B"}});
    build(ship);
    EXPECT_EQ(describe(ship.copySpread(9)), "bomb 1");
  }
}

TEST(VolleyBuilders, GiveAShipWithoutWeaponsAnEmptyVolleyInEveryMode)
{
  TempDir dir;
  makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({2021}));
  const std::pair<const char*, Builder> builders[] = {
    {"random", [](Ship& s) { s.buildRandomSpread(); }},
    {"random bombs", [](Ship& s) { s.buildRandomBombSpread(); }},
    {"all out", [](Ship& s) { s.buildAllOutSpread(false); }},
    {"all out bombs", [](Ship& s) { s.buildAllOutSpread(true); }},
    {"weapon system", [](Ship& s) { s.buildWeaponSystemSpread(); }},
    {"bomb system", [](Ship& s) { s.buildBombSystemSpread(); }},
    {"single", [](Ship& s) { s.buildSingleWeaponSpread(); }},
    {"single bomb", [](Ship& s) { s.buildSingleBombSpread(); }},
  };
  for(const auto& [name, build] : builders) {
    SCOPED_TRACE(name);
    // The hardpoints exist but are unarmed, so a builder that went by list sizes would ask the
    // empty script for a roll.
    Ship ship = armedShip({{""}, {""}, {""}, {""}, {""}});
    ship.appendToSpread(9, "laser", 0);
    ConsoleCapture console;
    ScriptedRandom dice{};
    build(ship);
    EXPECT_EQ(ship.getSpreadSize(9), 0);
    EXPECT_EQ(ship.spreadInUse, 9);
  }
}

}
