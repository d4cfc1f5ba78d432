/*
 * Checks the repair docks from their calculations up to whole visits. The affinity towards the
 * station's owners selects a price per point, the damage of a layer gives the points, and
 * runRepairDocks charges the product and restores the layer. The visits run on a StationFixture
 * captain with scripted answers; StationFixture::meet fixes the affinity beforehand where exact
 * prices matter.
 */
#include "pilots/Player.h"
#include "stations/RepairDocks.h"

#include "platform/Console.h"
#include "platform/Random.h"
#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

TEST(RepairDocks, PricesFollowTheAffinityBandsAtTheirEdges)
{
  struct Case {
    int affinity;
    RepairPrices prices;
  };
  // Each price band is tried at both of its edges: 77 and up, 52 to 76, 26 to 51, 1 to 25, then 0
  // as a band of its own, -1 to -22, -23 to -48, -49 to -74, and -75 and below. The four prices
  // are Xarn, Rubies, Diamonds and Draconic.
  const Case cases[] = {
    {200, {2, 1, 1, 3}}, {77, {2, 1, 1, 3}}, {76, {4, 2, 1, 7}}, {52, {4, 2, 1, 7}}, {51, {5, 3, 3, 8}},
    {26, {5, 3, 3, 8}}, {25, {8, 5, 4, 10}}, {1, {8, 5, 4, 10}}, {0, {10, 6, 7, 11}}, {-1, {13, 9, 8, 12}},
    {-22, {13, 9, 8, 12}}, {-23, {18, 11, 10, 16}}, {-48, {18, 11, 10, 16}}, {-49, {22, 16, 14, 20}},
    {-74, {22, 16, 14, 20}}, {-75, {28, 19, 20, 35}}, {-500, {28, 19, 20, 35}},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.affinity);
    EXPECT_EQ(repairPricesFor(c.affinity), c.prices);
  }
}



TEST(RepairDocks, RepairPointsAreWhatIsMissingRoundedAndHeldToTheLayer)
{
  struct Case {
    float current;
    float maximum;
    int points;
    const char* why;
  };
  // The percentage that is left gets rounded, and the points are 100 minus that: 33.5 becomes 34,
  // so 66 points. The result is held between 0 and 100, and a maximum of 0 or less must give 0
  // instead of a division by it.
  const Case cases[] = {
    {30.0f, 100.0f, 70, "a plain loss"},
    {0.0f, 80.0f, 100, "nothing left"},
    {99.6f, 100.0f, 0, "rounds to whole"},
    {33.5f, 100.0f, 66, "half rounds up"},
    {12.5f, 80.0f, 84, "15.625 rounds to 15.63, then to 16"},
    {-40.0f, 100.0f, 100, "a hull below 0 costs no more than a full repair"},
    {120.0f, 100.0f, 0, "above the maximum needs nothing"},
    {50.0f, 0.0f, 0, "a maximum of 0 repairs nothing"},
    {0.0f, -5.0f, 0, "nor does a negative one"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(repairPoints(c.current, c.maximum), c.points);
  }
}



TEST(RepairDocks, AnArmorRepairChargesItsPointsAtTheBandPrice)
{
  StationFixture fixture;
  // Must follow the fixture, whose constructor replaces gPlayer. An affinity of 0 selects the band
  // of 10/6/7/11 used in the sums below.
  StationFixture::meet("Earth Alliance", 0);
  Station station = StationFixture::station();
  gPlayer.APoints = 30;  // of 100: 70 points at 10/6/7/11
  ConsoleCapture console("1\ny\n");
  Menu menu;
  runRepairDocks(menu, station);
  // A repair fills the layer up to its maximum; the points only set the price.
  EXPECT_FLOAT_EQ(gPlayer.APoints, 100.0f);
  EXPECT_EQ(gPlayer.Xarn, 10000 - 700);
  EXPECT_EQ(gPlayer.Rubies, 10000 - 420);
  EXPECT_EQ(gPlayer.Diamonds, 10000 - 490);
  EXPECT_EQ(gPlayer.Draconic, 10000 - 770);
  EXPECT_NE(console.output().find("Your armor is damaged by 70%."), std::string::npos);
}



TEST(RepairDocks, AShortfallShowsTheResourcesMessageAndChangesNothing)
{
  struct Case {
    const char* answers;
    int message;
  };
  // 2013 belongs to a mission's hand-in: the docks say 2014, or 2024 for both layers.
  const Case cases[] = {{"1\ny\n", 2014}, {"2\ny\n", 2014}, {"3\ny\n", 2024}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    StationFixture fixture;
    StationFixture::meet("Earth Alliance", 0);
    Station station = StationFixture::station();
    gPlayer.APoints = 30;
    gPlayer.HPoints = 10;  // of 80: 88 points
    // One Xarn below the 700 that the armor alone costs, and the hull or both layers cost more
    // still. The other resources are plentiful, so Xarn is the only shortage in each case.
    gPlayer.Xarn = 699;
    ConsoleCapture console(c.answers);
    Menu menu;
    runRepairDocks(menu, station);
    EXPECT_NE(console.output().find("msg " + std::to_string(c.message) + "\n"), std::string::npos);
    EXPECT_EQ(console.output().find("msg 2013"), std::string::npos);
    EXPECT_FLOAT_EQ(gPlayer.APoints, 30.0f);
    EXPECT_FLOAT_EQ(gPlayer.HPoints, 10.0f);
    EXPECT_EQ(gPlayer.Xarn, 699);
  }
}



TEST(RepairDocks, TheMenuOffersOnlyTheRepairsThereAreAndRefusesTheOthers)
{
  StationFixture fixture;
  gPlayer.HPoints = 40;  // armor full, hull damaged
  struct Case {
    const char* answer;
    int result;
    const char* message;
  };
  // A known repair that is not needed gives 0 and its own message, while an unknown number or text
  // gives 5 and message 5. An empty message means that none is checked.
  const Case cases[] = {{"1\n", 0, "msg 2010"}, {"3\n", 0, "msg 2012"}, {"2\n", 2, ""}, {"9\n", 5, "msg 5"},
    {"x\n", 5, "msg 5"}};
  // One fixture serves all the cases because choosing an option only reads the captain; nothing is
  // repaired here.
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ConsoleCapture console(c.answer);
    Menu menu;
    EXPECT_EQ(chooseRepairOption(menu, gPlayer), c.result);
    EXPECT_EQ(console.output().find("1) Repair Armor"), std::string::npos);
    EXPECT_NE(console.output().find("2) Repair Hull"), std::string::npos);
    EXPECT_EQ(console.output().find("3) Repair Both"), std::string::npos);
    if(*c.message) {
      EXPECT_NE(console.output().find(c.message), std::string::npos);
    }
  }
}



TEST(RepairDocks, AFirstVisitMeetsTheOwnersEvenForTheSpreadEditor)
{
  StationFixture fixture;
  Station station = StationFixture::station("Prokl Unity");
  // No relationship is set up, so the docks draw a random standing on this first visit; the fixed
  // seed makes that draw repeatable.
  kdSrand(3);
  ConsoleCapture console("4\n");
  Menu menu;
  // The script ends inside the spread editor, whose answers are its own.
  EXPECT_THROW(runRepairDocks(menu, station), console::InputClosed);
  // The relationship must be stored before the chosen option runs, since the exception leaves the
  // visit from inside the spread editor and nothing after it would execute.
  ASSERT_EQ(gPlayer.relationships.size(), 1u);
  EXPECT_EQ(gPlayer.relationships[0].name, "Prokl Unity");
}

}
