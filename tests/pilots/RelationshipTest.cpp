/*
 * Checks the band name a Relationship gives for its affinity, across the whole 32-bit range.
 */
#include "pilots/Relationship.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(Relationship, NamesTheBandOfEachAffinity)
{
  struct Case {
    std::int32_t affinity;
    std::string band;
  };
  // Both edges of the inner bands are listed, since a wrong comparison shows there first: 78 is
  // "Allies" but 77 is "Friendly". "Ambivalent" is 0 alone.
  const Case cases[] = {
    {std::numeric_limits<std::int32_t>::max(), "Allies"},
    {500, "Allies"}, {78, "Allies"},
    {77, "Friendly"}, {52, "Friendly"},
    {51, "Warm"}, {26, "Warm"},
    {25, "Acquaintances"}, {1, "Acquaintances"},
    {0, "Ambivalent"},
    {-1, "Cool"}, {-22, "Cool"},
    {-23, "Suspicious"}, {-48, "Suspicious"},
    {-49, "Paranoid"}, {-74, "Paranoid"},
    {-77, "Enemies"}, {-1000, "Enemies"},
    {std::numeric_limits<std::int32_t>::min(), "Enemies"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.affinity);
    Relationship relationship{"Earth Alliance", c.affinity};
    EXPECT_EQ(relationship.getAffinityName(), c.band);
  }
}



// -75 and -76 fell between "Paranoid" and "Enemies" and showed as an empty
// standing on the screens; they are "Enemies".
TEST(Relationship, CountsMinus75AndMinus76AsEnemies)
{
  // The values right after the last "Paranoid" one, -74, so "Enemies" has to start at -75.
  for(std::int32_t affinity : {-75, -76}) {
    SCOPED_TRACE(affinity);
    Relationship relationship{"Juslorth Empire", affinity};
    EXPECT_EQ(relationship.getAffinityName(), "Enemies");
  }
}

}
