#pragma once

// The game prints every float with two fixed decimals (set once at start);
// screen tests set the same format on standard output while this lives.

#include <iomanip>
#include <iostream>

class GameNumberFormat {
public:
  GameNumberFormat() : flags(std::cout.flags()), precision(std::cout.precision())
  {
    std::cout << std::fixed << std::setprecision(2);
  }
  ~GameNumberFormat()
  {
    std::cout.flags(flags);
    std::cout.precision(precision);
  }
  GameNumberFormat(const GameNumberFormat&) = delete;
  GameNumberFormat& operator=(const GameNumberFormat&) = delete;

private:
  std::ios::fmtflags flags;
  std::streamsize precision;
};
