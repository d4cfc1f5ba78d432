/*
 * Tests a mission's life: read from its database row, accepted at the desk, completed, or put back
 * from a save. loadFromRef fills a Mission from Mission_Data, acceptMission adds one to the active
 * list of the global gPlayer, and completeMission moves one from there to the completed list.
 * Because gPlayer is shared by all of these, the fixture resets it before and after each test. The
 * extra rows above the fixture class supply the reward codes and the repeated names that the tests
 * need.
 */
#include "pilots/Mission.h"

#include "pilots/PilotReference.h"
#include "pilots/Player.h"
#include "pilots/PlayerMissions.h"
#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Missions for the reward codes and the mission desk, beside the fixture's
// first mission (3, "Ore Run").
const char missionRows[] = R"sql(
INSERT INTO Mission_Data (ID, Name, Description, CBE_Lvl_Req, Ship_Class_Req, Duration,
  Difficulty, Item_Reward, Type) VALUES
  (10, 'Ship Reward', '', 1, 'Frigate', 1, 'Easy', 'S2', 'Main'),
  (11, 'Weapon Reward', '', 1, 'Frigate', 1, 'Easy', 'W31', 'Main'),
  (12, 'Empty Code', '', 1, 'Frigate', 1, 'Easy', '', 'Main'),
  (13, 'Lone S', '', 1, 'Frigate', 1, 'Easy', 'S', 'Main'),
  (14, 'Lone Letter', '', 1, 'Frigate', 1, 'Easy', 'X', 'Main'),
  (15, 'Named Item', '', 1, 'Frigate', 1, 'Easy', 'IStar Chart', 'Main'),
  (16, 'Missing Ship', '', 1, 'Frigate', 1, 'Easy', 'S99', 'Main'),
  (17, 'Bad Weapon Number', '', 1, 'Frigate', 1, 'Easy', 'Wabc', 'Main'),
  (18, 'Double Zero', '', 1, 'Frigate', 1, 'Easy', '00', 'Main'),
  (20, 'Escort', '', 1, 'Frigate', 1, 'Easy', '0', 'Transport'),
  (21, 'Survey', '', 1, 'Frigate', 1, 'Easy', '0', 'Survey'),
  (22, 'Bounty Hunt', '', 1, 'Frigate', 1, 'Easy', '0', 'Bounty'),
  (23, 'Escort', 'Same name as 20.', 1, 'Frigate', 1, 'Easy', '0', 'Transport');
)sql";

class MissionDesk : public ::testing::Test {
protected:
  // The database is made anew for each test, with the extra missions added to the shared pilot
  // rows, so every test starts from the same rows and an empty mission list.
  void SetUp() override
  {
    gPlayer = Player{};
    makePilotReference(missionRows);
  }
  void TearDown() override { gPlayer = Player{}; }

  // As a member it is constructed before SetUp and destroyed after TearDown, so it is in place
  // when SetUp makes kdDatabase.sqlite under a relative name and stays for the whole test.
  TempDir folder;
};



// The state is set directly on a Mission, so this test needs neither the database nor the fixture.
// Numbers outside 0 to 4 give an empty text and no error.
TEST(MissionState, NamesEachState)
{
  struct Case {
    int state;
    std::string text;
  };
  const Case cases[] = {
    {0, "In Progress"}, {1, "Partially Completed"}, {2, "Completed"},
    {3, "Closed"}, {4, "Failed"}, {5, ""}, {7, ""}, {-1, ""},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Mission mission;
    mission.Mission_State = c.state;
    EXPECT_EQ(mission.getStateText(), c.text);
  }
}



