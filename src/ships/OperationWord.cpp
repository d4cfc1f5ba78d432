#include "ships/OperationWord.h"

#include <cstdint>
#include <limits>

namespace {

int saturate(std::int64_t value)
{
  constexpr std::int64_t lowest = std::numeric_limits<int>::min();
  constexpr std::int64_t highest = std::numeric_limits<int>::max();
  return static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}
}



bool applyOperationWord(float& field, float value, const std::string& op)
{
  if(op == "add")
    field += value;
  else if(op == "sub")
    field -= value;
  else if(op == "set")
    field = value;
  else
    return false;
  return true;
}



bool applyOperationWord(int& field, int value, const std::string& op)
{
  // Worked in 64 bits, where neither sum nor difference of two int32 can overflow.
  if(op == "add")
    field = saturate(std::int64_t{field} + value);
  else if(op == "sub")
    field = saturate(std::int64_t{field} - value);
  else if(op == "set")
    field = value;
  else
    return false;
  return true;
}
