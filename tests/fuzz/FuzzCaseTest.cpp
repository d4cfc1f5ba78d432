// Kept fuzz cases: a file replays its runs byte for byte.

#include "fuzz/FuzzCase.h"

#include <gtest/gtest.h>

namespace {

TEST(FuzzCase, AFileGivesBackEveryRunByteForByte)
{
  FuzzCase kept;
  kept.notes = {"generated fuzz case 7", "run 1: crash: ended by signal 6 (Aborted)"};
  // The first answers need their length of 11 spelled out, since a string made from the bare
  // literal would stop at the zero byte.
  kept.runs = {
    {4294967295u, std::string("1\nAnn\n\r\n\0x\xFF", 11)},
    {0u, "2\n3"},          // the last answer has no line end
    {12u, ""},             // a run that reads nothing at all
    {5u, "seed 1\nanswers 3\n"},  // answers that look like the file's own lines
  };
  FuzzCase read;
  // Set before parsing to show that the parser leaves it alone.
  read.name = "kept";
  ASSERT_EQ(parseCaseFile(formatCaseFile(kept), read), "");
  EXPECT_EQ(read.name, "kept") << "the name comes from the file name, not its text";
  EXPECT_EQ(read.notes, kept.notes);
  ASSERT_EQ(read.runs.size(), kept.runs.size());
  for(size_t i = 0; i < kept.runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.runs[i].seed, kept.runs[i].seed);
    EXPECT_EQ(read.runs[i].answers, kept.runs[i].answers);
  }
}

TEST(FuzzCase, ABrokenFileSaysWhichLineIsWrong)
{
  struct Case { const char* text; const char* problem; } cases[] = {
    {"", "no run in the file"},
    {"# only a note\n", "no run in the file"},
    {"seed 4294967296\nanswers 0\n\n", "line 1: expected \"seed <0 to 4294967295>\""},
    {"seed -1\nanswers 0\n\n", "line 1: expected \"seed <0 to 4294967295>\""},
    {"# note\nanswers 2\n", "line 2: expected \"seed <0 to 4294967295>\""},
    {"seed 1", "line 2: expected \"answers <byte count>\""},
    {"seed 1\nanswers 2", "line 3: the answers do not hold 2 bytes and a line end"},
    {"seed 1\nanswer 2\n1\n", "line 2: expected \"answers <byte count>\""},
    {"seed 1\nanswers 9\n1\n", "line 3: the answers do not hold 9 bytes and a line end"},
    {"seed 1\nanswers 1\n12\n", "line 3: the answers do not hold 1 bytes and a line end"},
    {"seed 1\nanswers 2\n1\n\nseed x\n", "line 5: expected \"seed <0 to 4294967295>\""},
  };
  for(const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FuzzCase read;
    EXPECT_EQ(parseCaseFile(c.text, read), c.problem);
  }
}

}
