// What makes a fuzz run faulty.

#include "fuzz/CaseRunner.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The baseline has every fault source at rest, so a fault found below comes from what the test
// changed.
ProcessResult soundRun()
{
  ProcessResult result;
  result.exitCode = 0;
  result.output = "1) New Game\n";
  return result;
}

TEST(CaseRunner, ASoundRunHasNoFault)
{
  EXPECT_TRUE(findFaults(soundRun(), "", RunnerSettings{}).empty());
}

TEST(CaseRunner, EachWayOfFailingIsOneFault)
{
  // The crash, hang and endless output rows set the exit code to -1, as a positive one would add
  // an "exit status" fault and break the count of one. The 180 s is the default of RunnerSettings.
  struct Case { const char* why; std::function<void(ProcessResult&, std::string&)> spoil; const char* fault; } cases[] = {
    {"crash", [](ProcessResult& r, std::string&) { r.exitCode = -1; r.signal = SIGSEGV; }, "crash: ended by signal 11"},
    {"hang", [](ProcessResult& r, std::string&) { r.exitCode = -1; r.timedOut = true; }, "hang: still running after 180 s"},
    {"endless output", [](ProcessResult& r, std::string&) { r.exitCode = -1; r.outputCapped = true; }, "runaway output"},
    {"sanitizer", [](ProcessResult& r, std::string&) { r.exitCode = 0; r.errors = "runtime error: signed integer overflow"; }, "standard error:\nruntime error"},
    {"exit status", [](ProcessResult& r, std::string&) { r.exitCode = 1; }, "exit status 1"},
    {"problem log", [](ProcessResult&, std::string& log) { log = "Bug Name: SQL Code 1\n"; }, "problem log:\nBug Name: SQL Code 1"},
    {"no start", [](ProcessResult& r, std::string&) { r.startProblem = "no fork"; }, "the game did not start: no fork"},
  };
  for(const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ProcessResult result = soundRun();
    std::string log;
    c.spoil(result, log);
    std::vector<std::string> faults = findFaults(result, log, RunnerSettings{});
    ASSERT_EQ(faults.size(), 1u);
    // Compares the start of the fault only, so a row can leave out what follows, such as the
    // signal's name or the output limit.
    EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
  }
}

TEST(CaseRunner, ALongReportIsCutInTheFault)
{
  ProcessResult result = soundRun();
  result.errors = std::string(100000, 'e');
  std::vector<std::string> faults = findFaults(result, "", RunnerSettings{});
  ASSERT_EQ(faults.size(), 1u);
  // The fault is 4039 bytes long: 16 for the "standard error:" line, 4000 of the text and 23 for
  // the note on the 96000 bytes cut.
  EXPECT_LT(faults[0].size(), 5000u);
  EXPECT_NE(faults[0].find("more bytes]"), std::string::npos);
}

}
