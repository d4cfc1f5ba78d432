/*
 * Runs the station's storage screens on scripted answers and checks where the goods end up and
 * what the captain is told. Each test builds a StationFixture first, which resets the captain
 * shared through gPlayer, then fills the storage or the hold directly. A ConsoleCapture must exist
 * before a screen is called, because the screens read standard input. Its script has to give the
 * answers in the order of the questions, and what is left unread shows where a screen stopped
 * asking.
 */
#include "pilots/Player.h"
#include "stations/Storage.h"

#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/GameRun.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

TEST(Storage, RetrievingPartOfAStackAddsToTheSameGoodsInTheHold)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 10, "Ore", 2.0f);
  gPlayer.cargoHold.emplace_back(31, 1, "Ore", 2.0f, false);
  // Goods, the first entry, 4 units, yes. The hold goes from 1 to 1 + 4 = 5 ore and the storage
  // from 10 to 6, and the single stack in the hold shows that the units were merged, not listed
  // twice.
  ConsoleCapture console("1\n1\n4\ny\n");
  Menu menu;
  retrieveFromStorage(menu, station);
  ASSERT_EQ(gPlayer.cargoHold.size(), 1u);
  EXPECT_EQ(gPlayer.cargoHold[0].amount, 5);
  ASSERT_EQ(station.storage.size(), 1u);
  EXPECT_EQ(station.storage[0].amount, 6);
  EXPECT_NE(console.output().find("Your selected item(s) were successfully transfered to your ship."),
    std::string::npos);
}



TEST(Storage, AStoreThatOverfillsTheHoldIsRefused)
{
  StationFixture fixture;  // the Skiff holds 60
  Station station = StationFixture::station();
  // 31 units of 2 sg² take 62, one unit more than the hold has room for.
  station.addStoredItem(31, 31, "Ore", 2.0f);
  {
    // Move goods, from the storage, the ore, 30 units: 30 x 2 = 60 sg² reaches the hold's limit
    // without passing it. The block ends this capture, so the next one sees only its own output.
    ConsoleCapture console("2\n1\n1\n30\n");
    Menu menu;
    storeAtStation(menu, station);
    EXPECT_EQ(gPlayer.cargoHold.size(), 1u) << "exactly the hold's space fits";
  }
  // The hold is now full and one ore is left in the storage, so even 2 sg² must be refused and the
  // unit must stay where it is.
  ConsoleCapture console("1\n");
  Menu menu;
  EXPECT_FALSE(retrieveItemToCargoHold(menu, station));
  EXPECT_NE(console.output().find("You do not have enough room in your ship cargohold"), std::string::npos);
  EXPECT_EQ(station.storage[0].amount, 1);
}



TEST(Storage, GoodsMovedIntoTheStorageBuySpaceWhenTheyDoNotFit)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 495, "Ore", 2.0f);  // 990 of 1000
  gPlayer.cargoHold.emplace_back(31, 20, "Ore", 2.0f, false);
  gPlayer.cargoHold.emplace_back(1, 2, "Weapon", 10.0f, false);
  // Move goods, from the hold, the ore, all 20 (40 sg²): one unit of space,
  // then the quantity again.
  ConsoleCapture console("2\n2\n1\n20\n1\n20\n");
  Menu menu;
  storeAtStation(menu, station);
  ASSERT_EQ(station.storage.size(), 1u);
  EXPECT_EQ(station.storage[0].amount, 515);
  EXPECT_NE(console.output().find("Your selected item(s) were successfully transfered to the station.\n"),
    std::string::npos) << "the captain is told the goods moved";
  // The ore needs 40 sg² and only 10 are free. The one unit of space bought adds 500, and the 515
  // ore then take 1030 of 1500.
  EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1500.0f);
  // The ore stack is gone from the hold once all its units have moved; the lasers, which were not
  // chosen, stay.
  ASSERT_EQ(gPlayer.cargoHold.size(), 1u);
  EXPECT_EQ(gPlayer.cargoHold[0].iid, 1);
}



