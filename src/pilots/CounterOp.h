#pragma once

// The one way a counter of the captain changes: an amount and an operation
// word, so rewards, trade, repairs, missions and loading all change the
// player alike.

#include <cstdint>
#include <string>

// "add" adds amount, "sub" subtracts it, "set" assigns it; any other word
// (compared exactly, case-sensitively) leaves the counter as it was. A result
// beyond the 32-bit range stops at the nearest limit instead of wrapping.
void applyCounterOp(std::int32_t& counter, int amount, const std::string& op);
