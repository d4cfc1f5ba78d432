// The child-process runner under the end-to-end tests and the fuzz run: its
// limits are what turn a hanging or endlessly printing game into a reported
// fault instead of a stuck test run.

#include "support/ProcessRun.h"

#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Writes the input file into dir and points the spec at it. The TempDir must outlive the run,
// since the file and the working folder go with it.
ProcessSpec specFor(const TempDir& dir, const char* program, const std::string& input)
{
  std::ofstream(dir.path() / "input.txt", std::ios::binary) << input;
  ProcessSpec spec;
  spec.program = program;
  spec.folder = dir.path();
  spec.input = dir.path() / "input.txt";
  spec.timeoutSeconds = 20;
  return spec;
}

TEST(ProcessRun, TheChildReadsTheInputFileAndEndsWell)
{
  TempDir dir;
  // The explicit length 4 carries the NUL byte and the x after it; a plain C string would end
  // after "3\n". Getting the same 4 bytes back shows that neither the input nor the captured
  // output stops at a NUL.
  ProcessResult result = runProcess(specFor(dir, "/bin/cat", std::string("3\n\0x", 4)));
  EXPECT_EQ(result.startProblem, "");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.output, std::string("3\n\0x", 4));
  EXPECT_EQ(result.errors, "");
}

TEST(ProcessRun, SettingsReplaceTheInheritedOnesOnce)
{
  TempDir dir;
  // Set in the test's own process, so the child would inherit this value if the given one did not
  // replace it.
  setenv("KD_PROCESS_RUN_TEST", "inherited", 1);
  ProcessSpec spec = specFor(dir, "/usr/bin/env", "");
  spec.environment = {{"KD_PROCESS_RUN_TEST", "given"}, {"KD_SEED", "7"}};
  ProcessResult result = runProcess(spec);
  unsetenv("KD_PROCESS_RUN_TEST");
  EXPECT_NE(result.output.find("KD_PROCESS_RUN_TEST=given\n"), std::string::npos);
  // The old entry must be gone, not merely joined by a second one of the same name.
  EXPECT_EQ(result.output.find("KD_PROCESS_RUN_TEST=inherited"), std::string::npos);
  EXPECT_NE(result.output.find("KD_SEED=7\n"), std::string::npos);
}

TEST(ProcessRun, AChildThatPrintsWithoutEndIsStoppedAtTheLimit)
{
  TempDir dir;
  ProcessSpec spec = specFor(dir, "/usr/bin/yes", "");
  // 1 << 20 is 1,048,576 bytes, which yes passes long before the 20 seconds are up.
  spec.outputLimit = 1 << 20;
  ProcessResult result = runProcess(spec);
  EXPECT_TRUE(result.outputCapped);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.signal, 0) << "the runner's own kill is no crash";
  // The size is compared after a read has been added, so the kept output is larger than the limit.
  EXPECT_GT(result.output.size(), spec.outputLimit);
}

TEST(ProcessRun, AChildThatNeverEndsIsStoppedAtTheTimeLimit)
{
  TempDir dir;
  // Opening a pipe that no one writes to waits for ever.
  ProcessSpec spec = specFor(dir, "/bin/cat", "");
  // The ordinary file from specFor has to go first, because mkfifo fails on a name that exists.
  // The child then waits in its own open call, before the exec, and the time limit must cover that
  // stage too.
  fs::remove(spec.input);
  ASSERT_EQ(mkfifo(spec.input.c_str(), 0600), 0);
  spec.timeoutSeconds = 1;
  ProcessResult result = runProcess(spec);
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.signal, 0);
}

TEST(ProcessRun, AProgramThatCannotRunEndsWithStatus127)
{
  TempDir dir;
  // The fork succeeds and only the exec fails, so the problem shows as the child's exit code and
  // not in startProblem.
  ProcessResult result = runProcess(specFor(dir, "/no/such/program", ""));
  EXPECT_EQ(result.exitCode, 127);
}

}
