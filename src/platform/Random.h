#pragma once

// The game's own pseudo-random generator. Every roll of the game comes from
// here, so that a run can be replayed exactly on any platform: the same seed
// gives the same numbers everywhere. Its range is 0 to KD_RAND_MAX (15 bits),
// the range the game's arithmetic was designed around.

#include <cstdint>
#include <functional>

constexpr int KD_RAND_MAX = 32767;

// Starts the sequence again from the given seed.
void kdSrand(std::uint32_t seed);

// The next number of the sequence, 0 to KD_RAND_MAX.
int kdRand();

// The seed for this run: KD_SEED when it is set to a number, otherwise the
// current calendar time in seconds (truncated to 32 bits).
std::uint32_t startSeed();

// Tests replace the sequence with a script of draws; an empty function puts
// the generator back. Every kdRand() then returns source().
void setRandomSource(std::function<int()> source);
