// How the balance report counts: what makes a battle won, how a repair's
// bill is read from the docks' screen, and a trial's line read back as it
// was written.

#include "balance/Report.h"
#include "balance/Trials.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// The rows fix the order in which outcomeOf decides: a destroyed ship is Lost even after a kill, a
// paid kill is Won even on a retreating turn, and only without either does retreating tell
// Retreated from Fled. Amounts count, not names: a table listing Xarn 0 and Frigate Kills 0 is no
// win, while 240 Xarn with no kill is one.
TEST(BalanceCounting, ABattleIsWonOnlyWhenItDestroyedOrTookSomething)
{
  struct Case {
    const char* what;
    Rewards paid;
    bool destroyed;
    bool retreating;
    Outcome expected;
  };
  const Case cases[] = {
    {"a kill", {{"Xarn", 0}, {"Frigate Kills", 1}}, false, false, Outcome::Won},
    {"a surrendered ship's load", {{"Xarn", 240}, {"Frigate Kills", 0}}, false, false, Outcome::Won},
    {"a planet's plunder", {{"Xarn", 1200}, {"Combat EXP", 0}}, false, false, Outcome::Won},
    {"every opponent fled: a table of nothing", {{"Xarn", 0}, {"Combat EXP", 0}, {"Frigate Kills", 0}}, false, false,
      Outcome::Fled},
    {"no table at all", {}, false, false, Outcome::Fled},
    {"the captain's own retreat", {}, false, true, Outcome::Retreated},
    {"a kill on the turn the captain turned to retreat", {{"Frigate Kills", 1}}, false, true, Outcome::Won},
    {"destroyed after a kill", {{"Frigate Kills", 1}}, true, false, Outcome::Lost},
    {"destroyed while fleeing", {}, true, true, Outcome::Lost},
  };
  for(const Case& c : cases)
    EXPECT_EQ(outcomeOf(c.paid, c.destroyed, c.retreating), c.expected) << c.what;
}



TEST(BalanceCounting, OnlyTheGameoverEndsTheCaptainAGameThatExitedWithoutItFailed)
{
  // While the game still runs the exit code is not looked at, so -1 merely fills the place.
  EXPECT_FALSE(endsCaptain("1) Show planets within 50LY\n", false, -1));
  EXPECT_TRUE(endsCaptain("Your ship is destroyed.\nGameover...\n", false, -1));
  // The text is searched before the exit is considered, so a game that has printed its Gameover
  // and then quit still counts as a death.
  EXPECT_TRUE(endsCaptain("Gameover...\n", true, 0));
  // GameOver derives from std::runtime_error, so its handler has to stand first; the other way
  // round, a crash taken for a death would land in the runtime_error branch and be judged only by
  // its message.
  try {
    endsCaptain("Segmentation fault\n", true, 139);
    ADD_FAILURE() << "a game that exited without its Gameover is a failed trial";
  }
  catch(const GameOver&) {
    ADD_FAILURE() << "a crashed game counted as the captain's death";
  }
  catch(const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("code 139"), std::string::npos) << error.what();
  }
}



