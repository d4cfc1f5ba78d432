// Station visits played as a player would: a new captain docks at a station,
// uses its services and departs.

#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new captain in a Rifter, then the first station of the list; with these
// seeds no ship is met on the way.
const std::string newGameAtFirstStation = "1\nZed\n3\n4\n33\n104\n2\n1\ny\n";

// Whether the texts appear in the transcript in this order.
bool inOrder(const std::string& output, const std::vector<std::string>& texts, std::string& missing)
{
  std::size_t at = 0;
  for(const std::string& text : texts) {
    at = output.find(text, at);
    if(at == std::string::npos) {
      missing = text;
      return false;
    }
    at += text.size();
  }
  return true;
}



TEST(StationVisitRun, TradesStoresExchangesShipsBuysACloneAndHandsInAMission)
{
  GameSetup setup;
  setup.seed = "1";
  // The Arcon given away, and so large that the exchange needs bought space.
  setup.prepare = [](const std::filesystem::path& folder) {
    execSql(folder / "kdDatabase.sqlite", "UPDATE Ship_Data SET XarnCost = 0, RubiesCost = 0, DiamondsCost = 0,"
      " DraconicCost = 0, UraniumCost = 0, PlutoniumCost = 0, SG2 = 900 WHERE ID = 1;");
  };
  const std::string visit =
    "4\n2\n1\n"                      // bounty office: hand in the first mission
    "4\n1\n1\ny\n"                   // bounty office: take the bounty listed
    "2\n1\n1\n1\n1\n1\n1\n6\n9\ny\n"  // buy the first frigate laser
    "9\n1\n1\ny\n"                   // get it from storage into the hold
    "8\n2\n2\n1\n"                   // store it from the hold again
    "2\n2\n1\n2\n1\ny\n0\n"          // sell it from the station
    "6\n201\n1\n"                    // buy the cheapest clone
    "2\n1\n1\n2\n1\n1\n2\n"          // buy an Arcon and park it
    "1\n1\n1\n1\n0\n9\ny\n"          // buy another and fly it: one unit of space
    "1\n1\n"                         // repair docks: the armor is full
    "10\n"                           // depart
    "4\n8\n9\n8\n";                  // the player's assets, quit
  GameRun run = playGame(newGameAtFirstStation + visit, setup);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  std::string missing;
  EXPECT_TRUE(inOrder(run.output, {
    "Welcome to Chiara Beta Station.",
    "1) Deliver 60 Rubies and 100 Lithium", shippedMessage(2013),
    "1) Smuggler on the Lanes", "Smuggler on the Lanes's Mission Information:",
    "Xarn:\t\t\t90\n", shippedMessage(2007),
    "Are you sure you want to store 1 of Low-Tech Phaser Array?",
    "Your selected item(s) were successfully transfered to your ship.",
    "You will get:\nXarn: 22\n", "Sale of 1 units of Low-Tech Phaser Array completed.",
    "201) Grade C Clone", "Xarn:\t\t\t100\n", shippedMessage(2007),
    "Storing your purcahse...", shippedMessage(2007),
    "Beginning exchange process.", "You require at least", "Thank you for your purchase.  Have a nice day.",
    "Purchase complete.  You now fly your new Arcon; your ", ", its weapons and your cargo await you in this station's storage.\n"
    "Your new ship flies with no weapons, and no station can fit weapons to it.\n",
    shippedMessage(2010),
    shippedMessage(14) + "Chiara Beta.  " + shippedMessage(15),
    "Chiara Beta's Inventory:\nItem Name:\t\t\t\tGrade C Clone\nNumber of Items:\t\t\t1\n",
  }, missing)) << missing;
  EXPECT_EQ(run.output.find(shippedMessage(2008)), std::string::npos) << "nothing was refunded";
  EXPECT_EQ(occurrences(run.output, "8) Quit\n"), 3) << "the game menu before and after the visit and the assets";
  EXPECT_EQ(countReports(run.log), 0) << "no problem reported";
}



TEST(StationVisitRun, TypingFiveAtAStationOfTheAllianceEnemiesOpensTheDocks)
{
  GameSetup setup;
  setup.seed = "5";
  GameRun run = playGame(newGameAtFirstStation + "5\n5\n10\n8\n", setup);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Affiliation:\t\tJuslorth Empire"), std::string::npos);
  EXPECT_EQ(run.output.find("5) Earth Alliance Field Office"), std::string::npos);
  std::string missing;
  EXPECT_TRUE(inOrder(run.output, {
    "This station is currently enemies with the Earth Alliance.  Defaulting to the first menu option...",
    shippedMessage(2009), "Please choose how you want to proceed:", "5) Back to station menu",
    "10) Depart", shippedMessage(15)}, missing)) << missing;
  EXPECT_EQ(countReports(run.log), 0);
}



TEST(StationVisitRun, ACaptainKilledWithAStoredCloneWakesInARestoredShip)
{
  GameSetup setup;
  setup.seed = "7";
  // A Rifter of one point in each layer dies in the first fight.
  setup.prepare = [](const std::filesystem::path& folder) {
    execSql(folder / "kdDatabase.sqlite", "UPDATE Ship_Data SET MSPoints = 1, MAPoints = 1, MHPoints = 1 WHERE ID = 3;");
  };
  std::string script = newGameAtFirstStation + "6\n201\n1\n10\n"  // buy a clone, depart
    "3\ny\n";                                                 // a search that meets a ship, target it
  for(int turn = 0; turn < 10; ++turn)
    script += "1\n1\n";                                          // fire everything until destroyed
  script += "4\n2\n8\n9\n8\n";                                // the ship, the assets, quit
  GameRun run = playGame(script, setup);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.find("Gameover..."), std::string::npos) << "the clone revived him";
  std::string missing;
  EXPECT_TRUE(inOrder(run.output, {
    "destroyed Zed's ship!", " Station has been awakened.  Welcome back, Captain Zed.\n", "8) Quit\n",
    "Hull Strength:\t\t\t100.00% (1.00 / 1.00)",
    "Player has no assets stored in any station inventory",
  }, missing)) << missing;
  EXPECT_EQ(countReports(run.log), 0);
}
}
