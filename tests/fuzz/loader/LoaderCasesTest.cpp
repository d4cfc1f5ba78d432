// The loader's fuzz findings replayed: every input kept in cases/ and every
// real save of seeds/ is continued from as the fuzz target does it, and
// must be sound; the seeds, saves made by the game, must load as well. The
// kept inputs are files the loader refused without a word in the problem
// log, one for each table and check.

#include "fuzz/loader/SaveContinue.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {
const fs::path LOADER_FOLDER = fs::path(KD_SOURCE_DIR) / "tests/fuzz/loader";

// The files of a folder, in name order (none when it is missing).
std::vector<fs::path> filesIn(const fs::path& folder)
{
  std::vector<fs::path> files;
  std::error_code missing;
  for(const fs::directory_entry& entry : fs::directory_iterator(folder, missing))
    if(entry.is_regular_file())
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

struct LoaderReplay : testing::Test {
  TempFolder folder{"kd-loader-replay-"};
  void SetUp() override { ASSERT_TRUE(prepareContinueFolder(folder.path())); }
};

TEST_F(LoaderReplay, EveryKeptInputIsSound)
{
  for(const fs::path& input : filesIn(LOADER_FOLDER / "cases")) {
    SCOPED_TRACE(input.filename().string());
    EXPECT_EQ(continueFaults(folder.path(), fileBytes(input)), "");
  }
}

TEST_F(LoaderReplay, EverySeedSaveLoadsAndPlays)
{
  const std::vector<fs::path> seeds = filesIn(LOADER_FOLDER / "seeds");
  ASSERT_FALSE(seeds.empty());
  for(const fs::path& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    const std::string bytes = fileBytes(seed);
    const ContinueRun run = continueFromSave(folder.path(), bytes);
    EXPECT_TRUE(run.loaded);
    EXPECT_EQ(continueFaults(folder.path(), bytes, run), "");
  }
}
}
