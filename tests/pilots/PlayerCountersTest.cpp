/*
 * Checks the functions that change the captain's counters, which work on the global gPlayer
 * instead of a record passed in. One table pairs each plain counter function with its field, and a
 * single test runs the whole table against a shared list of operations and limits. The CEXP tests
 * follow three fields that move together: the total, the level and the threshold that the total
 * must reach for the next level. As everything goes through gPlayer, the fixture clears it around
 * each test.
 */
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Every counter modifier with the field it must change, and only that one.
struct Counter {
  const char* name;
  void (*modify)(int, const std::string&);
  // A pointer to member lets one table row both set up and read back its field on whichever Player
  // is at hand.
  std::int32_t Player::*field;
};

const Counter counters[] = {
  {"Xarn", changeXarn, &Player::Xarn},
  {"Rubies", changeRubies, &Player::Rubies},
  {"Diamonds", changeDiamonds, &Player::Diamonds},
  {"Draconic", changeDraconic, &Player::Draconic},
  {"Lithium", changeLithium, &Player::Lithium},
  {"Platinum", changePlatinum, &Player::Platinum},
  {"Uranium", changeUranium, &Player::Uranium},
  {"Plutonium", changePlutonium, &Player::Plutonium},
  {"Nuclear_Waste", changeNuclearWaste, &Player::Nuclear_Waste},
  {"Planets_Destroyed", changePlanetsDestroyed, &Player::Planets_Destroyed},
  {"FKills", changeFKills, &Player::FKills},
  {"DKills", changeDKills, &Player::DKills},
  {"CKills", changeCKills, &Player::CKills},
  {"BCKills", changeBCKills, &Player::BCKills},
  {"BKills", changeBKills, &Player::BKills},
  {"MKills", changeMKills, &Player::MKills},
  {"TKills", changeTKills, &Player::TKills},
};

// Sums every counter but one, to see that a modifier touches nothing else.
std::int64_t sumOfOthers(const Player& player, std::int32_t Player::*except)
{
  // Summed in 64 bits, as several counters near the 32-bit limit would overflow an int.
  std::int64_t sum = 0;
  for(const Counter& counter : counters)
    if(counter.field != except)
      sum += player.*counter.field;
  // The three experience fields have no row in the table, so they are added by hand to catch a
  // modifier that reaches them.
  return sum + player.CEXP + player.CEXPLvl + player.CEXPTNL;
}

class PlayerCounters : public ::testing::Test {
protected:
  void SetUp() override { gPlayer = Player{}; }
  void TearDown() override { gPlayer = Player{}; }
};



// Every counter modifier, on its own counter only: the operation word, and the
// 32-bit limits where big rewards on a counter near its limit used to wrap
// round to a large negative number.
TEST_F(PlayerCounters, EachModifierFollowsTheOperationWordOnItsOwnCounterAndStopsAtTheLimits)
{
  constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t start;
    int amount;
    std::string op;
    std::int32_t expected;
    const char* why;
  };
  // The last row is the subtle one: 0 minus the lowest amount is 2147483648, one more than an
  // int32 holds, and negating that amount in 32 bits would already overflow.
  const Case cases[] = {
    {200, 50, "add", 250, "add adds"},
    {200, 50, "sub", 150, "sub subtracts"},
    {200, 300, "sub", -100, "a counter may go below 0"},
    {200, 7, "set", 7, "set assigns"},
    {200, 50, "Add", 200, "the word is compared case-sensitively"},
    {200, 50, "", 200, "an empty word changes nothing"},
    {200, 50, "take", 200, "any other word changes nothing"},
    {maxInt - 10, 10, "add", maxInt, "reaching the limit exactly"},
    {maxInt - 10, 11, "add", maxInt, "one past the top stops at the top"},
    {maxInt, maxInt, "add", maxInt, "the largest sum"},
    {minInt + 10, 11, "sub", minInt, "one past the bottom stops at the bottom"},
    {0, minInt, "sub", maxInt, "taking away the lowest amount from 0"},
  };
  for(const Counter& counter : counters)
    for(const Case& c : cases) {
      SCOPED_TRACE(std::string(counter.name) + ": " + c.why);
      // Without a fresh record, the value left by the previous counter's last case would show up
      // in the sum of the others.
      gPlayer = Player{};
      gPlayer.*counter.field = c.start;
      counter.modify(c.amount, c.op);
      EXPECT_EQ(gPlayer.*counter.field, c.expected);
      EXPECT_EQ(sumOfOthers(gPlayer, counter.field), 0);
    }
}



