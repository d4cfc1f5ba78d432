// The automatic player's goal table: which goals a screen makes possible
// and which it shows done.

#include "autoplay/Goals.h"

#include "support/ShippedMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A reward table: the nine resources and the Combat EXP added, then the
// kills by class when ships is true (a ship battle's table).
std::string rewardTable(int xarn, int cexp, bool ships, int frigateKills = 0)
{
  // Each line gives the old value, the new value and the amount added, which must agree. With xarn
  // 348 the next line reads "Xarn: 200 -> 548(+348)".
  std::string table = "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n";
  table += "Xarn: 200 -> " + std::to_string(200 + xarn) + "(+" + std::to_string(xarn) + ")\n";
  // The other resources are listed with nothing added, so xarn alone decides whether the table
  // pays a resource.
  for(const char* name : RESOURCE_NAMES)
    if(std::string(name) != "Xarn")
      table += std::string(name) + ": 10 -> 10(+0)\n";
  table += "Combat EXP: 0 -> " + std::to_string(cexp) + "(+" + std::to_string(cexp) + ")\n";
  // A table without these lines stands for a battle against a planet. With ships true and
  // frigateKills 0 they are still printed, all at +0, which is how a surrender or a retreat looks.
  if(ships) {
    table += "Frigate Kills: 0 -> " + std::to_string(frigateKills) + "(+" + std::to_string(frigateKills) + ")\n";
    for(const char* name : {"Destroyer", "Cruiser", "Battlecruiser", "Battleship", "Mothership", "Titan"})
      table += std::string(name) + " Kills: 0 -> 0(+0)\n";
  }
  // The pause and the menu after it check that the table is still found when more text follows on
  // the same screen. Neither menu option makes a goal possible, so rows built on this table expect
  // an empty possible set.
  return table + "Press Enter to continue . . .\n1) Show planets within 50LY\n2) Show stations within 200LY\n> ";
}

// None of these options matches a goal's offer, unlike the menu below, where "Launch bombs" and
// "Retreat" each open one.
const char BOMB_MENU[] = "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n"
  "4) Fire specific weapons\n> ";
const char BOMBING[] = "1) Planetary Information\n2) Launch bombs\n3) Retreat\n> ";
const char STORAGE_OPTIONS[] = "Please choose one of the following:\n1) Move a ship\n2) Move a non-ship item\n> ";

// Runs one screen through a fresh tracker and returns the goals done. Goals that are possible but
// not done are added to possible, which is not cleared first, so the caller passes an empty set. A
// goal the screen completes is therefore missing from possible, even if the same screen offers it.
std::set<std::string> doneAfter(const std::string& printed, std::set<std::string>& possible)
{
  // With a single screen there is no earlier reading to compare with, so mining, bombing and
  // trading can't be shown done through this helper.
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
  // The sets are the complete expectation, so a goal marked by mistake fails a row just as a
  // missing one does. The reward rows separate the signs of a win: one kill with nothing paid is
  // enough, 348 Xarn with no kill is enough, and a table with +0 throughout is neither a win nor
  // the retreat goal, which waits for "No rewards".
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
    {"a bomb's kill announced is no bombing shown", "Autopilot has killed 47018460.00 of Orison's population.\n\n"
      "Press Enter to continue . . .\n" + std::string(BOMBING), {"bomb a planet", "retreat from a battle"}, {}},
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
    {"a mining cycle announced is no ore shown", shippedMessage(2031), {}, {}},
    {"a sale announced is no payment shown", "Sale of 2 units of Ferrite for 40.00 Xarn completed.\n", {}, {}},
    {"a hail answered", "1) Ask for Information\n2) Leave\n> ", {}, {"hail a planet"}},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.why);
    std::set<std::string> possible;
    // This call fills possible, so it has to run before the check on the next line.
    EXPECT_EQ(doneAfter(row.printed, possible), row.done);
    EXPECT_EQ(possible, row.possible);
  }
}




// The captain's resources as the detailed player information lists them.
std::string resources(int xarn)
{
  std::string text = "Player Resources:\nXarn:\t\t\t\t\t" + std::to_string(xarn) + "\n";
  // Xarn is skipped because it is already printed above with its real amount; a second line would
  // list it again as 0.
  for(const char* name : RESOURCE_NAMES)
    if(std::string(name) != "Xarn")
      text += std::string(name) + ":\t\t\t\t0\n";
  return text;
}

// The assets screen with one stack of name in a station's storage.
std::string assets(const std::string& name, int count)
{
  return "Player Assets and Location\nVega's Inventory:\nItem Name:\t\t\t\t" + name + "\nNumber of Items:\t\t\t"
    + std::to_string(count) + "\n\nPress Enter to continue . . .\n";
}

