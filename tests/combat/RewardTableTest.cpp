/*
 * Calls showRewardTable with ten rewards, seven kill counts and a planetary flag, then compares
 * the captured console text and the recorded waits with fixed expectations. The current values
 * come from gPlayer, so a test sets that global before the call. The function adds each reward to
 * the counter only for display; paying is left to other code.
 */
#include "combat/RewardTable.h"

#include "combat/BattleMenus.h"
#include "ui/Menu.h"

#include "combat/RewardFixture.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using RewardTable = RewardFixture;

const std::string HEADING = "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n";

// Built from the counters of setPlayerValues and the rewards 1 to 9 and 250, so the three must
// change together: Nuclear Waste 90 with reward 9 gives 99(+9).
const std::string RESOURCE_LINES =
  "Xarn: 10 -> 11(+1)\n"
  "Rubies: 20 -> 22(+2)\n"
  "Diamonds: 30 -> 33(+3)\n"
  "Draconic: 40 -> 44(+4)\n"
  "Lithium: 50 -> 55(+5)\n"
  "Platinum: 60 -> 66(+6)\n"
  "Uranium: 70 -> 77(+7)\n"
  "Plutonium: 80 -> 88(+8)\n"
  "Nuclear Waste: 90 -> 99(+9)\n"
  "Combat EXP: 1000 -> 1250(+250)\n";

// A class without kills still gets its line, as "2 -> 2(+0)".
const std::string KILL_LINES =
  "Frigate Kills: 1 -> 2(+1)\n"
  "Destroyer Kills: 2 -> 2(+0)\n"
  "Cruiser Kills: 3 -> 5(+2)\n"
  "Battlecruiser Kills: 4 -> 4(+0)\n"
  "Battleship Kills: 5 -> 5(+0)\n"
  "Mothership Kills: 6 -> 6(+0)\n"
  "Titan Kills: 7 -> 10(+3)\n";

const std::string PAUSE = "Press Enter to continue . . .\n";

void setPlayerValues()
{
  gPlayer.Xarn = 10;
  gPlayer.Rubies = 20;
  gPlayer.Diamonds = 30;
  gPlayer.Draconic = 40;
  gPlayer.Lithium = 50;
  gPlayer.Platinum = 60;
  gPlayer.Uranium = 70;
  gPlayer.Plutonium = 80;
  gPlayer.Nuclear_Waste = 90;
  gPlayer.CEXP = 1000;
  gPlayer.FKills = 1;
  gPlayer.DKills = 2;
  gPlayer.CKills = 3;
  gPlayer.BCKills = 4;
  gPlayer.BKills = 5;
  gPlayer.MKills = 6;
  gPlayer.TKills = 7;
}



TEST_F(RewardTable, AShipBattleShowsEveryRewardAndKillAtItsPace)
{
  setPlayerValues();
  ConsoleCapture console;
  showRewardTable(battle::gMenu, {1, 2, 3, 4, 5, 6, 7, 8, 9, 250}, {1, 0, 2, 0, 0, 0, 3}, false);
  EXPECT_EQ(console.output(), HEADING + RESOURCE_LINES + KILL_LINES + PAUSE);
  // Eighteen waits: ten of 650, one of 850, then seven of 650, which a planetary battle leaves out
  // along with the kill lines.
  std::vector<std::int64_t> expected(10, 650);
  expected.push_back(850);
  expected.insert(expected.end(), 7, 650);
  EXPECT_EQ(waits, expected);
  EXPECT_EQ(gPlayer.Xarn, 10) << "the table only shows";
}



TEST_F(RewardTable, APlanetaryBattleShowsNoKillLines)
{
  setPlayerValues();
  ConsoleCapture console;
  // The kill counts are not zero here, so only the flag can keep their lines away.
  showRewardTable(battle::gMenu, {1, 2, 3, 4, 5, 6, 7, 8, 9, 250}, {1, 0, 2, 0, 0, 0, 3}, true);
  EXPECT_EQ(console.output(), HEADING + RESOURCE_LINES + PAUSE);
  std::vector<std::int64_t> expected(10, 650);
  expected.push_back(850);
  EXPECT_EQ(waits, expected);
}



TEST_F(RewardTable, ANewValueStopsAtTheCounterLimitAsThePaymentDoes)
{
  gPlayer.Xarn = 2147483000;
  ConsoleCapture console;
  // 2147483000 + 1000 would pass the 32-bit maximum, so the new value stops at 2147483647 while
  // the brackets still show the full +1000.
  showRewardTable(battle::gMenu, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true);
  EXPECT_NE(console.output().find("Xarn: 2147483000 -> 2147483647(+1000)\n"), std::string::npos);
}

}
