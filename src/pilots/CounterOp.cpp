#include "pilots/CounterOp.h"

#include <algorithm>
#include <limits>



void applyCounterOp(std::int32_t& counter, int amount, const std::string& op)
{
  // Worked out in 64 bits, where neither sum can overflow, then held to the
  // 32-bit range the counters are saved in.
  std::int64_t result = counter;
  if(op == "add")
    result += amount;
  else if(op == "sub")
    result -= amount;
  else if(op == "set")
    result = amount;
  else
    return;

  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  counter = static_cast<std::int32_t>(std::clamp(result, lowest, highest));
}
