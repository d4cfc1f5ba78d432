#pragma once

// The clock: millisecond ticks for countdowns and a sleep for paced output.
// With the KD_NO_WAIT setting every sleep returns at once and the tick counter
// jumps ahead by what was asked for, so timed loops end at once in tests.

#include <cstdint>
#include <functional>

// Milliseconds since an arbitrary start, from a steady clock.
std::int64_t tickMs();

// Waits the given number of milliseconds (not at all under KD_NO_WAIT).
void sleepMs(std::int64_t ms);


// Tests see every wait instead of sleeping it: while set, sleepMs passes the
// time to the observer and returns. An empty function restores real waits.
void setSleepObserver(std::function<void(std::int64_t)> observer);
