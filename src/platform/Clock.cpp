#include "platform/Clock.h"

#include "platform/Settings.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {
// Time skipped by sleeps under KD_NO_WAIT, added to every tick reading so that
// a loop waiting for the clock to pass a mark still sees it pass.
std::int64_t skippedMs = 0;
// A test's record of the waits asked for, used instead of sleeping.
std::function<void(std::int64_t)> sleepObserver;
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
  if(sleepObserver) {
    sleepObserver(ms);
    skippedMs += ms;
    return;
  }
  if(settings::noWait())
    skippedMs += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}



void setSleepObserver(std::function<void(std::int64_t)> observer)
{
  sleepObserver = std::move(observer);
}
