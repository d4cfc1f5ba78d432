/*
 * Plays the new-game dialogue from the main menu to the game menu with valid, invalid and two-word
 * answers. Each run's output is searched forward from the name prompt, so the pick lists must
 * appear in their order, and the invalid-answer notices are counted from there.
 */
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The option lines of the four starting picks, in the order shown.
const char* const pickLines[] = {
  "1) Arcon\n", "5) Morgul\n",
  "1) Low-Tech Phaser Array\n", "6) Lightron Blaster\n",
  "31) Calamity Lite Standard\n", "36) Serpent Lite\n",
  "102) Destructor\n", "105) Nako Advanced\n",
};

// Where each text first appears after `from`, or npos.
std::size_t findAfter(const std::string& output, const std::string& text, std::size_t from)
{
  // Passing npos on lets a chain of searches fail as a whole: one missing line makes the last
  // result npos.
  return from == std::string::npos ? std::string::npos : output.find(text, from);
}



TEST(NewGame, NameAndFourPicksLeadToTheGameMenu)
{
  struct Case {
    std::string answers;
    int invalidAnswers;
    const char* why;
  };
  // In the second case 7, 0, 40 and 0 fall outside 1-5, 1-6, 31-36 and 102-105, giving four
  // notices.
  const Case cases[] = {
    {"Zed\n3\n4\n33\n104\n", 0, "valid answers"},
    {"Ann\n7\n0\n40\n0\n", 4, "answers off the list take the defaults"},
    {"Ann Lee\n2\n2\n32\n103\n", 0, "a two-word name does not disturb the picks"},
  };
  const std::string invalid = shippedMessage(5) + "\n";
  // An empty message would leave only a newline, which would match every line end.
  ASSERT_NE(invalid, "\n");
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameRun run = playGame("1\n" + c.answers + "8\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.timedOut);

    std::size_t at = run.output.find("Please enter your name: \n> ");
    std::size_t namePrompt = at;
    for(const char* line : pickLines)
      at = findAfter(run.output, line, at);
    at = findAfter(run.output, "8) Quit\n", at);
    EXPECT_NE(at, std::string::npos) << run.output;

    // Message 5 follows each answer off the list, and no other.
    std::string afterName = namePrompt == std::string::npos ? "" : run.output.substr(namePrompt);
    EXPECT_EQ(occurrences(afterName, invalid), c.invalidAnswers);
  }
}

}
