/*
 * Checks that kdRand gives fifteen-bit numbers that depend only on the seed, and that the settings
 * follow their environment variables. The settings tests unset the variable they used before they
 * end, because the environment is shared by the whole process.
 */
#include "platform/Random.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(Random, StaysWithinFifteenBits)
{
  kdSrand(12345);
  int lowest = KD_RAND_MAX;
  int highest = 0;
  // About three draws for each of the 32768 possible values. The fixed seed makes the result the
  // same in each run, so finding both ends is not left to chance.
  for(int i = 0; i < 100000; ++i) {
    int n = kdRand();
    lowest = std::min(lowest, n);
    highest = std::max(highest, n);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, KD_RAND_MAX);
}

TEST(Random, ReplaysTheSameSequenceForTheSameSeed)
{
  std::vector<int> first;
  kdSrand(7);
  for(int i = 0; i < 50; ++i)
    first.push_back(kdRand());
  // Another seed and an extra draw move the generator away, so only the reseeding can explain the
  // same numbers.
  kdSrand(99);
  kdRand();
  kdSrand(7);
  for(int i = 0; i < 50; ++i)
    EXPECT_EQ(kdRand(), first[i]) << "draw " << i;
}

TEST(Random, GivesTheSameNumbersOnEveryPlatform)
{
  // The portable generator's well-known first draws for seed 1: a replay file
  // made on one machine must give the same run on another.
  kdSrand(1);
  EXPECT_EQ(kdRand(), 16838);
  EXPECT_EQ(kdRand(), 5758);
  EXPECT_EQ(kdRand(), 10113);
}

TEST(Settings, ReadsTheSeedOnlyFromAWholeNumber)
{
  // 4294967295 is the largest unsigned 32-bit number; one more is refused instead of wrapping
  // round to 0. The seed of a refused value is not compared.
  struct Case { const char* value; bool isSet; std::uint32_t seed; } cases[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"4294967295", true, 4294967295u},
    {"4294967296", false, 0},
    {"-1", false, 0},
    {"12abc", false, 0},
    {"", false, 0},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.value);
    setenv("KD_SEED", c.value, 1);
    auto seed = settings::seed();
    ASSERT_EQ(seed.has_value(), c.isSet);
    if(c.isSet) {
      EXPECT_EQ(*seed, c.seed);
    }
  }
  unsetenv("KD_SEED");
  EXPECT_FALSE(settings::seed().has_value());
}

TEST(Settings, UsesTheBugTrackerFromTheEnvironment)
{
  unsetenv("KD_BUG_TRACKER");
  // With the variable unset there is still a built-in address.
  EXPECT_FALSE(settings::bugTrackerAddress().empty());
  setenv("KD_BUG_TRACKER", "https://example.org/bugs", 1);
  EXPECT_EQ(settings::bugTrackerAddress(), "https://example.org/bugs");
  unsetenv("KD_BUG_TRACKER");
}

}