// The first screen shows four groups of costs: per point, armor, hull and total. Only the last may
// become the bill: for Xarn, 13 a point gives 1300 for 100% armor and 1014 for 78% hull, together
// 2314. Reading an earlier group would give 13, 1300 or 1014 instead.
TEST(BalanceCounting, TheRepairBillIsTheDocksOwnTotalForTheDamageTaken)
{
  const std::string both = "Due to your current affinity with the entity that owns this station, -12, the cost for"
    " repairing your armor and hull to full strength will be, per percentage point (rounded):\n"
    "Xarn Cost: 13\nRuby Cost: 9\nDiamond Cost: 8\nDraconic Cost: 12\n\n"
    "Your armor is damaged by 100%.  The cost to repair will be: \n"
    "Xarn Cost: 1300\nRuby Cost: 900\nDiamond Cost: 800\nDraconic Cost: 1200\n\n"
    "Your hull is damaged by 78%.  The cost to repair will be: \n"
    "Xarn Cost: 1014\nRuby Cost: 702\nDiamond Cost: 624\nDraconic Cost: 936\n\n"
    "The total cost to repair will be: \n"
    "Xarn Cost: 2314\nRuby Cost: 1602\nDiamond Cost: 1424\nDraconic Cost: 2136\n\nContinue with Repair?\n";
  RepairVisit visit = readRepairBill(both);
  EXPECT_EQ(visit.affinity, -12);
  EXPECT_EQ(visit.armorDamage, 100);
  EXPECT_EQ(visit.hullDamage, 78);
  EXPECT_EQ(visit.bill, (std::array<long long, 4>{2314, 1602, 1424, 2136}));

  // With only the hull damaged there is no armor paragraph and no separate sum: the total stands
  // in the hull's own sentence. The armor damage must then read as 0, and the bill is 40 points at
  // 2, 1, 1 and 3.
  const std::string hull = "Due to your current affinity with the entity that owns this station, 80, the cost for"
    " repairing your hull to full strength will be, per percentage point (rounded):\n"
    "Xarn Cost: 2\nRuby Cost: 1\nDiamond Cost: 1\nDraconic Cost: 3\n\n"
    "Your hull is damaged by 40%.  The total cost to repair will be: \n"
    "Xarn Cost: 80\nRuby Cost: 40\nDiamond Cost: 40\nDraconic Cost: 120\n\nContinue with Repair?\n";
  RepairVisit hullOnly = readRepairBill(hull);
  EXPECT_EQ(hullOnly.affinity, 80);
  EXPECT_EQ(hullOnly.armorDamage, 0);
  EXPECT_EQ(hullOnly.hullDamage, 40);
  EXPECT_EQ(hullOnly.bill, (std::array<long long, 4>{80, 40, 40, 120}));

  // A screen without a bill is a trial the docks failed, not a free repair.
  EXPECT_THROW(readRepairBill("Welcome to the repair docks.\n"), std::runtime_error);
  // The cut keeps the opening sentence with its affinity of 80 but drops every cost and the damage
  // line, so finding an affinity alone must not pass for a bill.
  EXPECT_THROW(readRepairBill(hull.substr(0, hull.find("Xarn Cost: 2")) + "Continue with Repair?\n"), std::runtime_error);
}



TEST(BalanceCounting, TheSearchShareCountsTheSearchesThatMetNothingAndEachSearchOnce)
{
  // Here turns is everything the captain spent and rounds the part spent in battle, so their
  // difference is the number of searches: 10 turns with 7 rounds makes 3.
  auto attacking = [](Picks picks, int turns, int rounds, const std::string& error) {
    TrialLine line = newLine("ship", 4, Start{2, 1, 31, 102}, picks);
    line.turns = turns;
    line.result.turns = rounds;
    line.error = error;
    return line;
  };
  // Only the variant sets this line apart from the first one below; it stands for the same seed's
  // searches fought under another policy, which must not be counted twice.
  TrialLine cautious = attacking(Picks::First, 10, 7, "");
  cautious.variant = 1;
  const std::vector<TrialLine> lines = {
    attacking(Picks::First, 10, 7, ""),             // met a ship at the third search
    attacking(Picks::First, 60, 0, NO_SHIP_FOUND),  // sixty searches met nothing
    attacking(Picks::Rotating, 10, 7, ""),          // the same searches again
    attacking(Picks::Strongest, 10, 7, ""),
    attacking(Picks::First, 30, 0, "no question within the time after:"),
    cautious,
  };
  std::ostringstream report;
  printReport(report, lines);
  // The first two lines alone count: 3 searches that met a ship and 60 that met none make 63, and
  // 1 in 63 is 1.6%, printed as 2%. The other picks and the variant repeat searches already
  // counted, and the timed-out trial says nothing about whether ships were there to meet.
  EXPECT_NE(report.str().find("2% (1 ships met in 63 searches)"), std::string::npos) << report.str();
}



