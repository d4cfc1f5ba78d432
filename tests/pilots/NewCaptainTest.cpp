/*
 * Tests the creation of a new captain from typed answers: a name, then a ship, a laser, a missile
 * and a bomb, in that order. Each pick screen returns the number typed, or its first option when
 * the answer is not on its list. createNewPlayer runs the screens in turn and then builds the
 * ship, weapons, resources, first mission and standings into gPlayer from the database rows.
 * Console text is compared exactly, so changed wording or spacing on a screen fails here.
 */
#include "pilots/NewCaptain.h"

#include "pilots/PilotReference.h"
#include "pilots/Player.h"
#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// This is message 5 of the fixture's Msg_Data, so the two texts have to be changed together.
const std::string invalid = "That is not one of the choices.\n";

// The heading is a message row of the fixture, but the fixture has ships 1 and 2 only. The five
// names therefore do not come from its Ship_Data, and a pick of 3 to 5 has no row to build a ship
// from.
const std::string shipScreen =
  "Choose your ship:\n1) Arcon\n2) Osprey\n3) Rifter\n4) Incurses\n5) Morgul\n>";
// The laser screen ends in "> " with a blank, the other three in ">" alone. The exact comparisons
// depend on that difference.
const std::string laserScreen =
  "Choose your laser:\n1) Low-Tech Phaser Array\n2) Ion-Particle Blaster\n"
  "3) 50mm Suspended Coil Laser Cannon\n4) 50mm Omega Cannon Prototype\n"
  "5) 50mm High-Output Ion Blaster\n6) Lightron Blaster\n> ";
// The numbers shown are the weapon IDs themselves, so the answer is used as typed, and the list
// starts at 31 and not at 1.
const std::string missileScreen =
  "Choose your missile:\n31) Calamity Lite Standard\n32) Ravager Lite\n33) Cruise Missile\n"
  "34) Warhawk Advanced Lite\n35) Bloodhawk Lite\n36) Serpent Lite\n>";
const std::string bombScreen =
  "Choose your bomb:\n102) Destructor\n103) Neopryte\n104) Lite Gettysburg\n105) Nako Advanced\n>";

class NewCaptain : public ::testing::Test {
protected:
  void SetUp() override
  {
    gPlayer = Player{};
    makePilotReference();
  }
  void TearDown() override { gPlayer = Player{}; }

  TempDir folder;
};



