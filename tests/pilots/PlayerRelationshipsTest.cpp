/*
 * Checks how a faction's standing is looked up in gPlayer.relationships, created with a random
 * roll when the name is missing, and restored from a save. The tests seed the generator, note the
 * next roll, then seed it again so that getAffinity starts from the same state.
 */
#include "pilots/Player.h"
#include "pilots/PlayerRelationships.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class Standing : public ::testing::Test {
protected:
  void SetUp() override { gPlayer = Player{}; }
  void TearDown() override { gPlayer = Player{}; }
};



TEST_F(Standing, KnownFactionGivesItsAffinityWithoutAddingOrRolling)
{
  gPlayer.addRelationship({"Earth Alliance", 80});
  gPlayer.addRelationship({"Juslorth Empire", -100});
  kdSrand(7);
  int expectedNextRoll = kdRand();
  kdSrand(7);
  EXPECT_EQ(getAffinity("Juslorth Empire"), -100);
  EXPECT_EQ(gPlayer.relationships.size(), 2u);
  // If the lookup had drawn a number, this would be the second roll after the seed and not the
  // first.
  EXPECT_EQ(kdRand(), expectedNextRoll) << "no roll was used";
}



TEST_F(Standing, NewFactionGetsOneEntryWithARollFromMinus20To20)
{
  for(std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    gPlayer = Player{};
    kdSrand(seed);
    int roll = kdRand();
    kdSrand(seed);
    int affinity = getAffinity("Prokl Unity");
    // The remainder runs from 0 to 40, so the result runs from -20 to 20; a roll of 45 would give
    // 4 - 20 = -16.
    EXPECT_EQ(affinity, roll % 41 - 20);
    EXPECT_GE(affinity, -20);
    EXPECT_LE(affinity, 20);
    EXPECT_EQ(getAffinity("Prokl Unity"), affinity) << "the second call finds the entry";
    ASSERT_EQ(gPlayer.relationships.size(), 1u);
    EXPECT_EQ(gPlayer.relationships[0].getRecordName(), "Prokl Unity");
  }
}



TEST_F(Standing, MatchesTheFactionNameExactly)
{
  gPlayer.addRelationship({"Earth Alliance", 80});
  // Called for its side effect: the lower-case name is not found, so a second entry is added.
  getAffinity("earth alliance");
  EXPECT_EQ(gPlayer.relationships.size(), 2u);
}



TEST_F(Standing, RestoresASavedRelationshipAtTheEnd)
{
  gPlayer.addRelationship({"Earth Alliance", 80});
  restoreRelationship({"Adent Council", -75});
  ASSERT_EQ(gPlayer.relationships.size(), 2u);
  EXPECT_EQ(gPlayer.relationships[1].getAffinityName(), "Enemies");
}

}
