/*
 * Drives the mission offices with scripted menu answers and checks the captain and the printed
 * text afterwards. Most tests build a StationFixture for the mission rows and a fresh captain, put
 * missions into gPlayer.activeMissions with acceptMission, and let runMissionOffice read its
 * answers from a ConsoleCapture. Bounties and Alliance duties need a countBountyKill between
 * acceptance and hand-in, while a mining contract needs only its resources. gPlayer is global, so
 * successive visits within a test build on each other, and the payment tests depend on that order.
 */
#include "pilots/Player.h"
#include "stations/MissionOffices.h"

#include "pilots/PlayerMissions.h"
#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

// One visit of an office with these answers; what it printed.
std::string visitOffice(const char* answers, Office office)
{
  ConsoleCapture console(answers);
  Menu menu;
  runMissionOffice(menu, office);
  return console.output();
}

TEST(MissionOffices, EachOfficeOffersItsOwnTypesFromTheCaptainsLevelUp)
{
  struct Case {
    Office office;
    const char* type;
    int required;
    int level;
    bool bOffered;
  };
  // The level test is inclusive: level 2 meets a requirement of 2 but not of 3. The refused types
  // are tried at level 9 against a requirement of 1, so only the type can be the reason. Types
  // compare by exact case, which is why "ea" fails where "EA" passes.
  const Case cases[] = {
    {Office::BOUNTY, "Bounty", 2, 2, true}, {Office::BOUNTY, "Bounty", 3, 2, false},
    {Office::BOUNTY, "Main", 1, 9, false}, {Office::BOUNTY, "EA", 1, 9, false},
    {Office::EARTH_ALLIANCE, "Main", 1, 1, true}, {Office::EARTH_ALLIANCE, "EA", 1, 1, true},
    {Office::EARTH_ALLIANCE, "Bounty", 1, 9, false}, {Office::EARTH_ALLIANCE, "ea", 1, 9, false},
    {Office::EARTH_ALLIANCE, "Mining", 1, 9, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.required) + "/" + std::to_string(c.level));
    EXPECT_EQ(officeOffers(c.office, c.type, c.required, c.level), c.bOffered);
  }
}



