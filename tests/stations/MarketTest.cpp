/*
 * Checks a station's market step by step: the ids a catalogue lists for a tier, the tier screen,
 * the confirming and paying of a purchase, and the buy menu as a whole. confirmPurchase compares
 * the price with the captain's means and asks; payForPurchase then takes the price and stores the
 * goods, offering extra space when the station has too little. Both work on the global gPlayer,
 * which starts with 10000 Xarn under a StationFixture, so a test that spends creates its fixture
 * first.
 */
#include "pilots/Player.h"
#include "stations/Market.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

TEST(Market, EachCatalogueListsItsIdsUpToTheTier)
{
  // Weapon ids run on from one kind to the next while ships count from 1 on their own, so id 1 is
  // a laser or a ship depending on the catalogue. A tier includes the ones below it. Bombs end at
  // 121 for both tier 5 and tier 6, because tier 6 adds none.
  struct Case {
    Catalogue catalogue;
    int tier;
    int first;
    int last;
  };
  const Case cases[] = {
    {Catalogue::LASERS, 1, 1, 5}, {Catalogue::LASERS, 7, 1, 30}, {Catalogue::MISSILES, 1, 31, 37},
    {Catalogue::MISSILES, 6, 31, 87}, {Catalogue::BOMBS, 1, 102, 105}, {Catalogue::BOMBS, 5, 102, 121},
    {Catalogue::BOMBS, 6, 102, 121}, {Catalogue::BOMBS, 7, 102, 125}, {Catalogue::SHIPS, 2, 1, 10},
    {Catalogue::SHIPS, 7, 1, 43},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.catalogue)) + " tier " + std::to_string(c.tier));
    // 0 is no valid bound, so a call that leaves either value unset fails the checks below.
    int first = 0;
    int last = 0;
    catalogueRange(c.catalogue, c.tier, first, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}



TEST(Market, AWeaponsKindFollowsItsId)
{
  // The cases sit on both sides of each border: 30 and 31, 101 and 102, 125 and 126. Ids outside 1
  // to 125 have an empty kind.
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, "laser"}, {30, "laser"}, {31, "missile"},
    {101, "missile"}, {102, "bomb"}, {125, "bomb"}, {126, ""}, {-1, ""}};
  for(const auto& [id, kind] : cases)
    EXPECT_EQ(weaponKindFromId(id), kind) << id;
}



TEST(Market, ACatalogueTakesOnlyItsListedIdsAndGoesBackOnAnythingElse)
{
  struct Case {
    const char* answer;
    int id;
    bool bMsg5;
  };
  // Tier 1 bombs are 102 to 105, so 104 is taken, 106 lies just past the end and 37 belongs to a
  // missile. 0 goes back quietly; the refused answers return 0 as well, and only message 5 tells
  // the two apart.
  const Case cases[] = {{"104\n", 104, false}, {"0\n", 0, false}, {"37\n", 0, true}, {"106\n", 0, true},
    {"-3\n", 0, true}, {"bomb\n", 0, true}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    StationFixture fixture;
    ConsoleCapture console(c.answer);
    Menu menu;
    EXPECT_EQ(pickFromCatalogue(menu, Catalogue::BOMBS, 1), c.id);
    EXPECT_NE(console.output().find("Frigate Class Bombs:\n\n102) Bomb One\n"), std::string::npos);
    EXPECT_EQ(console.output().find("msg 5") != std::string::npos, c.bMsg5);
  }
}



TEST(Market, TheBombCatalogueHasNoMothershipBlock)
{
  StationFixture fixture;
  ConsoleCapture console("0\n");
  Menu menu;
  // Tier 6 adds no bombs, so the "no weapons" text follows entry 121 directly, and the Titan
  // heading must not appear below tier 7.
  pickFromCatalogue(menu, Catalogue::BOMBS, 6);
  EXPECT_NE(console.output().find("121) \n\nNo weapons currently available for this class\n\n"), std::string::npos);
  EXPECT_EQ(console.output().find("Titan Class Bombs:"), std::string::npos);
}



