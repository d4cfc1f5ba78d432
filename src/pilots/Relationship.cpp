#include "pilots/Relationship.h"

#include <array>

namespace {
// Each band by its lowest affinity, from the friendliest down; the last band
// takes everything below.
struct AffinityBand {
  std::int32_t lowest;
  const char* name;
};

constexpr std::array<AffinityBand, 8> bands = {{
  {78, "Allies"},
  {52, "Friendly"},
  {26, "Warm"},
  {1, "Acquaintances"},
  {0, "Ambivalent"},
  {-22, "Cool"},
  {-48, "Suspicious"},
  {-74, "Paranoid"},
}};
}



std::string Relationship::getAffinityName() const
{
  for(const AffinityBand& band : bands)
    if(affinity >= band.lowest)
      return band.name;
  // -75 and -76 lie below "Paranoid" and are as hostile as the rest.
  return "Enemies";
}
