/*
 * Pins the experience needed for each captain level and the rule for moving up one. levelThreshold
 * turns a level into a number of points, and applyLevelStep compares the points held with the
 * current threshold, then raises the level and replaces the threshold together. The expected
 * thresholds of the step tests are the same numbers the first test lists, so a change to the
 * formula shows up in both.
 */
#include "pilots/ExperienceLevel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Each expected value is the level times 4600 or one less: level 5 gives 23000 exactly, while
// level 4 gives 18399 instead of 18400. A plain integer multiplication would therefore fail at
// level 1 already.
TEST(ExperienceLevel, ThresholdsComeOutJustBelowMultiplesOf4600)
{
  struct Case {
    std::int32_t level;
    std::int32_t threshold;
  };
  // Truncating the double formula gives 4599 rather than 4600 at level 1;
  // a reordered evaluation (fast-math) would give 4600.
  const Case cases[] = {
    {1, 4599}, {2, 9199}, {3, 13799}, {4, 18399}, {5, 23000},
    {6, 27599}, {7, 32199}, {8, 36799}, {9, 41400}, {10, 46000},
    {11, 50600}, {12, 55199}, {13, 59799}, {14, 64399}, {15, 69000},
    {16, 73599}, {17, 78200}, {18, 82800}, {19, 87399}, {20, 92000},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(levelThreshold(c.level), c.threshold);
  }
}



// At level 0 the formula is 0/0; converting that NaN to an integer was
// undefined. Levels of 0 and below have threshold 0, and a level so high
// that the threshold would not fit in 32 bits gets the largest value.
TEST(ExperienceLevel, ThresholdHasAValueAtEveryLevel)
{
  struct Case {
    std::int32_t level;
    std::int32_t threshold;
    const char* why;
  };
  constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
  // 466844 * 4600 is 2147482400, which is 1247 below the 32-bit limit; one more level adds 4600
  // and passes it, so the result is held at maxInt.
  const Case cases[] = {
    {0, 0, "the formula is 0/0 at level 0"},
    {-1, 0, "a damaged save may hold a negative level"},
    {std::numeric_limits<std::int32_t>::min(), 0, "the lowest level"},
    {maxInt, maxInt, "the threshold would pass the 32-bit limit"},
    {466844, 2147482400, "the last level whose threshold fits"},
    {466845, maxInt, "the first level whose threshold does not fit"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(levelThreshold(c.level), c.threshold);
  }
}



TEST(ExperienceLevel, StepsOnceWhenTheThresholdIsReached)
{
  struct Case {
    std::int32_t level;
    std::int32_t cexp;
    std::int32_t cexptnl;
    bool steps;
    std::int32_t levelAfter;
    std::int32_t cexptnlAfter;
    const char* why;
  };
  constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
  // In the first row 0 points meet a threshold of 0, so level 0 becomes 1 and the next threshold
  // is 4599. The last row also meets its threshold, but maxInt + 1 has no 32-bit value, so nothing
  // moves.
  const Case cases[] = {
    {0, 0, 0, true, 1, 4599, "a new captain reaches level 1"},
    {1, 4598, 4599, false, 1, 4599, "one point short"},
    {1, 4599, 4599, true, 2, 9199, "exactly at the threshold"},
    {1, 30000, 4599, true, 2, 9199, "a gain past several thresholds steps once"},
    {2, 30000, 9199, true, 3, 13799, "the next call steps again"},
    {3, 100, 13799, false, 3, 13799, "below the threshold the level stays"},
    {-1, 0, 0, true, 0, 0, "a negative level steps to 0 without dividing 0 by 0"},
    {maxInt, maxInt, maxInt, false, maxInt, maxInt, "the highest level stays"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::int32_t level = c.level;
    std::int32_t cexptnl = c.cexptnl;
    EXPECT_EQ(applyLevelStep(level, c.cexp, cexptnl), c.steps);
    EXPECT_EQ(level, c.levelAfter);
    EXPECT_EQ(cexptnl, c.cexptnlAfter);
  }
}

}
