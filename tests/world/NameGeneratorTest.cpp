#include "world/NameGenerator.h"

#include "platform/Random.h"
#include "world/Globals.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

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



// Worked out by hand from the generator's numbers for each seed: the shape
// roll, then prefix, root and suffix for each word.
TEST(NameGenerator, BuildsTheNamesWorkedOutByHand)
{
  struct Case {
    std::uint32_t seed;
    std::string name;
    const char* why;
  };
  const Case cases[] = {
    {1, "RootD Parootf", "two words; the root after a prefix in small letters"},
    {4, "Porootd", "one word with a prefix"},
    {10, "RootBsra", "one word with a suffix, its root as stored"},
    {11, "RootB Purootcsy", "a bare word, then one with prefix and suffix"},
  };
  WorldFixture fixture;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    kdSrand(c.seed);
    EXPECT_EQ(generateName("Humanoid"), c.name);
    EXPECT_EQ(gNameParts.kind, "Humanoid");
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
