// The fuzz generator: the same case every time, and the hostile input it
// promises turns up among the cases a test run plays.

#include "fuzz/ScriptGenerator.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptGenerator, ACaseNumberAlwaysGivesTheSameCase)
{
  for(std::uint64_t number : {0ull, 1ull, 48ull, 123456789ull}) {
    SCOPED_TRACE(number);
    // The case file text covers the notes, seeds and answers, so one comparison checks them all;
    // the name is not part of it.
    EXPECT_EQ(formatCaseFile(generateCase(number)), formatCaseFile(generateCase(number)));
    EXPECT_NE(formatCaseFile(generateCase(number)), formatCaseFile(generateCase(number + 1)));
  }
}

TEST(ScriptGenerator, TheFirstCasesHoldEveryKindOfAnswer)
{
  // Each check looks at the raw bytes of a run. Those comparing the first two bytes look at the
  // opening answer, and a leading line end in a searched text makes it match only at the start of
  // a later line.
  struct Kind { const char* what; std::function<bool(const FuzzRun&)> seen; } kinds[] = {
    {"a new captain", [](const FuzzRun& run) { return run.answers.compare(0, 2, "1\n") == 0; }},
    {"the saved game continued", [](const FuzzRun& run) { return run.answers.compare(0, 2, "2\n") == 0; }},
    {"a quit at the main menu", [](const FuzzRun& run) { return run.answers.compare(0, 2, "3\n") == 0; }},
    {"the end inside an answer", [](const FuzzRun& run) { return !run.answers.empty() && run.answers.back() != '\n'; }},
    {"a number too large for 32 bits", [](const FuzzRun& run) { return run.answers.find("\n2147483648") != std::string::npos; }},
    {"a negative number", [](const FuzzRun& run) { return run.answers.find("\n-1\n") != std::string::npos; }},
    {"a word", [](const FuzzRun& run) { return run.answers.find("\nabc") != std::string::npos; }},
    {"a byte that is no text", [](const FuzzRun& run) { return run.answers.find('\0') != std::string::npos; }},
    {"an empty line", [](const FuzzRun& run) { return run.answers.find("\n\n") != std::string::npos; }},
    {"a very long answer", [](const FuzzRun& run) { return run.answers.find(std::string(1000, '9')) != std::string::npos; }},
    {"yes and no", [](const FuzzRun& run) { return run.answers.find("\ny\n") != std::string::npos && run.answers.find("\nn\n") != std::string::npos; }},
  };
  for(const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    bool seen = false;
    // The generator is fixed, so this passes or fails the same way each time. A change to its
    // weights or to the order of its draws reshuffles all the cases and can make a rare kind drop
    // out of these 48.
    for(std::uint64_t number = 1; number <= 48 && !seen; ++number)
      for(const FuzzRun& run : generateCase(number).runs)
        seen = seen || kind.seen(run);
    EXPECT_TRUE(seen);
  }
}

TEST(ScriptGenerator, MostAnswersArePlausible)
{
  // Small numbers and Y/N keep a run going through the screens; too many
  // hostile answers and every run would end in the first menus.
  int plausible = 0;
  int all = 0;
  for(std::uint64_t number = 1; number <= 48; ++number)
    for(const FuzzRun& run : generateCase(number).runs)
      for(size_t at = 0, end; at < run.answers.size(); at = end + 1) {
        // Splits at the separators the generator puts between answers. A carriage return is not
        // among them and stays in the token: "5\r" still counts as plausible, "12\r" is too long.
        end = run.answers.find_first_of("\n \t", at);
        if(end == std::string::npos)
          end = run.answers.size();
        std::string token = run.answers.substr(at, end - at);
        if(token.empty())
          continue;
        ++all;
        // Names, long answers and three-digit picks such as 102 count against the share. The cast
        // is needed because isdigit must not be given a negative value, which a byte like 0xFF can
        // be as a plain char.
        plausible += token.size() <= 2 && (std::isdigit(static_cast<unsigned char>(token[0])) || token == "y" || token == "n" || token == "Y" || token == "N");
      }
  // More than 70 percent in whole numbers: of 1000 tokens at least 701 must be plausible.
  EXPECT_GT(plausible * 10, all * 7);
}

}
