/*
 * Checks that TempFolder makes separate folders and cleans up after itself, and that WaitRecorder
 * notes the waits given to sleepMs.
 */
#include "support/TempFolder.h"
#include "support/WaitRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(TempFolder, IsFreshEachTimeAndGoesWithWhatItHolds)
{
  fs::path kept;
  {
    TempFolder first("kd-check-");
    TempFolder second("kd-check-");
    ASSERT_FALSE(first.path().empty());
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(first.path().parent_path(), fs::temp_directory_path());
    EXPECT_EQ(first.path().filename().string().rfind("kd-check-", 0), 0u);
    fs::create_directories(first.path() / "inner");
    std::ofstream(first.path() / "inner" / "file.txt") << "x";
    kept = first.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(TempFolder, IsEmptyWhenTheSystemFolderIsMissing)
{
  const char* old = std::getenv("TMPDIR");
  // Copied before setenv, which may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  setenv("TMPDIR", "/nonexistent/kd-no-such-folder", 1);
  TempFolder folder("kd-check-");
  // Restored before the check, and an unset variable is unset again, not left as an empty one.
  if(old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_TRUE(folder.path().empty());
}

TEST(WaitRecorder, RecordsTheWaitsWhileItLives)
{
  std::vector<std::int64_t> waits;
  {
    WaitRecorder recorder(waits);
    sleepMs(1500);
    // A wait of 0 is not expected in the list.
    sleepMs(0);
    sleepMs(20);
  }
  // The recorder is gone by now, so KD_NO_WAIT has to skip this minute, and the list must not
  // grow.
  setenv("KD_NO_WAIT", "1", 1);
  sleepMs(60000);
  unsetenv("KD_NO_WAIT");
  EXPECT_EQ(waits, (std::vector<std::int64_t>{1500, 20}));
}

}
