#pragma once

// Makes the fuzz cases: answer scripts a careless, hurried or hostile player
// might type. Most answers are plausible (small numbers, Y and N, the IDs of
// the starting picks) so that a run gets deep into the game: a new captain,
// trips, encounters and what follows them. A share are hostile: numbers out
// of every range, huge and negative numbers, words, odd names, empty lines,
// bytes that are not text, and the end of input at any point, even inside
// an answer.
//
// Case n is the same on every platform and with every compiler: the
// generator draws from its own fixed sequence seeded with n.

#include "fuzz/FuzzCase.h"

#include <cstdint>

FuzzCase generateCase(std::uint64_t number);
