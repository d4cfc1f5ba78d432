// The automatic player's reading of a screen and its choices.

#include "autoplay/Screen.h"
#include "autoplay/Strategy.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Numbers 5 and 7 are absent, so the menu has six options and its last one is number 8. The
// spelling "Seach" has to stay, because the game menu's preferences are matched against this text
// as substrings.
const char GAME_MENU[] = "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n"
  "4) Ship Status\n6) Save Game\n8) Quit\n> ";

TEST(AutoplayScreen, ReadsOnlyTheScreenAfterTheLastPause)
{
  // Both screens have an option numbered 1. If the text before the pause were parsed too, there
  // would be seven options and the front one would be "Old option".
  Screen screen = parseScreen(std::string("1) Old option\nPress Enter to continue . . .\n") + GAME_MENU);
  ASSERT_EQ(screen.options.size(), 6u);
  EXPECT_EQ(screen.options.front().number, 1);
  EXPECT_EQ(screen.options.front().text, "Show planets within 50LY");
  EXPECT_EQ(screen.options.back().number, 8);
  EXPECT_FALSE(screen.offers("Old option"));
  EXPECT_NE(screen.printed.find("Old option"), std::string::npos) << "what was printed before stays readable";
}

TEST(AutoplayScreen, TellsTheKindOfAnswerFromThePrompt)
{
  struct Case { const char* text; Prompt prompt; const char* why; };
  // The yes-or-no hints differ in brackets, case and separator. The amount question has no options
  // but still counts as Number, which is what lets answer() fall through to answerNumber().
  const Case cases[] = {
    {"Are you sure you wish to travel to this planet?\n(Y/y)es|(N/n)o\n>", Prompt::YesNo, "travel question"},
    {"Do you wish to target this vessle?\n(Y/y)es/(N/n)o\n> ", Prompt::YesNo, "target walk"},
    {"Pay the ransom?\n(y)es/(n)o:>", Prompt::YesNo, "ransom"},
    {"Please enter your name: \n> ", Prompt::Text, "name"},
    {GAME_MENU, Prompt::Number, "menu"},
    {"How many units of 500 sg2 cargohold space do you want to buy?\n>", Prompt::Number, "amount"},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(parseScreen(row.text).prompt, row.prompt);
  }
}

TEST(AutoplayScreen, ReadsNumberedLinesAsOptionsAndNothingElse)
{
  // "12 not an option" lacks the bracket after its number and is skipped, while a negative number
  // and a missing space after the bracket are both accepted.
  Screen screen = parseScreen("Heading\n0) Cancel\n201) Clone (basic)\n-1) odd\n12 not an option\n3)x\n>");
  std::vector<int> numbers;
  for(const Option& option : screen.options)
    numbers.push_back(option.number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 201, -1, 3}));
  EXPECT_EQ(screen.optionNumber("Clone"), 201);
  EXPECT_EQ(screen.options[3].text, "x");
  EXPECT_EQ(screen.optionNumber("Missing"), -1);
}

TEST(AutoplayStrategy, RecognisesTheGameMenuAndNeverPicksWhatItAvoids)
{
  Screen screen = parseScreen(GAME_MENU);
  const ScreenKind* kind = recognise(screen);
  ASSERT_NE(kind, nullptr);
  EXPECT_STREQ(kind->name, "game menu");
  Strategy strategy(7);
  GoalTracker goals;
  std::set<std::string> answers;
  // Avoided options are dropped before the draw, not just given a low weight. The other four keep
  // weights of at least 1, so 300 draws all but surely show each of them.
  for(int i = 0; i < 300; ++i)
    answers.insert(strategy.answer(screen, kind, goals, 0, {"Save Game", "Quit"}));
  EXPECT_EQ(answers, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST(AutoplayStrategy, AnswersAnUnknownScreenFromItsOptionsOrItsQuestion)
{
  Strategy strategy(3);
  GoalTracker goals;
  Screen unknown = parseScreen("Something new\n5) First\n9) Second\n> ");
  EXPECT_EQ(recognise(unknown), nullptr);
  for(int i = 0; i < 50; ++i) {
    std::string answer = strategy.answer(unknown, nullptr, goals, 0, {});
    EXPECT_TRUE(answer == "5" || answer == "9") << answer;
  }
  // With no options to weigh, the answer is rolled between 1 and the number after "total of", here
  // 3.
  Screen amount = parseScreen("Please choose how many items you wish to work with out of a total of 3:\n>");
  for(int i = 0; i < 50; ++i) {
    int answer = std::stoi(strategy.answer(amount, nullptr, goals, 0, {}));
    EXPECT_GE(answer, 1);
    EXPECT_LE(answer, 3);
  }
}

TEST(AutoplayStrategy, LongAwayFromTheGameMenuItLeavesMoreOften)
{
  Screen screen = parseScreen("1) Look around\n2) Look again\n3) Leave\n>");
  GoalTracker goals;
  auto leaves = [&](int staying) {
    Strategy strategy(11);
    int count = 0;
    for(int i = 0; i < 400; ++i)
      count += strategy.answer(screen, nullptr, goals, staying, {}) == "3";
    return count;
  };
  // Without a kind each option weighs 1, but "Leave" is multiplied by 1 + staying / 20. At 200 it
  // weighs 11 of 13, about 338 of 400 answers, against a third, about 133, at 0.
  EXPECT_GT(leaves(200), 2 * leaves(0));
}

}
