#pragma once

// The clock's waits recorded into a list instead of slept, while the
// recorder lives.

#include "platform/Clock.h"

#include <cstdint>
#include <vector>

class WaitRecorder {
public:
  explicit WaitRecorder(std::vector<std::int64_t>& waits)
  {
    setSleepObserver([&waits](std::int64_t ms) { waits.push_back(ms); });
  }
  ~WaitRecorder() { setSleepObserver({}); }
  WaitRecorder(const WaitRecorder&) = delete;
  WaitRecorder& operator=(const WaitRecorder&) = delete;
};
