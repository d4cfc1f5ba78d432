#include "world/NameGenerator.h"

#include "platform/Random.h"
#include "world/WorldFixture.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(NameGenerator, ChoosesOneOrTwoWordsByTheShapeRoll)
{
  struct Case {
    int b;
    bool bTwoWords;
  };
  const Case cases[] = {
    {0, false}, {4, false}, {5, true}, {33, true}, {34, false}, {59, false}, {60, true},
    {79, true}, {80, false}, {84, false}, {85, true}, {97, true}, {98, false}, {100, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.b);
    EXPECT_EQ(isTwoWordShape(c.b), c.bTwoWords);
  }
}



// The fixture's Name_DB fragments: prefixes in rows 1-8, roots in 42-47,
// suffixes in 86-95.
const char* const PREFIXES[] = {"Pa", "Pe", "Pi", "Po", "Pu", "Py", "Pra", "Pre"};
const char* const ROOTS[] = {"RootA", "RootB", "RootC", "RootD", "RootE", "RootF"};
const char* const SUFFIXES[] = {"sa", "se", "si", "so", "su", "sy", "sra", "sre", "sri", "sro"};

struct WordDraws {
  int prefix, root, suffix;
};

// A word by the rules, from its three draws: a prefix roll (draw % 21) of 13
// or more takes row roll - 12 and puts the root in small letters; the root is
// row draw % 6 + 42; a suffix roll (draw % 51) of 41 or more takes row
// roll + 45.
std::string wordOf(const WordDraws& draws)
{
  std::string word;
  std::string root = ROOTS[draws.root % 6];
  const int prefixRoll = draws.prefix % 21;
  if(prefixRoll >= 13) {
    word = PREFIXES[prefixRoll - 12 - 1];
    for(char& c : root)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  word += root;
  const int suffixRoll = draws.suffix % 51;
  if(suffixRoll >= 41)
    word += SUFFIXES[suffixRoll + 45 - 86];
  return word;
}



// Names from scripts of draws: the shape roll, then prefix, root and suffix
// for each word. The expected names come from the rules above, in this order,
// so a fragment left over from the name before shows.
TEST(NameGenerator, BuildsTheNamesItsDrawsDescribe)
{
  struct Case {
    int shape;
    std::vector<WordDraws> words;
    const char* why;
  };
  const Case cases[] = {
    {5, {{12, 45, 40}, {13, 5, 0}}, "two words: a bare root at the edge rolls, then the first prefix"},
    {4, {{20, 6, 50}}, "one word with the last prefix and the last suffix"},
    {97, {{0, 1, 41}, {16, 2, 45}}, "no prefix after one; a suffix on both words"},
    {100, {{34, 11, 92}}, "rolls past their ranges wrap: prefix 13, root 5, suffix 41"},
    {59, {{3, 11, 2}}, "no suffix after one: the root alone, as stored"},
    // 605 % 101 is the top face, 100: one word (a die of 100 faces reads 5).
    {605, {{12, 0, 0}}, "the shape roll at its top face from a draw past it: one word"},
  };
  WorldFixture fixture;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ScriptedRandom dice{c.shape};
    std::string name;
    for(const WordDraws& word : c.words) {
      dice.add({word.prefix, word.root, word.suffix});
      name += (name.empty() ? "" : " ") + wordOf(word);
    }
    EXPECT_EQ(generateName("Humanoid"), name);
    EXPECT_EQ(gNameParts.kind, "Humanoid");
    EXPECT_EQ(gNameParts.fullName, c.words.size() == 2 ? name : "");
  }
}



TEST(NameGenerator, MakesNamesOfWordsBuiltFromTheFragments)
{
  WorldFixture fixture;
  // A word: an optional prefix and then the root in small letters, or the
  // root as stored; then an optional suffix.
  const std::string word = "((P(a|e|i|o|u|y|ra|re))root[a-f]|Root[A-F])(s(a|e|i|o|u|y|ra|re|ri|ro))?";
  const std::regex oneWord(word), twoWords(word + " " + word);
  int twoWordNames = 0;
  for(std::uint32_t seed = 100; seed < 400; ++seed) {
    kdSrand(seed);
    std::string name = generateName("Humanoid");
    SCOPED_TRACE(name);
    bool bTwo = std::regex_match(name, twoWords);
    EXPECT_TRUE(bTwo || std::regex_match(name, oneWord));
    if(bTwo) {
      ++twoWordNames;
      EXPECT_EQ(gNameParts.fullName, name);
      EXPECT_EQ(gNameParts.firstWord + " " + gNameParts.secondWord, name);
    }
    else {
      EXPECT_EQ(gNameParts.fullName, "") << "a one-word name leaves the full name empty";
      EXPECT_EQ(gNameParts.secondWord, "");
    }
  }
  EXPECT_GT(twoWordNames, 100);
  EXPECT_LT(twoWordNames, 270);
}

}
