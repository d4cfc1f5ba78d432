/*
 * Checks that percentText gives a value's share of a maximum as text with two decimals, and "0.00"
 * when the maximum is zero or negative.
 */
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberText, APercentageOfNoMaximumIsZeroNeverNan)
{
  struct Case {
    float value;
    float maximum;
    const char* text;
  };
  const Case cases[] = {
    {150, 200, "75.00"},
    {1, 3, "33.33"},
    {200, 200, "100.00"},
    {-10, 200, "-5.00"},
    {0, 0, "0.00"},
    {5, 0, "0.00"},
    {5, -1, "0.00"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
    EXPECT_EQ(percentText(c.value, c.maximum), c.text);
  }
}

}