TEST(Market, TheTierScreenAsksOnlyAboveTheCaptainsClass)
{
  struct Case {
    const char* shipClass;
    const char* answers;
    int tier;
    bool bAsked;
  };
  // The captain's own tier runs from 1 for a Frigate to 6 for a Mothership, and a Titan's pick of
  // 8 comes back as 7. A pick above the own tier needs a yes: a Destroyer's 3 is questioned, "n"
  // leads back to the screen, and 1 is then taken at once. Going back with 9 is questioned in the
  // same way, while 0 and 10 return 9 unasked.
  const Case cases[] = {
    {"Frigate", "1\n", 1, false},
    {"Destroyer", "2\n", 2, false},
    {"Destroyer", "3\ny\n", 3, true},
    {"Cruiser", "3\n", 3, false},
    {"Cruiser", "4\ny\n", 4, true},
    {"Battle Cruiser", "4\n", 4, false},
    {"Battleship", "5\n", 5, false},
    {"Battleship", "6\ny\n", 6, true},
    {"Mothership", "6\n", 6, false},
    {"Mothership", "7\ny\n", 7, true},
    {"Destroyer", "3\nn\n1\n", 1, true},
    {"Mothership", "9\ny\n", 9, true},
    {"Titan", "8\n", 7, false},
    {"Battle Cruiser", "5\ny\n", 5, true},
    {"Frigate", "7\ny\n", 7, true},
    {"Frigate", "10\n", 9, false},
    {"Frigate", "0\n", 9, false},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shipClass) + " " + c.answers);
    StationFixture fixture;
    Ship ship;
    ship.Class = c.shipClass;
    ConsoleCapture console(c.answers);
    Menu menu;
    EXPECT_EQ(chooseShipClassTier(menu, ship), c.tier);
    EXPECT_EQ(console.output().find("msg 2026 (Y/y)es or (N/n)o") != std::string::npos, c.bAsked);
    EXPECT_EQ(console.remainingInput(), "\n");
    EXPECT_NE(console.output().find("1) Frigate\n2) Destroyer\n3) Cruiser\n4) Battle Cruiser\n5) Battleship\n"
      "6) Mothership\n8) Titan\n9) Back to station menu\n>"), std::string::npos);
  }
}



TEST(Market, ABoughtWeaponIsChargedThenStoredAndReportedComplete)
{
  StationFixture fixture;
  Station station = StationFixture::station("Earth Alliance", 1.5f);
  Purchase purchase{1, "Weapon", "laser", {}};
  // The two answers serve the two confirmPurchase calls; the station has room, so payForPurchase
  // has nothing to ask.
  ConsoleCapture console("1\n1\n");
  Menu menu;
  ASSERT_TRUE(confirmPurchase(menu, purchase, station));
  EXPECT_NE(console.output().find("Xarn:\t\t\t225\nRubies:\t\t4\nDo you want to purchase this weapon?\n"),
    std::string::npos);
  ASSERT_TRUE(payForPurchase(menu, station, purchase));
  ASSERT_TRUE(confirmPurchase(menu, purchase, station));
  ASSERT_TRUE(payForPurchase(menu, station, purchase));
  // Each round must cost just what the confirm screen showed, which leaves 9550 Xarn and 9992
  // Rubies.
  EXPECT_EQ(gPlayer.Xarn, 10000 - 2 * 225);
  EXPECT_EQ(gPlayer.Rubies, 10000 - 2 * 4);
  ASSERT_EQ(station.storage.size(), 1u) << "the same weapon piles up";
  EXPECT_EQ(station.storage[0].type, "Weapon");
  EXPECT_EQ(station.storage[0].amount, 2);
}



TEST(Market, APurchaseThatCannotBeStoredIsRefundedAndNeverReportedComplete)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 496, "Ore", 2.0f);  // 992 of 1000: no room for a 10 sg² laser
  Purchase purchase{2, "Weapon", "laser", {}};
  // With 8 sg² free the laser is 2 short. 0 units are too few and 2 declines to buy more, so the
  // laser finds no place.
  ConsoleCapture console("0\n2\n");
  Menu menu;
  EXPECT_FALSE(payForPurchase(menu, station, purchase));
  EXPECT_NE(console.output().find("msg 2008"), std::string::npos);
  EXPECT_EQ(console.output().find("msg 2007"), std::string::npos);
  // A failed sale leaves no trace: the resources stand at their starting 10000 and the ore is
  // still the only entry stored.
  EXPECT_EQ(gPlayer.Xarn, 10000);
  EXPECT_EQ(gPlayer.Plutonium, 10000);
  EXPECT_EQ(station.storage.size(), 1u);
}



