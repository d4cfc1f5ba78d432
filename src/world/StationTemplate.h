#pragma once

// The identity a new station takes when it is created.

#include <string>

struct StationTemplate {
  int id = 0;
  std::string name;
  int tLevel = 0;
  int sLevel = 0;
  float costMultiplier = 0;
  std::string disposition;
  std::string affiliation;
};
