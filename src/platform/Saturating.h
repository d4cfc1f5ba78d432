#pragma once

// The one way the game turns a computed number into a whole-number field.
// A float or double is cut toward zero; a value past the range of the field
// stops at its limit and a NaN becomes 0, where a plain cast would be
// undefined. A wider whole number is clamped the same way, so a sum worked in
// 64 bits can be put back into a 32-bit counter.

#include <concepts>
#include <limits>
#include <utility>

template <std::integral Int, class From>
  requires std::floating_point<From> || std::integral<From>
constexpr Int saturatingCast(From value)
{
  constexpr Int lowest = std::numeric_limits<Int>::min();
  constexpr Int highest = std::numeric_limits<Int>::max();
  if constexpr(std::floating_point<From>) {
    // The limits are compared in long double, wide enough for every field.
    const long double wide = value;
    if(wide != wide)
      return 0;
    if(wide >= static_cast<long double>(highest) + 1.0L)
      return highest;
    if(wide <= static_cast<long double>(lowest) - 1.0L)
      return lowest;
    return static_cast<Int>(wide);
  }
  else {
    if(std::cmp_less(value, lowest))
      return lowest;
    if(std::cmp_greater(value, highest))
      return highest;
    return static_cast<Int>(value);
  }
}
