#include "pilots/ExperienceLevel.h"

#include "platform/Saturating.h"



std::int32_t levelThreshold(std::int32_t level)
{
  // At level 0 the formula is 0/0; nothing below level 1 has a threshold.
  if(level <= 0)
    return 0;

  // Evaluated in double in exactly this order: the truncation of the result
  // (4599 rather than 4600 at level 1) depends on it.
  double x = level;
  double threshold = ((x * 1250.0) * 1000000.0 * x) / (((x * 1250.0) * 1000.0 * 0.5) / 2.3);
  return saturatingCast<std::int32_t>(threshold);
}



bool applyLevelStep(std::int32_t& cexpLvl, std::int32_t cexp, std::int32_t& cexptnl)
{
  if(cexp < cexptnl || cexpLvl == std::numeric_limits<std::int32_t>::max())
    return false;
  ++cexpLvl;
  cexptnl = levelThreshold(cexpLvl);
  return true;
}