// Every answer on a goods list is checked against the stacks it shows.
TEST(Storage, TheGoodsListsMoveOnlyTheGoodsTheyShow)
{
  struct Case {
    const char* answers;
    std::size_t heldStacks;
    const char* why;
  };
  // Storage: a parked ship, a clone, a 0-unit weapon, then 5 ore: the list
  // shows only the ore.
  const Case cases[] = {
    {"1\n5\ny\n", 1, "the first entry"},
    {"0\n", 0, "cancel"},
    {"2\n", 0, "past the end"},
    {"-4\n", 0, "negative"},
    {"3\n", 0, "the position of the clone in the storage"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Built anew for each case, so goods moved by one case cannot be in the hold of the next.
    StationFixture fixture;
    Station station = StationFixture::station();
    ShipRecord record;
    record.Name = "Skiff";
    InventoryItem ship(record, true, 1, 1);
    ship.type = "Ship";
    // The ship goes in first and the ore last, so the ship stays at index 0 and the clone at index
    // 1 even after the whole ore stack is taken.
    station.storage.push_back(ship);
    station.addStoredItem(201, 1, "Equipment", 5.0f);
    station.addStoredItem(1, 0, "Weapon", 10.0f);
    station.addStoredItem(31, 5, "Ore", 2.0f);
    // The leading 1 chooses goods rather than a ship; the case's own answers begin at the list.
    ConsoleCapture console(std::string("1\n") + c.answers);
    Menu menu;
    retrieveFromStorage(menu, station);
    EXPECT_EQ(gPlayer.cargoHold.size(), c.heldStacks);
    EXPECT_TRUE(station.storage[0].bIsShip);
    EXPECT_EQ(station.storage[1].iid, 201);
    // Only the newline after the last answer is unread: the accepted entry went on to the quantity
    // and the yes, and the other answers ended the screen with no further question.
    EXPECT_EQ(console.remainingInput(), "\n");
  }
}



TEST(Storage, ShipsAreNotRetrievedAsGoods)
{
  StationFixture fixture;
  Station station = StationFixture::station();
  station.addStoredItem(31, 1, "Ore", 2.0f);
  ConsoleCapture console("2\n");
  Menu menu;
  retrieveFromStorage(menu, station);
  EXPECT_NE(console.output().find("msg 2001"), std::string::npos);
  // This capture nests inside the first and is destroyed before it, so the streams are restored in
  // reverse order. Its script is empty, since a bare storage must be reported before any question
  // is asked.
  ConsoleCapture empty;
  Station bare = StationFixture::station();
  retrieveFromStorage(menu, bare);
  EXPECT_EQ(empty.output(), "You do not have anything stored on this station.\n");
}




TEST(Storage, AStorageOfNoGoodsSaysThereIsNothingToRetrieve)
{
  struct Case {
    bool bClone;
    bool bShip;
    bool bEmptyStack;
    const char* why;
  };
  const Case cases[] = {
    {true, false, false, "clones only"},
    {false, true, false, "a parked ship only"},
    {true, true, true, "a clone, a ship and a weapon stack of 0 units"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StationFixture fixture;
    Station station = StationFixture::station();
    if(c.bClone)
      station.addStoredItem(201, 2, "Equipment", 5.0f);
    if(c.bShip) {
      ShipRecord record;
      record.Name = "Skiff";
      InventoryItem ship(record, true, 1, 1);
      ship.type = "Ship";
      station.storage.push_back(ship);
    }
    if(c.bEmptyStack)
      station.addStoredItem(1, 0, "Weapon", 10.0f);
    // The first 1 asks for goods. The second is there only to be left over: a list prompt would
    // consume it, and the check of the remaining input would fail.
    ConsoleCapture console("1\n1\n");
    Menu menu;
    retrieveFromStorage(menu, station);
    const std::string out = console.output();
    // The question of goods or ship, then only the notice: no heading of a
    // list with nothing to choose.
    EXPECT_NE(out.find("Press Enter to continue . . .\nThere are no items to retrieve in your station inventory.\n"),
      std::string::npos) << out;
    // The newline in the search text keeps a message such as "msg 10" from being counted as
    // message 1.
    EXPECT_EQ(occurrences(out, "msg 1\n"), 1) << out;
    EXPECT_EQ(out.find("0) Cancel"), std::string::npos) << "no empty list to answer";
    EXPECT_NE(out.find("Ending the retrieval process..."), std::string::npos);
    EXPECT_EQ(console.remainingInput(), "\n1\n") << "nothing is asked after the notice";
    EXPECT_TRUE(gPlayer.cargoHold.empty());
  }
}

}