TEST_F(NewCaptain, PickScreensReturnTheIdPickedOrTheirDefault)
{
  struct Case {
    // A pointer to the screen under test lets one table drive all four, since they share one
    // signature.
    int (*screen)(Menu&);
    std::string answer;
    int expected;
    bool isInvalid;
    const char* why;
  };
  // An answer off the list gives the first option of that screen: 1 for ships and lasers, 31 for
  // missiles, 102 for bombs. A number that is valid on another screen gets no special treatment,
  // so 1 at the missile screen gives 31.
  const Case cases[] = {
    {pickStartingShipClass, "5", 5, false, "the last ship"},
    {pickStartingShipClass, "1", 1, false, "the first ship"},
    {pickStartingShipClass, "7", 1, true, "past the last ship"},
    {pickStartingShipClass, "0", 1, true, "below the first ship"},
    {pickStartingShipClass, "Smith", 1, true, "not a number"},
    {pickStartingLaser, "6", 6, false, "the last laser"},
    {pickStartingLaser, "7", 1, true, "past the last laser"},
    {pickStartingMissile, "36", 36, false, "the last missile"},
    {pickStartingMissile, "30", 31, true, "just below the missiles"},
    {pickStartingMissile, "1", 31, true, "a laser's number"},
    {pickStartingBomb, "105", 105, false, "the last bomb"},
    {pickStartingBomb, "106", 102, true, "past the last bomb"},
    {pickStartingBomb, "0", 102, true, "0 at the bomb pick"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ConsoleCapture console(c.answer + "\n");
    Menu menu;
    EXPECT_EQ(c.screen(menu), c.expected);
    bool printedInvalid = console.output().find(invalid) != std::string::npos;
    EXPECT_EQ(printedInvalid, c.isInvalid);
  }
}



TEST_F(NewCaptain, ShowsTheNamePromptAndTheFourScreens)
{
  // One line for each question: the name, ship 2, laser 2, missile 32, bomb 103. Ship and weapons
  // all have rows in the fixture, which the check for an empty log relies on.
  ConsoleCapture console("Ann\n2\n2\n32\n103\n");
  createNewPlayer(gPlayer);
  EXPECT_EQ(console.output(),
    "Please enter your name: \n> \n\n"
    + shipScreen + "\n"
    + laserScreen + "\n"
    + missileScreen + "\n"
    + bombScreen + "\n");
  EXPECT_EQ(folder.read("KD_Log.txt"), "") << "every row the new captain needs was found";
}



TEST_F(NewCaptain, BuildsThePickedShipWithThePickedWeapons)
{
  ConsoleCapture console("Ann\n2\n2\n32\n103\n");
  createNewPlayer(gPlayer);
  EXPECT_EQ(gPlayer.getName(), "Ann");
  EXPECT_EQ(gPlayer.getSID(), 2);
  // The captain and the ship each have a name in the same object: getName gives Ann, and the
  // qualified call reaches the ship's own.
  EXPECT_EQ(gPlayer.Ship::getName(), "Osprey");
  // Osprey has two laser banks but only one laser is picked, so the first bank is armed and the
  // second stays empty. ULB is accordingly 1, not 2.
  ASSERT_EQ(gPlayer.laserBanks.size(), 2u);
  EXPECT_EQ(gPlayer.laserBanks[0].weapon.getName(), "Ion-Particle Blaster");
  EXPECT_FALSE(gPlayer.laserBanks[1].weapon.isArmed());
  ASSERT_EQ(gPlayer.missileTurrets.size(), 1u);
  EXPECT_EQ(gPlayer.missileTurrets[0].weapon.getName(), "Ravager Lite");
  // Osprey has no bomb hold: the bomb picked is simply not fitted.
  EXPECT_TRUE(gPlayer.bombHolds.empty());
  EXPECT_EQ(gPlayer.ULB, 1);
  EXPECT_EQ(gPlayer.UMT, 1);
  EXPECT_EQ(gPlayer.UBH, 0);
}



TEST_F(NewCaptain, StartsWithTheCaptainsResourcesLevelMissionAndStanding)
{
  ConsoleCapture console("Ann\n1\n1\n31\n102\n");
  createNewPlayer(gPlayer);

  struct Case {
    const char* name;
    int value;
    int expected;
  };
  // The rows copy the values out of gPlayer, so the table has to be built after createNewPlayer.
  // 4599 is the threshold levelThreshold gives for level 1.
  const Case resources[] = {
    {"Xarn", gPlayer.Xarn, 200}, {"Rubies", gPlayer.Rubies, 120},
    {"Diamonds", gPlayer.Diamonds, 100}, {"Draconic", gPlayer.Draconic, 200},
    {"Lithium", gPlayer.Lithium, 160}, {"Uranium", gPlayer.Uranium, 40},
    {"Plutonium", gPlayer.Plutonium, 25}, {"Nuclear_Waste", gPlayer.Nuclear_Waste, 10},
    {"Platinum", gPlayer.Platinum, 0}, {"CEXPLvl", gPlayer.CEXPLvl, 1},
    {"CEXP", gPlayer.CEXP, 0}, {"CEXPTNL", gPlayer.CEXPTNL, 4599},
  };
  for(const Case& c : resources) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
  }
  EXPECT_EQ(gPlayer.getRank(), "Private");
  EXPECT_EQ(gPlayer.affiliation, "Earth Alliance");

  ASSERT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(gPlayer.activeMissions[0].getID(), 3);
  EXPECT_EQ(gPlayer.activeMissions[0].getName(), "Ore Run");
  EXPECT_EQ(gPlayer.activeMissions[0].getStateText(), "In Progress");
  EXPECT_TRUE(gPlayer.completedMissions.empty());

  // The size is asserted before the entries are indexed, so a missing standing ends the test here
  // and does not read past the list. The affinity names follow the numbers: 80 is Allies, while
  // -85 and -100 are both Enemies.
  ASSERT_EQ(gPlayer.relationships.size(), 3u);
  EXPECT_EQ(gPlayer.relationships[0].getRecordName(), "Earth Alliance");
  EXPECT_EQ(gPlayer.relationships[0].getAffinity(), 80);
  EXPECT_EQ(gPlayer.relationships[0].getAffinityName(), "Allies");
  EXPECT_EQ(gPlayer.relationships[1].getRecordName(), "Juslorth Empire");
  EXPECT_EQ(gPlayer.relationships[1].getAffinity(), -100);
  EXPECT_EQ(gPlayer.relationships[1].getAffinityName(), "Enemies");
  EXPECT_EQ(gPlayer.relationships[2].getRecordName(), "Sluikan Imperium");
  EXPECT_EQ(gPlayer.relationships[2].getAffinity(), -85);
  EXPECT_EQ(gPlayer.relationships[2].getAffinityName(), "Enemies");
}