TEST(MissionOffices, OnlyAListedMissionCanBeTaken)
{
  struct Case {
    Office office;
    // First the office menu (1 lists the missions, 3 leaves), then a position in the list, then y
    // or n. A position is not a mission ID: at the Alliance office the list holds missions 3 and
    // 4, so "2" takes mission 4.
    const char* answers;
    int taken;  // 0 for none
    const char* why;
  };
  // At level 1 the bounty office lists mission 1 only, the Earth Alliance office 3 and 4.
  const Case cases[] = {
    {Office::BOUNTY, "1\n1\ny\n", 1, "the only bounty"},
    {Office::BOUNTY, "1\n2\n", 0, "mission 2 needs level 3 and is not listed"},
    {Office::BOUNTY, "1\n3\n", 0, "an Earth Alliance mission's number"},
    {Office::BOUNTY, "1\n-1\n", 0, "a negative number"},
    {Office::BOUNTY, "1\n0\n", 0, "cancel"},
    {Office::EARTH_ALLIANCE, "1\n2\ny\n", 4, "the second entry"},
    {Office::EARTH_ALLIANCE, "1\n1\nn\n", 0, "declined"},
    {Office::EARTH_ALLIANCE, "3\n", 0, "leave"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new fixture for each case resets gPlayer; otherwise a mission taken in one case would
    // still be active in the next and spoil the counts.
    StationFixture fixture;
    ConsoleCapture console(c.answers);
    Menu menu;
    runMissionOffice(menu, c.office);
    if(c.taken == 0) {
      EXPECT_TRUE(gPlayer.activeMissions.empty());
    }
    else {
      // This has to be an ASSERT, because the next line indexes the first element and would read
      // past an empty list.
      ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
      EXPECT_EQ(gPlayer.activeMissions[0].ID, c.taken);
    }
    // Checked for every case, so mission 2 stays hidden from a level 1 captain at both offices and
    // on the refused paths too.
    EXPECT_EQ(console.output().find("Hunt Three"), std::string::npos);
  }
}



TEST(MissionOffices, AMiningContractPaysForWhatItAsksAndIsCompleted)
{
  StationFixture fixture;
  // Accepted first so that the mining contract becomes entry 2 of the evaluation list, which is
  // the position the script picks.
  ASSERT_TRUE(acceptMission(3));
  ASSERT_TRUE(acceptMission(5));  // 10 Rubies, 5 Lithium
  gPlayer.Rubies = 10;
  gPlayer.Lithium = 7;
  gPlayer.Xarn = 0;
  // The dice must be in place before the office runs, since the multiplier is rolled during the
  // hand-in. The pay is the amount asked times the multiplier: (10 + 5) * 3 = 45 Xarn.
  ScriptedRandom dice{2};  // a multiplier of 3
  ConsoleCapture console("2\n2\n");
  Menu menu;
  // The bounty office settles the contract although it is neither a bounty nor an Alliance
  // mission; what an office offers does not limit what it evaluates.
  runMissionOffice(menu, Office::BOUNTY);
  EXPECT_NE(console.output().find("msg 2013"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 45);
  EXPECT_EQ(gPlayer.Rubies, 0);
  // Only the amount asked is taken, 7 - 5 = 2, and the surplus stays with the captain.
  EXPECT_EQ(gPlayer.Lithium, 2);
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  ASSERT_EQ(gPlayer.completedMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions[0].ID, 5);
}



TEST(MissionOffices, AMiningContractShortOfAnyResourceChangesNothing)
{
  StationFixture fixture;
  ASSERT_TRUE(acceptMission(5));
  // One Ruby short of the 10 asked. Lithium stays at the fixture's 10000, so this single shortage
  // must stop the hand-in before anything is deducted.
  gPlayer.Rubies = 9;
  ConsoleCapture console("2\n1\n");
  Menu menu;
  runMissionOffice(menu, Office::EARTH_ALLIANCE);
  EXPECT_NE(console.output().find("msg 2014"), std::string::npos);
  EXPECT_EQ(gPlayer.Rubies, 9);
  EXPECT_EQ(gPlayer.activeMissions.size(), 1u);
}



TEST(MissionOffices, ABountyCountsOnlyWhileHuntedAndIsPaidOnceThenCompleted)
{
  StationFixture fixture;
  // Kills made before a bounty is accepted must not be saved up for later, so the count has to
  // stay at 0 here and again with only a Main mission held.
  countBountyKill(gPlayer);
  EXPECT_EQ(gPlayer.bountyCount, 0) << "no bounty mission held";
  ASSERT_TRUE(acceptMission(3));
  countBountyKill(gPlayer);
  EXPECT_EQ(gPlayer.bountyCount, 0) << "a Main mission is no bounty";
  ASSERT_TRUE(acceptMission(1));
  {
    // Position 2 is the bounty, since mission 3 was accepted before it. Without a kill the office
    // answers with message 2016 and leaves both missions active.
    ConsoleCapture console("2\n2\n");
    Menu menu;
    runMissionOffice(menu, Office::BOUNTY);
    EXPECT_NE(console.output().find("msg 2016"), std::string::npos);
  }
  EXPECT_EQ(gPlayer.activeMissions.size(), 2u);
  countBountyKill(gPlayer);
  EXPECT_EQ(gPlayer.bountyCount, 1);
  // Emptied after the refused attempt, so that the 600 checked below can only be the bounty's own
  // reward.
  gPlayer.Xarn = 0;
  {
    ConsoleCapture console("2\n2\n");
    Menu menu;
    runMissionOffice(menu, Office::BOUNTY);
    EXPECT_NE(console.output().find("msg 2015"), std::string::npos);
  }
  EXPECT_EQ(gPlayer.Xarn, 600);
  EXPECT_EQ(gPlayer.bountyCount, 0);
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions.size(), 1u);
  // The paid bounty has left the active list, so position 2 no longer exists and repeating the
  // same answers must leave the Xarn at 600.
  ConsoleCapture console("2\n2\n");
  Menu menu;
  runMissionOffice(menu, Office::BOUNTY);
  EXPECT_EQ(gPlayer.Xarn, 600) << "no second payment";
}



TEST(MissionOffices, OneKillCarriesOutOneBountyAndTheMarkOutlivesTheCount)
{
  StationFixture fixture;
  ASSERT_TRUE(acceptMission(1));
  ASSERT_TRUE(acceptMission(2));
  // With two bounties held, a kill marks the first one not yet carried out and stops there; the
  // second would need a kill of its own.
  countBountyKill(gPlayer);
  EXPECT_EQ(gPlayer.activeMissions[0].Mission_State, 1);
  EXPECT_EQ(gPlayer.activeMissions[1].Mission_State, 0) << "one kill, one bounty";
  // Payment must depend on the mission's own Mission_State and not on this counter, so clearing it
  // may not cost the captain the earned reward.
  gPlayer.bountyCount = 0;  // as after loading a saved game
  gPlayer.Xarn = 0;
  // The unmarked bounty is tried first, while it is still entry 2; paying entry 1 first would move
  // it up the list.
  EXPECT_NE(visitOffice("2\n2\n", Office::BOUNTY).find("msg 2016"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 0);
  EXPECT_NE(visitOffice("2\n1\n", Office::BOUNTY).find("msg 2015"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 600);
  // Paying with the count already at 0 must not push it down to -1.
  EXPECT_EQ(gPlayer.bountyCount, 0);
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].ID, 2);
}



TEST(MissionOffices, AnAllianceDutyIsPaidOnceAKillCarriedItOut)
{
  // The standard rows hold no Alliance mission with a reward, so this one is added with three
  // different amounts, which would expose rewards credited to the wrong field.
  StationFixture fixture(
    "INSERT INTO Mission_Data(ID, Name, Description, CBE_Lvl_Req, Ship_Class_Req, Duration, Difficulty, Bounty,"
    " Xarn_Reward, Lithium_Reward, CEXP_Reward, Type) VALUES"
    " (6, 'Picket', 'A patrol', 1, 'Any', 5, 'Easy', 0, 800, 50, 400, 'EA');");
  ASSERT_TRUE(acceptMission(6));
  ASSERT_TRUE(acceptMission(3));
  gPlayer.Xarn = 0;
  gPlayer.Lithium = 0;
  gPlayer.CEXP = 0;
  EXPECT_NE(visitOffice("2\n1\n", Office::EARTH_ALLIANCE).find("no report of this mission being carried out yet"),
    std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 0);
  ASSERT_EQ(gPlayer.activeMissions.size(), 2u);
  // A single kill marks both the EA and the Main mission, unlike bounties, which are marked one
  // per kill. No bounty is held, so bountyCount stays at 0.
  countBountyKill(gPlayer);
  EXPECT_EQ(gPlayer.bountyCount, 0);
  EXPECT_EQ(gPlayer.activeMissions[0].getStateText(), "Partially Completed");
  EXPECT_EQ(gPlayer.activeMissions[1].Mission_State, 1) << "every duty held is carried out";
  EXPECT_NE(visitOffice("2\n1\n", Office::EARTH_ALLIANCE).find("Mission accomplished."), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 800);
  EXPECT_EQ(gPlayer.Lithium, 50);
  EXPECT_EQ(gPlayer.CEXP, 400);
  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].ID, 3);
  ASSERT_EQ(gPlayer.completedMissions.size(), 1u);
  EXPECT_EQ(gPlayer.completedMissions[0].ID, 6);
}



TEST(MissionOffices, TheEvaluationListTakesOnlyThePositionsItShows)
{
  // The list has two entries, so these are cancel, one past the end, a negative number and text
  // that is no number. All four give 0, meaning no mission was picked.
  const char* answers[] = {"0\n", "3\n", "-1\n", "two\n"};
  for(const char* answer : answers) {
    SCOPED_TRACE(answer);
    StationFixture fixture;
    // Mission 5 is accepted before mission 1, so the expected text also shows that the list
    // follows the order of acceptance and not the IDs.
    ASSERT_TRUE(acceptMission(5));
    ASSERT_TRUE(acceptMission(1));
    ConsoleCapture console(answer);
    Menu menu;
    EXPECT_EQ(pickMissionToEvaluate(menu), 0);
    EXPECT_NE(console.output().find("0) Cancel\n1) Supply Run\n2) Hunt One\n>"), std::string::npos);
  }
  // The loop's fixtures are gone by now, so this captain holds no missions. The console has no
  // answers because the screen must end with its message before asking for one.
  StationFixture fixture;
  ConsoleCapture console;
  Menu menu;
  evaluateMission(menu);
  EXPECT_NE(console.output().find("You have not undertaken any missions yet."), std::string::npos);
}

}