TEST(Market, APurchaseBeyondTheCaptainsMeansIsRefusedAndAnOddAnswerAskedAgain)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  Purchase purchase{2, "Weapon", "laser", {}};
  {
    // The price is 400 Xarn, so 399 must be refused before any question; the console holds no
    // answers.
    gPlayer.Xarn = 399;
    ConsoleCapture console;
    Menu menu;
    EXPECT_FALSE(confirmPurchase(menu, purchase, station));
    EXPECT_NE(console.output().find("You do not have enough resources to purchase this item."), std::string::npos);
  }
  // Exactly the price is enough to be asked. 3 is not a choice and brings message 12, then 2
  // declines, and confirmPurchase itself takes nothing.
  gPlayer.Xarn = 400;
  ConsoleCapture console("3\n2\n");
  Menu menu;
  EXPECT_FALSE(confirmPurchase(menu, purchase, station));
  EXPECT_NE(console.output().find("msg 12"), std::string::npos);
  EXPECT_EQ(gPlayer.Xarn, 400);
}



TEST(Market, TheModuleSectionHasNothingToSellAndChargesNothing)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  // Tier 1, modules, lasers, bombs, missiles, railguns, back, tier screen:
  // back (confirmed, as the tier above a frigate).
  ConsoleCapture console("1\n3\n1\n3\n2\n5\n6\n9\ny\n");
  Menu menu;
  runBuyMenu(menu, station);
  // Four kinds are opened inside the module section and four notices come back, three worded
  // "items" and one "weapons".
  EXPECT_EQ(occurrences(console.output(), "We currently do not have any items of this type."), 3);
  EXPECT_EQ(occurrences(console.output(), "We currently do not have any weapons of this type."), 1);
  EXPECT_EQ(gPlayer.Xarn, 10000);
  EXPECT_TRUE(station.storage.empty());
  EXPECT_EQ(console.remainingInput(), "\n");
}



TEST(Market, AShipBoughtToParkNeedsRoomForItself)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 400, "Ore", 2.0f);  // 800 of 1000: the 300 sg² Barge needs one unit more
  // The type decides what an id means: 2 is the Barge here, but a laser when the type is "Weapon".
  Purchase purchase{2, "Ship", "", {}};
  // 2 parks the ship. Its 300 sg² exceed the 200 free by 100, so 1 then buys a single unit, and
  // the captain pays 2000 for the ship and 100 for the space.
  ConsoleCapture console("2\n1\n");
  Menu menu;
  ASSERT_TRUE(payForPurchase(menu, station, purchase));
  EXPECT_EQ(gPlayer.Xarn, 10000 - 2000 - 100);
  ASSERT_EQ(station.storage.size(), 2u);
  const InventoryItem& parked = station.storage[1];
  EXPECT_TRUE(parked.bIsShip);
  EXPECT_EQ(parked.type, "Ship");
  EXPECT_EQ(parked.iid, 2);
  EXPECT_EQ(parked.record.Name, "Barge");
  EXPECT_FLOAT_EQ(parked.record.HPoints, 160.0f);
  EXPECT_FLOAT_EQ(parked.isg2, 300.0f);
  // Parking must not change the ship being flown; the qualified call asks the captain's Ship part
  // for its name.
  EXPECT_EQ(gPlayer.Ship::getName(), "Skiff");
}




// A captain learnt that a ship he flies has no weapons only once the choice
// was made; the choice now says so first.
TEST(Market, ABoughtShipIsReportedWhereItIsAndAFlownOneAsUnarmed)
{
  struct Case {
    const char* answers;
    bool bFlown;
  };
  const std::string flown = "Purchase complete.  You now fly your new Barge; your Skiff, its weapons and your cargo "
    "await you in this station's storage.\nYour new ship flies with no weapons, and no station can fit weapons to it.\n";
  // 1 takes the Barge into service and 2 parks it. A parked Barge fits into the empty station, so
  // no question about space follows.
  const Case cases[] = {{"1\n", true}, {"2\n", false}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.bFlown ? "taken into service" : "parked");
    StationFixture fixture;
    Station station = StationFixture::station();
    Purchase purchase{2, "Ship", "", {}};
    ConsoleCapture console(c.answers);
    Menu menu;
    ASSERT_TRUE(payForPurchase(menu, station, purchase));
    EXPECT_EQ(gPlayer.Ship::getName(), c.bFlown ? "Barge" : "Skiff");
    const std::string out = console.output();
    EXPECT_EQ(out.find(flown) != std::string::npos, c.bFlown) << out;
    // The notice and the choice are searched for as one string, so they must be printed in this
    // order with nothing in between.
    EXPECT_NE(out.find("A bought ship you use flies with no weapons, and no station can fit weapons to it.\nmsg 1\n"
      "1) Use bought ship\n"), std::string::npos) << "said before the choice, which is final";
    EXPECT_EQ(out.find("msg 2007") != std::string::npos, !c.bFlown) << "storage is named only for a parked ship";
  }
}

}
