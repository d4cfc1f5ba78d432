/*
 * Checks that distanceBetween gives the straight-line distance in three dimensions, rounded to two
 * decimals, and the same result when its arguments are swapped.
 */
#include "ships/Position.h"

#include <gtest/gtest.h>

namespace {

TEST(Position, DistanceIsRoundedHalfUpToTwoDecimals)
{
  // For the farthest pair each axis differs by 100, so the distance is the square root of 30000,
  // about 173.205, which rounds up to 173.21.
  struct Case { Position a; Position b; float expected; const char* why; } cases[] = {
    {{0, 0, 0}, {0, 0, 0}, 0.00f, "the same point"},
    {{0, 0, 0}, {3, 4, 0}, 5.00f, "a whole distance"},
    {{0, 0, 0}, {8, 0, 0}, 8.00f, "along one axis"},
    {{0, 0, 0}, {1, 1, 0}, 1.41f, "1.4142 rounds down"},
    {{0, 0, 0}, {1, 1, 1}, 1.73f, "1.7320 rounds down"},
    {{0, 0, 0}, {2, 3, 0}, 3.61f, "3.6056 rounds up"},
    {{-4, 2, 7}, {1, -1, 7}, 5.83f, "negative coordinates, 5.8310"},
    {{0, 0, 0}, {13, 1, 0}, 13.04f, "just past 13"},
    {{10, 10, 10}, {0, 0, 0}, 17.32f, "the order of the points does not matter"},
    {{0, 0, 0}, {1, 2, 2}, 3.00f, "a whole distance on three axes"},
    {{-50, -50, -50}, {50, 50, 50}, 173.21f, "the farthest two start points"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Exact equality works only while the result is the same float as the two-decimal literal.
    EXPECT_EQ(distanceBetween(c.a, c.b), c.expected);
    EXPECT_EQ(distanceBetween(c.a, c.b), distanceBetween(c.b, c.a));
  }
}

}
