#include "platform/Random.h"

#include "platform/Settings.h"

#include <ctime>
#include <utility>

namespace {
// The classic portable linear congruential generator; its state is the only
// thing a replay needs.
std::uint32_t state = 1;
// A test's script of draws, used instead of the sequence while set.
std::function<int()> scriptedSource;
}



void kdSrand(std::uint32_t seed)
{
  state = seed;
}



int kdRand()
{
  if(scriptedSource)
    return scriptedSource();
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state / 65536u) % 32768u);
}



void setRandomSource(std::function<int()> source)
{
  scriptedSource = std::move(source);
}



std::uint32_t startSeed()
{
  if(auto seed = settings::seed())
    return *seed;
  return static_cast<std::uint32_t>(std::time(nullptr));
}
