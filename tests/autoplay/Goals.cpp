/*
 * Describes each goal by two predicates, one that makes it possible and one that shows it done,
 * and keeps a tracker's marks against that table. Small functions return closures that search a
 * screen's printed text or its offered options, and makeGoals combines them into rows. For each
 * screen, observe lets the evidence take it in first and then tests the rows whose marks are still
 * unset. A tracker's states run parallel to the table by index, and the session can also set marks
 * by goal name. focus, missed and summary read those marks; startGame leaves them alone and
 * reaches only the evidence.
 */
#include "autoplay/Goals.h"

#include "autoplay/RewardTable.h"
#include "support/ShippedMessage.h"

#include <sstream>

namespace {
using Test = std::function<bool(const Screen&)>;
using Done = std::function<bool(const Screen&, const Evidence&)>;

// The screen printed text (before or after a pause).
Test printed(const std::string& text)
{
  // The text is captured by value, because the predicate ends up in the goal table and outlives
  // the argument it was built from.
  return [text](const Screen& screen) { return screen.printed.find(text) != std::string::npos; };
}

Test never()
{
  return [](const Screen&) { return false; };
}

// The screen printed message number (its text as the built content has it;
// a message the content lacks is never printed).
Test message(int number)
{
  std::string text = shippedMessage(number);
  // Searching for an empty text succeeds at position 0 of any string, so without this check a
  // message the content lacks would match every screen.
  if(text.empty())
    return never();
  return printed(text);
}

Test offered(const std::string& text)
{
  return [text](const Screen& screen) { return screen.offers(text); };
}

Test either(Test first, Test second)
{
  return [first, second](const Screen& screen) { return first(screen) || second(screen); };
}

Test both(Test first, Test second)
{
  return [first, second](const Screen& screen) { return first(screen) && second(screen); };
}

// The player's assets screen lists a stack named with text.
Test stored(const std::string& text)
{
  // The two texts need only appear on the same screen; nothing ties the name to a particular stack
  // or inventory.
  return both(printed("'s Inventory:"), printed(text));
}

// A reward table with one of the nine resources added.
bool earnedResource(const Screen& screen)
{
  return readRewardTable(screen.printed).paysResource();
}

// A battle won: a reward table showing a ship destroyed or surrendered, or
// anything added (a retreat, the captain's or every opponent's, shows the
// table with nothing added).
bool wonBattle(const Screen& screen)
{
  return readRewardTable(screen.printed).showsWin();
}

bool wonShipBattle(const Screen& screen)
{
  RewardTable table = readRewardTable(screen.printed);
  // Both conditions are needed: plundering a planet pays too, but its table has no kills by class,
  // so it counts as a battle won and not as a ship battle won.
  return table.afterShipBattle() && table.showsWin();
}

// The evaluation list names at least one mission besides "0) Cancel".
bool listsATakenMission(const Screen& screen)
{
  return screen.shows("missions to evaluate") && screen.options.size() > 1;
}

// A goal shown done by a screen alone.
Done seen(Test test)
{
  return [test](const Screen& screen, const Evidence&) { return test(screen); };
}

// A goal shown done by what the screens showed happened.
Done shown(bool (Evidence::*happened)() const)
{
  return [happened](const Screen&, const Evidence& evidence) { return (evidence.*happened)(); };
}

Done eitherDone(Done first, Done second)
{
  return [first, second](const Screen& screen, const Evidence& evidence) {
    return first(screen, evidence) || second(screen, evidence);
  };
}

// Row order is the order of pursuit, since focus returns the first open row. The second field says
// whether missed may report the goal. Rows completed by never() can only be finished through
// complete, and rows also enabled by never() only become possible through enable or complete, so
// those names must match what the session passes.
std::vector<GoalDef> makeGoals()
{
  return {
    {"hail a planet", true, offered("Hail the planet"), seen(offered("Ask for Information"))},
    {goal::WIN_BATTLE, true, either(offered("Attack Targeted Ship"), offered("Attack Shield")), seen(wonBattle)},
    {goal::WIN_SHIP_BATTLE, true, offered("Attack Targeted Ship"), seen(wonShipBattle)},
    {goal::EARN, true, either(offered("Attack Targeted Ship"), offered("Station Emporium")),
      eitherDone(seen(either(earnedResource, either(message(2013), message(2015)))), shown(&Evidence::salePaid))},
    {"retreat from a battle", false, offered("Retreat"), seen(printed("No rewards"))},
    {"bomb a planet", true, offered("Launch bombs"), shown(&Evidence::populationFell)},
    {"trade at a station", true, offered("Station Emporium"), shown(&Evidence::salePaid)},
    {"store goods at a station", true, offered("Move a non-ship item"),
      seen(printed("successfully transfered to the station"))},
    {"retrieve goods from storage", false, offered("Get an item from storage"),
      seen(printed("successfully transfered to your ship"))},
    {"buy a mining laser", false, both(printed("Mining Laser"), offered("Yes")), seen(stored("Mining Laser"))},
    {"buy a clone", false, offered("Grade C Clone"), seen(stored("Clone"))},
    {"mine an asteroid", true, offered("Mine targeted asteroid"), shown(&Evidence::oreStored)},
    {"take a mission", true, printed("currently available missions"), seen(listsATakenMission)},
    {"turn in a mission", false, listsATakenMission,
      seen(either(either(message(2013), message(2015)), either(message(2014), message(2016))))},
    {goal::INFO_SCREENS, true, offered("Leave Information Database"), seen(never())},
    {goal::SAVE, true, never(), seen(never())},
    {goal::CONTINUE, true, never(), seen(never())},
  };
}
}