TEST_F(MissionDesk, LoadsEveryFieldOfTheRow)
{
  Mission mission;
  // A state other than 0 is set first, so that the check for 0 at the end proves loadFromRef
  // resets it; on a fresh Mission that check could pass by default.
  mission.Mission_State = 4;
  ASSERT_TRUE(mission.loadFromRef(3));
  EXPECT_EQ(mission.getID(), 3);
  EXPECT_EQ(mission.getName(), "Ore Run");
  EXPECT_EQ(mission.getDescription(), "Bring back some ore.");
  EXPECT_EQ(mission.getType(), "Mining");
  EXPECT_EQ(mission.getCBELvlReq(), 1);
  EXPECT_EQ(mission.getShipClassReq(), "Frigate");
  // The row holds Null here, and the getter is expected to give readable text in its place. The
  // same holds for the sector and the target's ship class.
  EXPECT_EQ(mission.getItemReq(), "No Information");
  EXPECT_EQ(mission.getDuration(), 5);
  EXPECT_EQ(mission.getDifficulty(), "Easy");
  EXPECT_EQ(mission.getLocaleSector(), "No Information");
  EXPECT_EQ(mission.getLocaleSystem(), "Sol");
  EXPECT_EQ(mission.getTargetName(), "null") << "only Null, capitalised, means no information";
  EXPECT_EQ(mission.getTargetShipClass(), "No Information");
  EXPECT_EQ(mission.getBounty(), 7);
  EXPECT_EQ(mission.getXarnReward(), 100);
  // The eight resource rewards are 1 to 8 in the row, all different, so two columns read in the
  // wrong order would show as a wrong number.
  EXPECT_EQ(mission.getRubyReward(), 1);
  EXPECT_EQ(mission.getDiamondReward(), 2);
  EXPECT_EQ(mission.getDraconicReward(), 3);
  EXPECT_EQ(mission.getLithiumReward(), 4);
  EXPECT_EQ(mission.getPlatinumReward(), 5);
  EXPECT_EQ(mission.getUraniumReward(), 6);
  EXPECT_EQ(mission.getPlutoniumReward(), 7);
  EXPECT_EQ(mission.getNuclearWasteReward(), 8);
  EXPECT_EQ(mission.getCEXPReward(), 900);
  EXPECT_EQ(mission.getItemReward(), "No Reward");
  EXPECT_EQ(mission.getMissionState(), 0);
  EXPECT_EQ(mission.getStateText(), "In Progress");
}



// An empty or broken reward code used to end the game while the mission was
// read; every code that names nothing now reads "No Reward".
TEST_F(MissionDesk, DescribesTheItemRewardOfEveryCode)
{
  struct Case {
    int id;
    std::string reward;
    const char* why;
  };
  // The first character picks the lookup and the rest is its key: S2 finds ship 2, Osprey, and W31
  // finds weapon 31. Only the exact code 0 means no reward, so 00 falls to the rule for other
  // characters, which drops the first and leaves 0.
  const Case cases[] = {
    {3, "No Reward", "0 is no reward"},
    {10, "Osprey", "S and a ship number give the ship's name"},
    {11, "Calamity Lite Standard", "W and a weapon number give the weapon's name"},
    {15, "Star Chart", "any other letter gives the text after it"},
    {18, "0", "00 is not 0: the text after its first character"},
    {12, "No Reward", "an empty code"},
    {13, "No Reward", "S without a number"},
    {14, "No Reward", "a lone letter names nothing"},
    {16, "No Reward", "a ship number without a row"},
    {17, "No Reward", "W followed by no number"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ConsoleCapture console;
    Mission mission;
    // The load must succeed even for a broken code: a bad reward changes only the reward text and
    // does not make the mission unreadable.
    ASSERT_TRUE(mission.loadFromRef(c.id));
    EXPECT_EQ(mission.getItemReward(), c.reward);
  }
}



TEST_F(MissionDesk, ReportsAMissionNumberWithoutARow)
{
  ConsoleCapture console;
  Mission mission;
  // A failed load leaves the texts empty. The item reward is then empty too and not "No Reward",
  // which belongs to a row that was found.
  EXPECT_FALSE(mission.loadFromRef(404));
  EXPECT_EQ(mission.getName(), "");
  EXPECT_EQ(mission.getItemReward(), "");
}



TEST_F(MissionDesk, AcceptsAMissionInProgress)
{
  ConsoleCapture console;
  EXPECT_TRUE(acceptMission(20));
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].getName(), "Escort");
  EXPECT_EQ(gPlayer.activeMissions[0].getType(), "Transport");
  EXPECT_EQ(gPlayer.activeMissions[0].getStateText(), "In Progress");
  EXPECT_EQ(console.output(), "");
}