TEST_F(NewCaptain, AnswersOffTheListTakeTheFirstOption)
{
  // 7 and 0 become ship 1 and laser 1, 40 becomes missile 31, and 0 becomes bomb 102. A refused
  // answer is not asked for again, so five lines are still enough. Ship 1 has one mount of each
  // kind, which lets every default be seen on the ship.
  ConsoleCapture console("Ann\n7\n0\n40\n0\n");
  createNewPlayer(gPlayer);
  EXPECT_EQ(gPlayer.getSID(), 1);
  ASSERT_EQ(gPlayer.laserBanks.size(), 1u);
  EXPECT_EQ(gPlayer.laserBanks[0].weapon.getWeaponId(), 1);
  ASSERT_EQ(gPlayer.missileTurrets.size(), 1u);
  EXPECT_EQ(gPlayer.missileTurrets[0].weapon.getWeaponId(), 31);
  ASSERT_EQ(gPlayer.bombHolds.size(), 1u);
  EXPECT_EQ(gPlayer.bombHolds[0].weapon.getWeaponId(), 102);
  EXPECT_EQ(console.output(),
    "Please enter your name: \n> \n\n"
    + shipScreen + "\n" + invalid
    + laserScreen + "\n" + invalid
    + missileScreen + "\n" + invalid
    + bombScreen + "\n" + invalid);
}



// The name used to be read as one word, leaving the second word to be read
// as the ship pick; that failed read broke every later answer. The whole line
// is now taken and its first word kept as the name.
TEST_F(NewCaptain, TwoWordNameKeepsTheFirstWordAndLeavesThePicksIntact)
{
  ConsoleCapture console("Ann Lee\n2\n2\n32\n103\nleft over\n");
  createNewPlayer(gPlayer);
  EXPECT_EQ(gPlayer.getName(), "Ann");
  EXPECT_EQ(gPlayer.getSID(), 2);
  EXPECT_EQ(gPlayer.missileTurrets[0].weapon.getWeaponId(), 32);
  EXPECT_EQ(console.output().find(invalid), std::string::npos);
  // The last pick takes only its number and leaves the line end unread, so the remaining input
  // starts with a line break. The extra line proves nothing beyond the five answers was consumed.
  EXPECT_EQ(console.remainingInput(), "\nleft over\n");
}



TEST_F(NewCaptain, MissingFirstMissionRowAddsNoMission)
{
  // The row must go after SetUp has made the database and before createNewPlayer reads it. The
  // standings and the threshold are checked afterwards to show that a missing mission does not cut
  // the rest of the creation short.
  execSql("kdDatabase.sqlite", "DELETE FROM Mission_Data WHERE ID = 3;");
  ConsoleCapture console("Ann\n1\n1\n31\n102\n");
  createNewPlayer(gPlayer);
  EXPECT_TRUE(gPlayer.activeMissions.empty());
  EXPECT_EQ(gPlayer.relationships.size(), 3u);
  EXPECT_EQ(gPlayer.CEXPTNL, 4599);
}

}
