/*
 * Runs applyOperationWord through two tables, one for its float form and one for its int form.
 * Each row gives a start value, an operand and a word, then checks both the returned flag, which
 * tells whether the word was recognised, and the field, which holds either the result or its
 * untouched start value. Float results may go below zero freely, while int results stop at the
 * limits of the type.
 */
#include "ships/OperationWord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();

TEST(OperationWord, ChangesAFloatFieldByEachWordAndIgnoresAnyOther)
{
  struct Case { float start; float value; std::string op; float expected; bool applied; const char* why; };
  const Case cases[] = {
    {10.f, 2.5f, "add", 12.5f, true, "add adds"},
    {10.f, 2.5f, "sub", 7.5f, true, "sub subtracts"},
    {10.f, 12.5f, "set", 12.5f, true, "set replaces exactly"},
    {10.f, 30.f, "sub", -20.f, true, "nothing clamps at 0"},
    {10.f, 2.5f, "Add", 10.f, false, "the words are case-sensitive"},
    {10.f, 2.5f, "", 10.f, false, "an empty word changes nothing"},
    {10.f, 2.5f, "multiply", 10.f, false, "an unknown word changes nothing"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float field = c.start;
    EXPECT_EQ(applyOperationWord(field, c.value, c.op), c.applied);
    EXPECT_EQ(field, c.expected);
  }
}

TEST(OperationWord, ChangesAWholeNumberFieldAndStopsAtThe32BitLimits)
{
  struct Case { int start; int value; std::string op; int expected; bool applied; const char* why; };
  // The limit rows need a result that int cannot hold: -5 minus 2147483647 is -2147483652, four
  // below the minimum, so the field stops at -2147483648. Negating the lowest int would itself
  // overflow, which is why subtracting it has its own row.
  const Case cases[] = {
    {200, 50, "add", 250, true, "add adds"},
    {200, 300, "sub", -100, true, "sub may go below 0"},
    {200, -7, "set", -7, true, "set replaces"},
    {200, 50, "SET", 200, false, "an unknown word changes nothing"},
    {INT_MAX_VALUE - 1, 5, "add", INT_MAX_VALUE, true, "add stops at the top"},
    {INT_MIN_VALUE + 1, 5, "sub", INT_MIN_VALUE, true, "sub stops at the bottom"},
    {-5, INT_MAX_VALUE, "sub", INT_MIN_VALUE, true, "a large subtraction stops at the bottom"},
    {5, INT_MIN_VALUE, "sub", INT_MAX_VALUE, true, "subtracting the lowest value stops at the top"},
    {INT_MAX_VALUE, INT_MIN_VALUE, "add", -1, true, "sums that fit are exact"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int field = c.start;
    EXPECT_EQ(applyOperationWord(field, c.value, c.op), c.applied);
    EXPECT_EQ(field, c.expected);
  }
}

}
