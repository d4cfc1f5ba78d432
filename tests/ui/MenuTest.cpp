/*
 * Checks how typed answers become choices: the fallback for a bad answer, how much of the input
 * each read consumes, and the exact text printed around it. Each test scripts its answers through
 * a ConsoleCapture and calls a shared Menu, whose choice and answer fields keep the last result.
 * Messages come from a small database in which message N reads "msg N".
 */
#include "ui/Menu.h"

#include "data/Messages.h"
#include "platform/Console.h"

#include "support/MessageFixture.h"

#include <gtest/gtest.h>

namespace {

class MenuFixture : public ::testing::Test {
protected:
  // The dir member is constructed before SetUp runs, so the relative file name lands in the
  // temporary folder. Message 5 is the notice for a bad answer and 2036 the cancel line.
  void SetUp() override { makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({1, 5, 2036})); }

  TempDir dir;
  Menu menu;
};

TEST_F(MenuFixture, TakesTheDefaultForAnAnswerOutsideTheRange)
{
  struct Case { const char* script; int choice; bool invalid; const char* why; } cases[] = {
    {"2\n", 2, false, "a valid answer"},
    {"1\n", 1, false, "the lowest"},
    {"3\n", 3, false, "the highest"},
    {"0\n", 1, true, "below the range"},
    {"4\n", 1, true, "above the range"},
    {"-7\n", 1, true, "negative"},
    {"two\n", 1, true, "not a number"},
    {"99999999999\n", 1, true, "past 32 bits"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ConsoleCapture console(c.script);
    EXPECT_EQ(menu.readChoiceInRange("> ", 1, 3, 1), c.choice);
    EXPECT_EQ(menu.choice, c.choice);
    EXPECT_EQ(console.output(), std::string("> \n") + (c.invalid ? "msg 5\n" : ""));
  }
}

TEST_F(MenuFixture, AnswersOnOneLineAnswerSuccessiveScreens)
{
  ConsoleCapture console("3 4\n");
  EXPECT_EQ(menu.readChoiceInRange(">", 1, 9, 1), 3);
  EXPECT_EQ(menu.readChoiceInRange(">", 1, 9, 1), 4);
  // Running out of input throws instead of giving the default, so a screen that repeats its
  // question cannot loop forever on a closed input.
  EXPECT_THROW(menu.readChoiceInRange(">", 1, 9, 1), console::InputClosed);
}

TEST_F(MenuFixture, AcceptsOnlyTheValidSet)
{
  auto valid = [](int n) { return n == 1 || n == 6 || n == 8; };
  // The 5 is inside the span of valid numbers but not in the set, so it gives the default 1. It is
  // still consumed, and the next read gets the 8.
  ConsoleCapture console("6 5 8\n");
  EXPECT_EQ(menu.readChoice("> ", valid, 1), 6);
  EXPECT_EQ(menu.readChoice("> ", valid, 1), 1);
  EXPECT_EQ(menu.readChoice("> ", valid, 1), 8);
}

TEST_F(MenuFixture, ReadsYesOnlyForY)
{
  // The rest of a word is dropped up to the newline: "yes" leaves only "\n", so its "es" cannot
  // answer the next question.
  struct Case { const char* script; bool yes; const char* left; } cases[] = {
    {"y\n", true, "\n"},
    {"Y\n", true, "\n"},
    {"yes\n", true, "\n"},
    {"nope\n", false, "\n"},
    {"N\n", false, "\n"},
    {"n\n", false, "\n"},
    {"x\n", false, "\n"},
    {"0\n", false, "\n"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ConsoleCapture console(c.script);
    EXPECT_EQ(menu.readYesNo("> "), c.yes);
    // The character is kept as typed, so "Y" stays upper case although it counts as yes.
    EXPECT_EQ(menu.answer, c.script[0]);
    EXPECT_EQ(console.remainingInput(), c.left);
  }
}

TEST_F(MenuFixture, PrintsNumberedOptions)
{
  ConsoleCapture console;
  printOptions({"New Game", "Continue Game"});
  printOption(10, "Depart");
  printMsg(1);
  EXPECT_EQ(console.output(), "1) New Game\n2) Continue Game\n10) Depart\nmsg 1\n");
}

TEST_F(MenuFixture, ChoosesOneOfTheOptionsWithOrWithoutCancel)
{
  const std::vector<std::string> options = {"Ship", "Station", "Bar"};
  const std::string listed = "1) Ship\n2) Station\n3) Bar\n";
  const std::string cancelLine = "msg 2036\n\n";
  // The fallback depends on the list: 4 takes the first option where there is no cancel, but gives
  // 0, the cancel, where there is one.
  struct Case { bool cancellable; const char* script; int choice; const char* after; const char* why; } cases[] = {
    {false, "3\n", 3, "", "the last option"},
    {false, "0\n", 1, "msg 5\n", "no cancel line: 0 is off the menu and takes the first"},
    {false, "4\n", 1, "msg 5\n", "past the options"},
    {true, "0\n", 0, "\n", "cancel"},
    {true, "3\n", 3, "\n", "the last option"},
    {true, "4\n", 0, "msg 5\n\n", "past the options cancels"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ConsoleCapture console(c.script);
    int choice = c.cancellable ? chooseOptionOrCancel(menu, options) : chooseOption(menu, options, "> ");
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(console.output(), (c.cancellable ? cancelLine + listed + ">\n" : listed + "> \n") + c.after);
  }
}

TEST_F(MenuFixture, ClearingOffATerminalPausesOnlyWhenAsked)
{
  ConsoleCapture console;
  clearScreen(false);
  EXPECT_EQ(console.output(), "");
  clearScreen(true);
  // The output accumulates, so this also shows that the first call added nothing. The script is
  // empty, so a pause that threw on closed input would fail here.
  EXPECT_EQ(console.output(), "Press Enter to continue . . .\n");
}

}
