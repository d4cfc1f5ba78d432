// A kept session's file: written, read back, and its faults.

#include "autoplay/Replay.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoplayReplay, AFileReadsBackAsTheRunsItWasWrittenFrom)
{
  // Covers a seed used twice, answers of several lines, and a run that was given no answers.
  std::vector<RecordedRun> runs = {{17, "1\nAutopilot\n3\n"}, {17, "2\n8\n"}, {5, ""}};
  // The first note holds a line that looks like a run's start; it must come back as a comment,
  // leaving three runs.
  std::string text = formatReplay(runs, {"seed 17\nturn 3: a fault", "second note"});
  // rfind() from position 0 tests the beginning of the text only. The 14 bytes are 2 for "1\n", 10
  // for "Autopilot\n" and 2 for "3\n".
  EXPECT_EQ(text.rfind("# seed 17\n# turn 3: a fault\n# second note\nseed 17\nanswers 14\n", 0), 0u) << text;
  std::vector<RecordedRun> read;
  ASSERT_EQ(parseReplay(text, read), "");
  ASSERT_EQ(read.size(), 3u);
  for(std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(read[i].seed, runs[i].seed);
    EXPECT_EQ(read[i].answers, runs[i].answers);
  }
}

TEST(AutoplayReplay, ABrokenFileSaysWhatIsWrong)
{
  struct Case { const char* text; const char* problem; };
  const Case cases[] = {
    {"", "no run in the file"},
    {"# only a note\n", "no run in the file"},
    {"answers 3\n", "line 1: \"seed N\" expected"},
    {"seed 3\n1\n", "line 2: \"answers N\" expected"},
    {"seed 3\nanswers 10\n1\n", "line 2: fewer than 10 bytes of answers"},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.text);
    std::vector<RecordedRun> runs;
    EXPECT_EQ(parseReplay(row.text, runs), row.problem);
  }
}

}