// The percentage stays at 100.00% whatever people is, so only the figure in brackets changes
// between two readings.
std::string population(double people)
{
  return "Orison's Status\n\nOrison's Population: 100.00% (" + std::to_string(people) + " / 47020000.00)\n";
}

// Orison picked from the planet list: its population as the list rounds it,
// "47.0185 M".
std::string listed(const std::string& people)
{
  return "Displaying known information:\nPlanet Name:\t\tOrison\nPlanet EKS Rating:\t\t2.52\n"
    "Planet Population:\t\t" + people + "/47.02 M\nAffiliation:\t\tUnknown\n";
}

// The goals of a game, new or continued, after these screens in turn.
GoalTracker trackerAfter(bool newGame, const std::vector<std::string>& screens)
{
  // startGame comes before the first screen because newGame decides whether storage starts out as
  // empty or as unknown. The turn is 1 throughout, as the callers look at what is done or wanted
  // and not at when.
  GoalTracker goals;
  goals.startGame(newGame);
  for(const std::string& printed : screens)
    goals.observe(parseScreen(printed), 1);
  return goals;
}

// A claim of the game (a mining cycle, a bomb's kill, a sale) makes its goal
// done only when a later screen shows what it claims happened, against a
// reading from before the claim.
TEST(AutoplayGoals, AClaimIsDoneOnlyWhenALaterScreenShowsIt)
{
  // A real ore name from the content is used, so that the stack on the assets screen can be
  // recognised as ore; at() throws if the list is empty.
  const std::string ore = shippedOreNames().at(0);
  const std::string mined = shippedMessage(2031);
  const std::string stored = "Your selected item(s) were successfully transfered to the station.\n";
  const std::string kill = "Autopilot has killed 1540.00 of Orison's population.\n";
  // The price of 40 Xarn offered here is the rise that the sale rows below measure against.
  const std::string offer = "You are selling 2 unit(s) of " + ore + ".\n\nYou will get:\nXarn: 40\n\n(Y/y)es|(N/n)o\n>";
  const std::string sale = "Sale of 2 units of " + ore + " for 40.00 Xarn completed.\n";
  // Costs 100 Xarn. The rows that buy follow it with message 2007, and only then is the cost set
  // against a later sale.
  const std::string purchase = "Resource Cost: \nXarn:\t\t\t100\nRubies:\t\t0\nDo you want to purchase this weapon?\n"
    "1) Yes\n2) No\n>";
  // A bill of 30 Xarn. The rows count it as paid when the docks menu comes next with no decline or
  // refusal printed above it.
  const std::string repair = "Your hull is damaged by 10%.  The cost to repair will be: \nXarn Cost: 30\nRuby Cost: 0\n"
    "Diamond Cost: 0\nDraconic Cost: 0\n\nContinue with Repair?\n(Y/y)es|(N/n)o\n>";
  const std::string docks = "Please choose how you want to proceed:\n1) Repair Armor\n>";
  const std::string MINE = "mine an asteroid";
  const std::string BOMB = "bomb a planet";
  const std::string TRADE = "trade at a station";
  struct Case {
    const char* why;
    bool newGame;
    std::vector<std::string> screens;
    std::set<std::string> done;
  };
  // Sales are judged by arithmetic from the 200 Xarn first read. A plain sale needs 200 + 40 =
  // 240, so 239 fails. After the purchase it needs 200 - 100 + 40 = 140, and after the repair 200
  // - 30 + 40 = 210. That same 210 is 30 short when the repair was declined or refused.
  // Populations compare by value, not by digits: 1.2 B to 980 M is a fall, while 999.5 K to 1 M is
  // a rise. A new game's storage counts as 0, so 3 ore is growth; a continued game needs its own
  // first reading.
  const Case cases[] = {
    {"ore mined and stored, then in the assets", true, {mined, stored, assets(ore, 3)}, {MINE}},
    {"ore mined, the assets without it", true, {mined, assets("Shield Booster", 1)}, {}},
    {"the assets as they were before the mining", true, {assets(ore, 3), mined, assets(ore, 3)}, {}},
    {"the assets grown with no mining", true, {assets(ore, 3), assets(ore, 5)}, {}},
    {"a continued game's assets not read before the mining", false, {mined, assets(ore, 3)}, {}},
    {"a continued game's assets read first", false, {assets(ore, 3), mined, assets(ore, 4)}, {MINE}},
    {"a smaller population after the kill", true, {population(47020000), kill, population(47018460)}, {BOMB}},
    {"the population unchanged after the kill", true, {population(47020000), kill, population(47020000)}, {}},
    {"no population read before the kill", true, {kill, population(47018460)}, {}},
    {"a smaller population on the planet list after the kill", true, {listed("1.2 B"), kill, listed("980 M")}, {BOMB}},
    {"the planet list's figure larger in a smaller unit", true, {listed("999.5 K"), kill, listed("1 M")}, {}},
    {"the planet list compared only with the list", true, {population(47020040), kill, listed("47.02 M")}, {}},
    {"a smaller population after another pilot's kill", true,
      {population(47020000), "Kestrel has killed 1540.00 of Orison's population.\n", population(47018460)}, {}},
    {"the Xarn up by the price", true, {resources(200), offer, sale, resources(240)}, {TRADE, goal::EARN}},
    {"the Xarn up by less than the price", true, {resources(200), offer, sale, resources(239)}, {}},
    {"no Xarn read before the sale", true, {offer, sale, resources(240)}, {}},
    {"the offer declined", true, {resources(200), offer, resources(240)}, {}},
    {"a weapon bought and sold back: the Xarn up by the price less the cost", true,
      {resources(200), purchase, shippedMessage(2007), offer, sale, resources(140)}, {TRADE, goal::EARN}},
    {"a weapon bought and sold back, the sale unpaid", true,
      {resources(200), purchase, shippedMessage(2007), offer, sale, resources(100)}, {}},
    {"a repair paid before the sale: the Xarn up by the price less the bill", true,
      {resources(200), repair, docks, offer, sale, resources(210)}, {TRADE, goal::EARN}},
    {"a contract paid between the reading and the sale", true,
      {resources(200), shippedMessage(2013), offer, sale, resources(240)}, {goal::EARN}},
    {"a battle's rewards between the sale and the reading", true,
      {resources(200), offer, sale, rewardTable(0, 0, true), resources(240)}, {}},
    {"a repair declined", true,
      {resources(200), repair, shippedMessage(29) + "\n" + docks, offer, sale, resources(210)}, {}},
    {"a repair refused for want of resources", true,
      {resources(200), repair, shippedMessage(2014) + "\n" + docks, offer, sale, resources(210)}, {}},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.why);
    const GoalTracker goals = trackerAfter(row.newGame, row.screens);
    std::set<std::string> done;
    // Only the goals that rest on claims are collected. The screens mark others as well, such as
    // storing goods when the transfer is printed, and comparing those would make the rows fail for
    // reasons they don't test.
    for(const std::string& claimed : {MINE, BOMB, TRADE, std::string(goal::EARN)})
      if(goals.isDone(claimed))
        done.insert(claimed);
    EXPECT_EQ(done, row.done);
  }
}