TEST(BalanceCounting, APlanetNeverReachedLeavesItsTrialUnfinishedNotNeverEnding)
{
  PlanetTrial trial;
  trial.attempts = 3;
  int trips = 0;
  bool killed = false;
  // The steps stand in for the game, so the loop of attackPlanet runs without a process. The
  // lambdas hold trips and killed by reference, which lets a step replaced later change what ended
  // reports.
  PlanetSteps steps;
  steps.reach = [&trips] { ++trips; return false; };   // every trip meets a ship and flees it
  steps.battle = [] { return BattleResult{}; };
  steps.repair = [] { return std::optional<RepairVisit>(); };
  steps.ended = [&killed] { return killed; };
  TrialLine line = newLine("planet", 3, Start{});
  try {
    attackPlanet(trial, steps, line);
    ADD_FAILURE() << "a planet never reached counted as " << static_cast<int>(line.result.outcome);
  }
  catch(const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "the planet was not reached in " + std::to_string(TRIPS) + " trips");
  }
  // The trips must be used up exactly: one fewer would give up early, and one more would overrun
  // the limit named in the message.
  EXPECT_EQ(trips, TRIPS);

  // Killed fleeing on the way: the trial is lost (by playTrial), not unfinished.
  steps.reach = [&killed] { killed = true; return false; };
  // The death happens inside reach, before any battle, so attackPlanet has to ask ended after a
  // failed trip and return quietly with no attempt counted.
  TrialLine lost = newLine("planet", 3, Start{});
  EXPECT_NO_THROW(attackPlanet(trial, steps, lost));
  EXPECT_EQ(lost.attempts, 0);

  // Reached every time, retreating from each battle: three attempts, a
  // repair between each two, the battles added up.
  killed = false;
  int repairs = 0;
  steps.reach = [] { return true; };
  steps.battle = [] {
    BattleResult battle;
    battle.outcome = Outcome::Retreated;
    battle.turns = 4;
    return battle;
  };
  steps.repair = [&repairs] { ++repairs; return std::optional<RepairVisit>(RepairVisit{}); };
  TrialLine retreated = newLine("planet", 3, Start{});
  attackPlanet(trial, steps, retreated);
  // Three battles of 4 turns add up to 12, and a repair falls only between attempts, which makes
  // two; none follows the last battle.
  EXPECT_EQ(retreated.attempts, 3);
  EXPECT_EQ(retreated.result.outcome, Outcome::Retreated);
  EXPECT_EQ(retreated.result.turns, 12);
  EXPECT_EQ(retreated.repairs.size(), 2u);
}



TEST(BalanceCounting, ATrialLineReadsBackAsItWasWritten)
{
  // Nearly every field gets a value other than its default, so one left out by toText or fromText
  // shows up as a difference instead of matching by chance.
  TrialLine line = newLine("planet", 17, Start{2, 1, 31, 102}, Picks::First, 4);
  line.result.outcome = Outcome::Fled;
  line.result.turns = 38;
  line.result.bombTurns = 8;
  line.result.escorts = 1;
  line.result.hullLow = true;
  line.result.paid = {{"Xarn", 1500}, {"Frigate Kills", 1}};
  line.attempts = 2;
  line.figures = {{"shields", 3}, {"band", 5}};
  line.turns = 61;
  RepairVisit visit;
  visit.affinity = -80;
  visit.armorDamage = 100;
  visit.hullDamage = 55;
  visit.bill = {4340, 2945, 3100, 5425};
  visit.repaired = Repaired::HullOnly;
  // A full visit followed by a default one shows that the visits keep their order and that the
  // second takes over nothing from the first.
  line.repairs = {visit, RepairVisit{}};
  // The quotation marks are deliberate: text quoted inside the message must not end the field
  // early when the line is read back.
  line.error = "no ship found in \"60\" searches";

  TrialLine back = fromText(toText(line));
  EXPECT_EQ(back.kind, "planet");
  EXPECT_EQ(back.seed, 17u);
  EXPECT_EQ(back.start.ship, 2);
  EXPECT_EQ(back.start.bomb, 102);
  EXPECT_EQ(back.picks, Picks::First);
  EXPECT_EQ(back.variant, 4);
  EXPECT_EQ(back.result.outcome, Outcome::Fled);
  EXPECT_EQ(back.result.turns, 38);
  EXPECT_EQ(back.result.bombTurns, 8);
  EXPECT_EQ(back.result.escorts, 1);
  EXPECT_TRUE(back.result.hullLow);
  EXPECT_EQ(back.result.paid, line.result.paid);
  EXPECT_EQ(back.attempts, 2);
  EXPECT_EQ(back.figures, line.figures);
  EXPECT_EQ(back.turns, 61);
  // This one is an ASSERT because the lines below index both visits, which would run past the end
  // of a shorter vector.
  ASSERT_EQ(back.repairs.size(), 2u);
  EXPECT_EQ(back.repairs[0].affinity, -80);
  EXPECT_EQ(back.repairs[0].hullDamage, 55);
  EXPECT_EQ(back.repairs[0].bill, visit.bill);
  EXPECT_EQ(back.repairs[0].repaired, Repaired::HullOnly);
  EXPECT_EQ(back.repairs[1].repaired, Repaired::Nothing);
  EXPECT_EQ(back.error, line.error);
}
