#pragma once

// The captain's experience levels: the CEXP total at which each level ends,
// and the step that raises the level when that total is reached.

#include <cstdint>

// The CEXP total at which the next level begins once `level` is reached
// (4599 at level 1, 9199 at level 2, ...). 0 for a level of 0 or below,
// where the formula has no value; the largest int32 when it would not fit.
std::int32_t levelThreshold(std::int32_t level);

// One level step: when cexp has reached cexptnl, raises cexpLvl by one and
// sets cexptnl to the new level's threshold. Never lowers the level and never
// steps more than once per call. Returns whether it stepped.
bool applyLevelStep(std::int32_t& cexpLvl, std::int32_t cexp, std::int32_t& cexptnl);
