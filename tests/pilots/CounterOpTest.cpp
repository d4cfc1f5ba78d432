/*
 * Table-driven tests that pin how applyCounterOp changes a 32-bit counter in place: which
 * operation words it obeys, and what happens at both ends of the range. Each row runs on its own
 * copy of the start value, so no row depends on the one before it. The row's reason goes into the
 * failure trace, which tells which row broke.
 */
#include "pilots/CounterOp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

TEST(CounterOp, FollowsTheOperationWordExactly)
{
  struct Case {
    std::int32_t start;
    int amount;
    std::string op;
    std::int32_t expected;
    const char* why;
  };
  const Case cases[] = {
    {200, 50, "add", 250, "add adds"},
    {200, 50, "sub", 150, "sub subtracts"},
    {200, 300, "sub", -100, "a counter may go below 0"},
    {200, 7, "set", 7, "set assigns"},
    {200, -5, "set", -5, "set takes a negative amount as it is"},
    {200, -30, "add", 170, "adding a negative amount lowers the counter"},
    {200, 50, "Add", 200, "the word is compared case-sensitively"},
    {200, 50, "SET", 200, "upper case is an unknown word"},
    {200, 50, "", 200, "an empty word changes nothing"},
    {200, 50, "add ", 200, "a trailing blank makes an unknown word"},
    {200, 50, "multiply", 200, "any other word changes nothing"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // applyCounterOp writes its result through the first argument, and the rows are const, so a
    // local copy takes the change.
    std::int32_t counter = c.start;
    applyCounterOp(counter, c.amount, c.op);
    EXPECT_EQ(counter, c.expected);
  }
}



// A reward added to a counter near its limit used to wrap round to a large
// negative number (undefined behaviour besides); it now stops at the limit.
TEST(CounterOp, StopsAtThe32BitLimitsInsteadOfWrapping)
{
  struct Case {
    std::int32_t start;
    int amount;
    std::string op;
    std::int32_t expected;
    const char* why;
  };
  // The last "sub" from 0 is the subtle one: 0 minus minInt is 2147483648, one more than maxInt,
  // so maxInt is expected. Turning it into an add of the negated amount would overflow, as minInt
  // has no positive counterpart in 32 bits.
  const Case cases[] = {
    {maxInt - 10, 10, "add", maxInt, "reaching the limit exactly"},
    {maxInt - 10, 11, "add", maxInt, "one past the top stops at the top"},
    {maxInt, maxInt, "add", maxInt, "the largest sum"},
    {minInt + 10, 11, "sub", minInt, "one past the bottom stops at the bottom"},
    {minInt, maxInt, "sub", minInt, "the largest difference"},
    {0, minInt, "sub", maxInt, "taking away the lowest amount from 0"},
    {maxInt, -1, "sub", maxInt, "subtracting -1 at the top"},
    {minInt, -1, "add", minInt, "adding -1 at the bottom"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::int32_t counter = c.start;
    applyCounterOp(counter, c.amount, c.op);
    EXPECT_EQ(counter, c.expected);
  }
}

}
