/*
 * Takes the difference on each axis, applies Pythagoras and rounds the root to hundredths of a km.
 */
#include "ships/Position.h"

#include <cmath>

namespace {
float difference(int a, int b)
{
  // Converted before subtracting, so coordinates far apart cannot overflow an int.
  return static_cast<float>(a) - static_cast<float>(b);
}
}



float distanceBetween(const Position& a, const Position& b)
{
  const float dx = difference(a.x, b.x);
  const float dy = difference(a.y, b.y);
  const float dz = difference(a.z, b.z);
  const float squares = dx * dx + dy * dy + dz * dz;
  const float d = static_cast<float>(std::sqrt(static_cast<double>(squares)));
  // For example 7.996 gives floor(800.1) / 100 = 8, which an exact test for 8 km then matches.
  return static_cast<float>(std::floor(static_cast<double>(d) * 100.0 + 0.5) / 100.0);
}