TEST_F(PlayerCounters, CexpStopsAtTheTopInsteadOfWrapping)
{
  constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
  gPlayer.CEXP = maxInt - 1;
  gPlayer.CEXPTNL = maxInt;
  changeCexp(5, "add");
  EXPECT_EQ(gPlayer.CEXP, maxInt);
}



TEST_F(PlayerCounters, CexpRaisesTheLevelOneStepPerCall)
{
  gPlayer.CEXPLvl = 1;
  gPlayer.CEXPTNL = 4599;
  // 10000 is past both 4599 and 9199, yet one call gives one level and moves the threshold up by
  // 4600. Adding 0 then runs the check again: 10000 reaches 9199 but not 13799, so the third call
  // changes nothing.
  changeCexp(10000, "add");
  EXPECT_EQ(gPlayer.CEXPLvl, 2);
  EXPECT_EQ(gPlayer.CEXPTNL, 9199);
  changeCexp(0, "add");
  EXPECT_EQ(gPlayer.CEXPLvl, 3);
  EXPECT_EQ(gPlayer.CEXPTNL, 13799);
  changeCexp(0, "add");
  EXPECT_EQ(gPlayer.CEXPLvl, 3);
  EXPECT_EQ(gPlayer.CEXP, 10000);
}



TEST_F(PlayerCounters, CexpStepsAtTheThresholdAndNotBelowIt)
{
  struct Case {
    int gain;
    std::int32_t level;
    const char* why;
  };
  const Case cases[] = {
    {4598, 1, "one point short"},
    {4599, 2, "exactly the threshold"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Both cases share one fixture, so the fields are set again here; otherwise the second would
    // start from the first one's 4598.
    gPlayer.CEXPLvl = 1;
    gPlayer.CEXP = 0;
    gPlayer.CEXPTNL = 4599;
    changeCexp(c.gain, "add");
    EXPECT_EQ(gPlayer.CEXPLvl, c.level);
  }
}



TEST_F(PlayerCounters, CexpSubNeverLowersTheLevel)
{
  gPlayer.CEXPLvl = 3;
  gPlayer.CEXP = 10000;
  gPlayer.CEXPTNL = 13799;
  // The total drops to 1000, below even the first threshold of 4599, while level and threshold
  // stay.
  changeCexp(9000, "sub");
  EXPECT_EQ(gPlayer.CEXP, 1000);
  EXPECT_EQ(gPlayer.CEXPLvl, 3);
  EXPECT_EQ(gPlayer.CEXPTNL, 13799);

  // Still steps up once when the total is at the threshold after "sub".
  gPlayer.CEXP = 20000;
  changeCexp(100, "sub");
  EXPECT_EQ(gPlayer.CEXPLvl, 4);
  EXPECT_EQ(gPlayer.CEXPTNL, 18399);
}



TEST_F(PlayerCounters, CexpWithAnUnknownWordStillRunsTheStep)
{
  gPlayer.CEXP = 5000;
  gPlayer.CEXPLvl = 1;
  gPlayer.CEXPTNL = 4599;
  // The word is not recognised, so the total stays 5000, but that already exceeds 4599 and the
  // level still rises.
  changeCexp(100, "Add");
  EXPECT_EQ(gPlayer.CEXP, 5000);
  EXPECT_EQ(gPlayer.CEXPLvl, 2);
}



// Loading used to go through changeCexp and gained a level whenever the
// saved total was at its threshold; restoring takes the values as saved.
TEST_F(PlayerCounters, RestoringCexpRunsNoLevelStep)
{
  gPlayer.changeCexpLvl(2, "set");
  // The total equals the threshold, the very point at which changeCexp would step to level 3.
  restoreCexp(9199, 9199);
  EXPECT_EQ(gPlayer.CEXPLvl, 2);
  EXPECT_EQ(gPlayer.CEXP, 9199);
  EXPECT_EQ(gPlayer.CEXPTNL, 9199);
}



TEST_F(PlayerCounters, LevelOfAWingmanChangesOnlyThatRecord)
{
  Player wingman;
  wingman.changeCexpLvl(4, "set");
  wingman.changeCexpLvl(1, "add");
  // Were "Set" accepted, the level would end at 1 instead of 5.
  wingman.changeCexpLvl(1, "Set");
  EXPECT_EQ(wingman.getCexpLvl(), 5);
  EXPECT_EQ(gPlayer.getCexpLvl(), 0);
}

}
