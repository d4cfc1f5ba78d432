// kd_fuzz_loader: libFuzzer's target for the save loader. Each input is a
// save file; the game continues from it and plays a few answers
// (SaveContinue.h). Any fault of continueFaults stops the run with the input
// kept, as a crash or a sanitizer report does. scripts/fuzz-loader runs it;
// `kd_fuzz_loader FILE` replays one input, and with KD_FUZZ_SHOW set it
// prints what the game printed.

#include "fuzz/loader/SaveContinue.h"

#include "support/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// The folder of every run, beside a copy of the built reference file; the
// run stops when it cannot be made.
const fs::path& runFolder()
{
  static TempFolder folder("kd-fuzz-loader-");
  static const bool prepared = prepareContinueFolder(folder.path());
  if(!prepared) {
    std::fprintf(stderr, "kd_fuzz_loader: no folder with the reference database could be made\n");
    std::abort();
  }
  return folder.path();
}
}



extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const bool show = std::getenv("KD_FUZZ_SHOW") != nullptr;
  const ContinueRun run = continueFromSave(runFolder(), bytes);
  if(show)
    std::fprintf(stderr, "%s", run.output.c_str());
  const std::string faults = continueFaults(runFolder(), bytes, run);
  if(!faults.empty()) {
    std::fprintf(stderr, "kd_fuzz_loader: %s", faults.c_str());
    std::abort();
  }
  return 0;
}