// The information screens are asked for while a claim waits for them, and
// while the resources a later sale is compared with are not yet known; a
// sale is worth making only then.
TEST(AutoplayGoals, AsksForTheInformationScreensWhileASaleCouldNotBeCompared)
{
  // Leaving a station makes the last reading stale, because money may have moved there without a
  // screen showing how much.
  const std::string undock = "Undocking from Vega.  Safe travels, Captain.\n";
  struct Case {
    const char* why;
    bool newGame;
    std::vector<std::string> screens;
    bool wanted;
    bool saleCouldBeShown;
  };
  // No row has a sale or stored ore waiting to be confirmed, so the two flags are opposites
  // throughout: the screens are wanted exactly while a sale could not be compared. A fresh reading
  // settles it whatever it shows, as in the last row, where the contract has raised the Xarn from
  // 200 to 260 and the new figure simply becomes the one to compare with.
  const Case cases[] = {
    {"a new game, nothing read", true, {}, true, false},
    {"a continued game, nothing read", false, {}, true, false},
    {"the resources read", true, {resources(200)}, false, true},
    {"a station left since the reading", true, {resources(200), undock}, true, false},
    {"read again after the station", true, {resources(200), undock, resources(200)}, false, true},
    {"a contract paid since the reading", true, {resources(200), shippedMessage(2013)}, true, false},
    {"read again after the contract", true, {resources(200), shippedMessage(2013), resources(260)}, false, true},
  };
  for(const Case& row : cases) {
    SCOPED_TRACE(row.why);
    const GoalTracker goals = trackerAfter(row.newGame, row.screens);
    EXPECT_EQ(goals.wantsInformation(), row.wanted);
    EXPECT_EQ(goals.saleCouldBeShown(), row.saleCouldBeShown);
  }
}

}
