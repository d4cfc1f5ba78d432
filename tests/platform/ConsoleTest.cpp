/*
 * Checks the console functions by feeding them a scripted input through ConsoleCapture and
 * comparing the answers and the printed text. Number, character and line reads share one input, so
 * the tests also check what one read leaves for the next. A read past the end of the script throws
 * console::InputClosed. Terminal behaviour is switched on with setTerminal, and a pipe on the
 * standard input descriptor then supplies the Enter key. The last test covers the clock with its
 * waits skipped.
 */
#include "platform/Clock.h"
#include "platform/Console.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

// Reads integers until the script ends; a bad token shows as "x".
std::string readAll(const std::string& script)
{
  ConsoleCapture console(script);
  std::string answers;
  try {
    // Only InputClosed ends this loop, so a failed read must still use up its bad token, or the
    // same token would fail for ever.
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
  // Each answer is followed by a space. "12abc 3" gives 12, then x for the "abc" left behind, then
  // 3.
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
  // This read uses up the blanks and meets the end; the two after it must throw as well instead of
  // returning an empty answer.
  EXPECT_THROW(console::readInt(value), console::InputClosed);
  EXPECT_THROW(console::readChar(), console::InputClosed);
  EXPECT_THROW(console::readLine(), console::InputClosed);
}

// A "yes" typed at a yes/no question used to leave "es" behind, which the
// next menu took as an invalid answer and replaced with its default.
TEST(Console, ReadsOneCharacterAndDropsTheRestOfItsWord)
{
  // The first read takes "y" and drops "es", the second skips the blank, takes "n" and drops "o",
  // so the number read finds 2.
  ConsoleCapture console("  yes no\n2\n");
  EXPECT_EQ(console::readChar(), 'y');
  EXPECT_EQ(console::readChar(), 'n');
  int value = 0;
  EXPECT_TRUE(console::readInt(value));
  EXPECT_EQ(value, 2);
}

TEST(Console, ReadsTheRestOfTheLineAsAName)
{
  // The line end in front is skipped like one left over from an earlier answer. Blanks before the
  // name and the carriage return after it are dropped, but the blank inside it stays.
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

// While it lives, the standard input descriptor (where a pause on a terminal
// waits for Enter) reads three line ends from a pipe.
class EntersOnStandardInput {
public:
  EntersOnStandardInput()
  {
    int ends[2];
    if(pipe(ends) != 0 || write(ends[1], "\n\n\n", 3) != 3)
      ADD_FAILURE() << "no pipe";
    // With the write end closed, a read of the emptied pipe returns 0 at once. Left open, it would
    // make left() wait for ever after the third line end.
    close(ends[1]);
    // Kept before dup2 replaces the descriptor, so the destructor can put the real standard input
    // back.
    saved = dup(STDIN_FILENO);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
  }
  ~EntersOnStandardInput()
  {
    dup2(saved, STDIN_FILENO);
    close(saved);
  }
  // The line ends no pause took.
  int left()
  {
    // Larger than the three bytes written, so one read takes all that remain. This empties the
    // pipe, so a second call would give 0.
    char buffer[8];
    ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    return got < 0 ? -1 : static_cast<int>(got);
  }

private:
  int saved = -1;
};

// A notice that a clear would wipe waits for Enter, on a terminal only, and
// only while nothing was read after it.
TEST(Console, HoldsANoticeOnATerminalBeforeTheScreenMovesOn)
{
  const std::string prompt = "Press Enter to continue . . .\n";
  // The terminal codes that clear the screen and move the cursor to the top left.
  const std::string cls = "\033[2J\033[H";
  // One of the steps below captures this by reference, so it has to outlive the cases.
  int value = 0;
  struct Case {
    const char* why;
    bool inputTerminal, outputTerminal;
    std::function<void()> steps;
    std::string output;
    int entersTaken;
  } cases[] = {
    {"a marked notice is held before the clear", true, true, [] { console::markNotice(); console::clear(); },
     prompt + cls, 1},
    {"once: the clear after it does not hold", true, true,
     [] { console::markNotice(); console::clear(); console::clear(); }, prompt + cls + cls, 1},
    {"an answer read after it unmarks it", true, true,
     [&value] { console::markNotice(); console::readInt(value); console::clear(); }, cls, 0},
    {"a pause already held it", true, true, [] { console::markNotice(); console::pause(); console::clear(); },
     prompt + cls, 1},
    {"an unmarked clear does not hold", true, true, [] { console::clear(); }, cls, 0},
    {"held at once", true, true, [] { console::holdNotice(); }, prompt, 1},
    {"answers from a script", false, false, [] { console::markNotice(); console::clear(); console::holdNotice(); },
     "", 0},
    {"answers from a script, shown on a terminal", false, true,
     [] { console::markNotice(); console::clear(); console::holdNotice(); }, cls, 0},
    {"output to a file", true, false, [] { console::markNotice(); console::clear(); console::holdNotice(); },
     "", 0},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EntersOnStandardInput enters;
    // The script answers readInt, while a pause on a terminal takes its line end from the pipe, so
    // the two kinds of input are counted apart.
    ConsoleCapture console("7\n");
    console::setTerminal(c.inputTerminal, c.outputTerminal);
    c.steps();
    EXPECT_EQ(console.output(), c.output);
    EXPECT_EQ(enters.left(), 3 - c.entersTaken);
  }
}

TEST(Clock, SkipsWaitsWhenAskedTo)
{
  setenv("KD_NO_WAIT", "1", 1);
  auto realBefore = std::chrono::steady_clock::now();
  auto before = tickMs();
  sleepMs(60000);
  auto realSpent = std::chrono::steady_clock::now() - realBefore;
  // The skipped time must still be added to tickMs, or a loop that waits for a tick count would
  // never finish.
  EXPECT_GE(tickMs() - before, 60000) << "a countdown still sees the time pass";
  EXPECT_LT(realSpent, std::chrono::milliseconds(250)) << "the wait was slept, not skipped";
  unsetenv("KD_NO_WAIT");
}

}
