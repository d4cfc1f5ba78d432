#include "platform/Clock.h"
#include "platform/Console.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

// Reads integers until the script ends; a bad token shows as "x".
std::string readAll(const std::string& script)
{
  ConsoleCapture console(script);
  std::string answers;
  try {
    for(;;) {
      int value = 0;
      answers += console::readInt(value) ? std::to_string(value) : "x";
      answers += " ";
    }
  }
  catch(const console::InputClosed&) {
  }
  return answers;
}

TEST(Console, ReadsNumbersTokenByToken)
{
  struct Case { const char* script; const char* answers; const char* why; } cases[] = {
    {"3 4\n", "3 4 ", "two answers on one line answer two questions"},
    {"  \n\n 7\n", "7 ", "blanks and line ends before a number are skipped"},
    {"-5 +6\n", "-5 6 ", "signs"},
    {"abc 2\n", "x 2 ", "a word is dropped and the next answer still read"},
    {"12abc 3\n", "12 x 3 ", "a number ends where it stops, the rest is a bad token"},
    {"2147483647 -2147483648\n", "2147483647 -2147483648 ", "the 32-bit limits"},
    {"2147483648 9\n", "x 9 ", "past the 32-bit limit is not a number"},
    {"99999999999999999999 1\n", "x 1 ", "far past the limit"},
    {"- 5\n", "x 5 ", "a lone sign"},
    {"", "", "no input at all"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(readAll(c.script), c.answers);
  }
}

TEST(Console, EndOfInputEndsTheGame)
{
  ConsoleCapture console("  \n");
  int value = 0;
  EXPECT_THROW(console::readInt(value), console::InputClosed);
  EXPECT_THROW(console::readChar(), console::InputClosed);
  EXPECT_THROW(console::readLine(), console::InputClosed);
}

// A "yes" typed at a yes/no question used to leave "es" behind, which the
// next menu took as an invalid answer and replaced with its default.
TEST(Console, ReadsOneCharacterAndDropsTheRestOfItsWord)
{
  ConsoleCapture console("  yes no\n2\n");
  EXPECT_EQ(console::readChar(), 'y');
  EXPECT_EQ(console::readChar(), 'n');
  int value = 0;
  EXPECT_TRUE(console::readInt(value));
  EXPECT_EQ(value, 2);
}

TEST(Console, ReadsTheRestOfTheLineAsAName)
{
  ConsoleCapture console("\n  Jon Voss\r\n2\n");
  EXPECT_EQ(console::readLine(), "Jon Voss");
  int value = 0;
  EXPECT_TRUE(console::readInt(value));
  EXPECT_EQ(value, 2);
}

TEST(Console, PauseAndClearOffATerminalPrintOnlyThePrompt)
{
  ConsoleCapture console("1\n");
  console::clear();
  console::pause();
  EXPECT_EQ(console.output(), "Press Enter to continue . . .\n");
  EXPECT_EQ(console.remainingInput(), "1\n") << "a pause off a terminal reads no answer";
}

TEST(Clock, SkipsWaitsWhenAskedTo)
{
  setenv("KD_NO_WAIT", "1", 1);
  auto realBefore = std::chrono::steady_clock::now();
  auto before = tickMs();
  sleepMs(60000);
  auto realSpent = std::chrono::steady_clock::now() - realBefore;
  EXPECT_GE(tickMs() - before, 60000) << "a countdown still sees the time pass";
  EXPECT_LT(realSpent, std::chrono::milliseconds(250)) << "the wait was slept, not skipped";
  unsetenv("KD_NO_WAIT");
}

}