const std::vector<GoalDef>& goalTable()
{
  // Built once, on the first call, which is also when the message texts are looked up. Later calls
  // return the same vector, so references and indexes into it stay valid.
  static const std::vector<GoalDef> goals = makeGoals();
  return goals;
}



GoalTracker::GoalTracker()
  : states(goalTable().size())
{
}



void GoalTracker::observe(const Screen& screen, int turn)
{
  // Must come before the loop: the screen being observed may hold the very reading that shows an
  // earlier claim true, and the predicates below ask the evidence about it.
  evidence.read(screen);
  const std::vector<GoalDef>& goals = goalTable();
  for(std::size_t i = 0; i < goals.size(); ++i) {
    if(states[i].enabledAt < 0 && goals[i].enables(screen))
      states[i].enabledAt = turn;
    // A goal done shows it was possible, even when the offer went unseen.
    if(!states[i].done && goals[i].completes(screen, evidence)) {
      states[i].done = true;
      if(states[i].enabledAt < 0)
        states[i].enabledAt = turn;
    }
  }
}



// Keeps the earliest turn when the goal is already possible, and ignores a name that is not in the
// table.
void GoalTracker::enable(const std::string& name, int turn)
{
  int i = indexOf(name);
  if(i >= 0 && states[static_cast<std::size_t>(i)].enabledAt < 0)
    states[static_cast<std::size_t>(i)].enabledAt = turn;
}



// No turn is known here, so a goal never seen possible is dated to turn 0. An unknown name changes
// nothing.
void GoalTracker::complete(const std::string& name)
{
  int i = indexOf(name);
  if(i < 0)
    return;
  State& state = states[static_cast<std::size_t>(i)];
  state.done = true;
  if(state.enabledAt < 0)
    state.enabledAt = 0;
}



bool GoalTracker::isOpen(const std::string& name) const
{
  int i = indexOf(name);
  return i >= 0 && states[static_cast<std::size_t>(i)].enabledAt >= 0 && !states[static_cast<std::size_t>(i)].done;
}



bool GoalTracker::isDone(const std::string& name) const
{
  int i = indexOf(name);
  return i >= 0 && states[static_cast<std::size_t>(i)].done;
}



std::string GoalTracker::focus() const
{
  const std::vector<GoalDef>& goals = goalTable();
  for(std::size_t i = 0; i < goals.size(); ++i)
    if(states[i].enabledAt >= 0 && !states[i].done)
      return goals[i].name;
  return "";
}



// A goal that became possible after lastTurn is let off: with lastTurn 40, one possible since turn
// 38 is reported and one since turn 45 is not. The test for 0 or more keeps out goals never seen,
// whose -1 would otherwise pass as an early turn.
std::vector<std::string> GoalTracker::missed(int lastTurn) const
{
  std::vector<std::string> lines;
  const std::vector<GoalDef>& goals = goalTable();
  for(std::size_t i = 0; i < goals.size(); ++i)
    if(goals[i].required && !states[i].done && states[i].enabledAt >= 0 && states[i].enabledAt <= lastTurn)
      lines.push_back(std::string("never managed to ") + goals[i].name + " (possible from turn "
        + std::to_string(states[i].enabledAt) + ")");
  return lines;
}



std::string GoalTracker::summary() const
{
  std::ostringstream text;
  const std::vector<GoalDef>& goals = goalTable();
  for(std::size_t i = 0; i < goals.size(); ++i) {
    const char* state = states[i].done ? "done" : states[i].enabledAt >= 0 ? "POSSIBLE, NOT DONE" : "not seen";
    text << "  " << goals[i].name << ": " << state << "\n";
  }
  return text.str();
}



// The comparison is by text, as name is a std::string. Callers must check for -1 before casting
// the result to an unsigned index.
int GoalTracker::indexOf(const std::string& name) const
{
  const std::vector<GoalDef>& goals = goalTable();
  for(std::size_t i = 0; i < goals.size(); ++i)
    if(name == goals[i].name)
      return static_cast<int>(i);
  return -1;
}