TEST_F(MissionDesk, RefusesAMissionWhoseNameIsAlreadyActive)
{
  ConsoleCapture console;
  // Missions are told apart by name, not by number: 23 is a different row from 20, but both are
  // called Escort. The refusal leaves the first one in place, as the ID check below shows.
  ASSERT_TRUE(acceptMission(20));
  EXPECT_FALSE(acceptMission(23)) << "another row with the same name";
  EXPECT_FALSE(acceptMission(20)) << "the same row again";
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].getID(), 20);
  EXPECT_EQ(console.output(),
    "You have already taken that mission.\nYou have already taken that mission.\n");
}



// A typed mission number without a row used to add a nameless mission that
// was then saved with the game; it is now refused.
TEST_F(MissionDesk, AddsNoMissionForANumberWithoutARow)
{
  struct Case {
    int id;
    const char* why;
  };
  const Case cases[] = {
    {404, "a number past the table"},
    {19, "a gap between rows"},
    {0, "0 would read the table's first row"},
    {-1, "a negative number"},
  };
  // 404 lies past the highest number inserted, and 19 falls between 18 and 20. Each must be
  // refused with a message and leave the active list empty, which also keeps the rows independent
  // although they share gPlayer.
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ConsoleCapture console;
    EXPECT_FALSE(acceptMission(c.id));
    EXPECT_TRUE(gPlayer.activeMissions.empty());
    EXPECT_NE(console.output().find("That is not one of the choices."), std::string::npos);
  }
}



TEST_F(MissionDesk, AcceptsACompletedMissionAgain)
{
  ConsoleCapture console;
  ASSERT_TRUE(acceptMission(20));
  // The argument is a position in activeMissions, not a mission number, so 0 means the mission
  // just accepted. Once it has moved to the completed list its name no longer blocks a new
  // acceptance, and the same mission can stand in both lists.
  completeMission(0);
  EXPECT_TRUE(acceptMission(20));
  EXPECT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions.size(), 1u);
}



TEST_F(MissionDesk, CompletingTheMiddleMissionKeepsTheOthersInOrder)
{
  ConsoleCapture console;
  for(int id : {20, 21, 22})
    ASSERT_TRUE(acceptMission(id));
  // Position 1 is Survey, the second one accepted. It arrives in the completed list with its state
  // changed, and Bounty Hunt moves down from position 2 to 1, so positions noted before the call
  // may no longer fit.
  completeMission(1);
  ASSERT_EQ(gPlayer.activeMissions.size(), 2u);
  EXPECT_EQ(gPlayer.activeMissions[0].getName(), "Escort");
  EXPECT_EQ(gPlayer.activeMissions[1].getName(), "Bounty Hunt");
  ASSERT_EQ(gPlayer.completedMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions[0].getName(), "Survey");
  EXPECT_EQ(gPlayer.completedMissions[0].getStateText(), "Completed");
}



TEST_F(MissionDesk, CompletingAnIndexOffTheListChangesNothing)
{
  ConsoleCapture console;
  ASSERT_TRUE(acceptMission(20));
  // With one active mission only position 0 exists. 1 equals the list's size and is the first
  // position past its end; -1 would become a huge number if it were turned into an unsigned index
  // unchecked.
  for(int index : {-1, 1, 5}) {
    SCOPED_TRACE(index);
    completeMission(index);
    EXPECT_EQ(gPlayer.activeMissions.size(), 1u);
    EXPECT_TRUE(gPlayer.completedMissions.empty());
  }
}



TEST_F(MissionDesk, RestoresSavedMissionsAsTheyWere)
{
  // The fixture inserts no mission 8, so restoring has to work from the object handed in and not
  // from a database row.
  Mission saved;
  saved.ID = 8;
  saved.Name = "Old Job";
  saved.Mission_State = 1;
  restoreActiveMission(saved);
  // The same object is changed and restored again. The first entry must still read state 1, which
  // shows the list holds its own copy, and state 7 must stay 7 and not be turned into Completed.
  saved.Mission_State = 7;
  restoreCompletedMission(saved);
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].getStateText(), "Partially Completed");
  ASSERT_EQ(gPlayer.completedMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions[0].getStateText(), "");
}

}
