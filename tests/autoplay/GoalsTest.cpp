// The automatic player's goal table: which goals a screen makes possible
// and which it shows done.

#include "autoplay/Goals.h"

#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A reward table: the nine resources and the Combat EXP added, then the
// kills by class when ships is true (a ship battle's table).
std::string rewardTable(int xarn, int cexp, bool ships, int frigateKills = 0)
{
  // The reader looks for "Reward Name:" and stops at the first line of another shape, so the rows
  // must follow the heading without a gap.
  std::string table = "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n";
  // With xarn at 4000 this gives "Xarn: 200 -> 4200(+4000)". The reader takes the amount in
  // brackets, not the difference of the two counts.
  table += "Xarn: 200 -> " + std::to_string(200 + xarn) + "(+" + std::to_string(xarn) + ")\n";
  // The other eight resources add 0, so only the xarn argument can make a table pay a resource.
  for(const char* name : {"Rubies", "Diamonds", "Draconic", "Lithium", "Platinum", "Uranium", "Plutonium",
        "Nuclear Waste"})
    table += std::string(name) + ": 10 -> 10(+0)\n";
  table += "Combat EXP: 0 -> " + std::to_string(cexp) + "(+" + std::to_string(cexp) + ")\n";
  if(ships) {
    // The kill lines appear even with frigateKills at 0, because their labels alone mark a ship
    // battle.
    table += "Frigate Kills: 0 -> " + std::to_string(frigateKills) + "(+" + std::to_string(frigateKills) + ")\n";
    for(const char* name : {"Destroyer", "Cruiser", "Battlecruiser", "Battleship", "Mothership", "Titan"})
      table += std::string(name) + " Kills: 0 -> 0(+0)\n";
  }
  // The pause line ends the table and puts it before the current part of the screen, so the rows
  // also check that goals look at everything printed. The two options after it match no goal.
  return table + "Press Enter to continue . . .\n1) Show planets within 50LY\n2) Show stations within 200LY\n> ";
}

// None of these options contains "Launch bombs", so choosing how to fire neither opens nor
// completes the bombing goal.
const char BOMB_MENU[] = "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n"
  "4) Fire specific weapons\n> ";
const char BOMBING[] = "1) Planetary Information\n2) Launch bombs\n3) Retreat\n> ";
const char STORAGE_OPTIONS[] = "Please choose one of the following:\n1) Move a ship\n2) Move a non-ship item\n> ";

// A fresh tracker sees just this one screen, so nothing carries over between rows. The done goals
// are returned and the open ones are added to possible, which isn't emptied first, so the caller
// must pass an empty set. A goal both offered and completed by the screen appears only among the
// done ones.
std::set<std::string> doneAfter(const std::string& printed, std::set<std::string>& possible)
{
  GoalTracker goals;
  goals.observe(parseScreen(printed), 1);
  std::set<std::string> done;
  for(const GoalDef& goal : goalTable()) {
    if(goals.isDone(goal.name))
      done.insert(goal.name);
    if(goals.isOpen(goal.name))
      possible.insert(goal.name);
  }
  return done;
}

// Each row gives the exact sets, so a goal marked by mistake fails the test just as a missing one
// does.
TEST(AutoplayGoals, EachScreenMarksTheGoalsItShowsPossibleOrDone)
{
  const std::string WIN = goal::WIN_BATTLE;
  const std::string WIN_SHIP = goal::WIN_SHIP_BATTLE;
  const std::string EARN = goal::EARN;
  struct Case {
    const char* why;
    std::string printed;
    std::set<std::string> possible;
    std::set<std::string> done;
  };
  // In the surrender row, 348 Xarn with no kill still wins the ship battle, because the kill
  // labels are listed and something was added, and it also earns a resource. In the row with a
  // bomb that hit, the menu after the pause offers "Launch bombs" again, yet the goal is absent
  // from possible because the report before the pause completed it. With 0.00 killed the same menu
  // leaves it open.
  const Case cases[] = {
    {"a ship destroyed, paying Combat EXP only", rewardTable(0, 51, true, 1), {}, {WIN, WIN_SHIP}},
    {"a ship destroyed paying nothing still counts its kill", rewardTable(0, 0, true, 1), {}, {WIN, WIN_SHIP}},
    {"a ship surrendered: its resources, no kill", rewardTable(348, 24, true), {}, {WIN, WIN_SHIP, EARN}},
    {"every opponent retreated", rewardTable(0, 0, true), {}, {}},
    {"a planet plundered", rewardTable(4000, 0, false), {}, {WIN, EARN}},
    {"a retreat from a planet", rewardTable(0, 0, false), {}, {}},
    {"a ship battle offered", "1) Attack Targeted Ship\n3) Check Ship Status\n5) Move the Ship\n6) Retreat\n> ",
      {WIN, WIN_SHIP, EARN, "retreat from a battle"}, {}},
    {"the bombs offered", std::string(BOMBING), {"bomb a planet", "retreat from a battle"}, {}},
    {"the bombs' firing modes are no hit", std::string(BOMB_MENU), {}, {}},
    {"a bomb that hit", "Autopilot has killed 47018460.00 of Orison's population.\n\nPress Enter to continue . . .\n"
      + std::string(BOMBING), {"retreat from a battle"}, {"bomb a planet"}},
    {"a bomb that missed", "Autopilot has killed 0.00 of Orison's population.\n\nPress Enter to continue . . .\n"
      + std::string(BOMBING), {"bomb a planet", "retreat from a battle"}, {}},
    {"another pilot's bomb", "Kestrel has killed 900.00 of Orison's population.\n\n", {}, {}},
    {"goods stored from the hold", "Press Enter to continue . . .\n"
      "Your selected item(s) were successfully transfered to the station.\n" + std::string(STORAGE_OPTIONS),
      {}, {"store goods at a station"}},
    {"the storage offered", std::string(STORAGE_OPTIONS), {"store goods at a station"}, {}},
    {"a purchase kept in storage is no transfer", "Player Assets and Location\nVega's Inventory:\n"
      "Item Name:\t\t\t\tProspector Mining Laser I\nNumber of Items:\t\t\t1\n", {}, {"buy a mining laser"}},
    {"goods taken from storage", "Your selected item(s) were successfully transfered to your ship.\n", {},
      {"retrieve goods from storage"}},
    {"an ore mined", shippedMessage(2031), {}, {"mine an asteroid"}},
    {"a sale", "Sale of 2 Lithium for 40 Xarn\n", {}, {EARN, "trade at a station"}},
    {"a hail answered", "1) Ask for Information\n2) Leave\n> ", {}, {"hail a planet"}},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.why);
    std::set<std::string> possible;
    // This call fills possible, so it has to come before the comparison below.
    EXPECT_EQ(doneAfter(row.printed, possible), row.done);
    EXPECT_EQ(possible, row.possible);
  }
}

}
