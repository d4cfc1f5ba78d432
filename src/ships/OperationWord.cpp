#include "ships/OperationWord.h"

#include "platform/Saturating.h"

#include <cstdint>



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
    field = saturatingCast<int>(std::int64_t{field} + value);
  else if(op == "sub")
    field = saturatingCast<int>(std::int64_t{field} - value);
  else if(op == "set")
    field = value;
  else
    return false;
  return true;
}
