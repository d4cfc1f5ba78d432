#include "platform/Clock.h"

#include "platform/Settings.h"

#include <chrono>
#include <thread>

namespace {
// Time skipped by sleeps under KD_NO_WAIT, added to every tick reading so that
// a loop waiting for the clock to pass a mark still sees it pass.
std::int64_t skippedMs = 0;
}



std::int64_t tickMs()
{
  using namespace std::chrono;
  auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return now + skippedMs;
}



void sleepMs(std::int64_t ms)
{
  if(ms <= 0)
    return;
  if(settings::noWait())
    skippedMs += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
