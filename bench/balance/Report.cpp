/*
 * Turns the finished trials into the report's text tables. printReport walks the lines once to
 * list and count the failures, then hands the same unchanged list to one print function per
 * section. Each of these filters the lines by kind and error, groups them in ordered maps, and
 * writes the groups; a section without matching trials prints nothing. Battles gather in a Tally,
 * pay and turns in an Activity, and both are reduced to text by the median, share and percent
 * helpers. Trials with an error stay out of the tables, except that the search statistics also
 * take those that found no ship.
 */
#include "balance/Report.h"

#include "balance/Economy.h"

#include "autoplay/RepairBill.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

namespace {
// A column of counts: how many battles ended each way, and their turns.
struct Tally {
  // The five counters are kept apart from the turn lists because count() adds them up as the
  // denominator of the shares. An outcome needs its own counter, its case in add and its term in
  // count, or the shares come out wrong.
  int won = 0;
  int fled = 0;
  int retreated = 0;
  int lost = 0;
  int endless = 0;
  std::vector<int> turns;
  // Holds won battles only, so its median and maximum say how long a successful bombing takes. It
  // is therefore shorter than turns as soon as one battle ends another way.
  std::vector<int> bombTurns;

  void add(const BattleResult& result)
  {
    switch(result.outcome) {
    case Outcome::Won: ++won; break;
    case Outcome::Fled: ++fled; break;
    case Outcome::Retreated: ++retreated; break;
    case Outcome::Lost: ++lost; break;
    case Outcome::Endless: ++endless; break;
    }
    turns.push_back(result.turns);
    if(result.outcome == Outcome::Won)
      bombTurns.push_back(result.bombTurns);
  }
  int count() const { return won + fled + retreated + lost + endless; }
  // "won/fled/retreated/lost", the ship tables' cell.
  std::string cell() const
  {
    // Endless battles have no place in this cell, so its four numbers can add up to less than
    // count().
    return std::to_string(won) + "/" + std::to_string(fled) + "/" + std::to_string(retreated) + "/" + std::to_string(lost);
  }
};

// Takes a copy because it sorts, so callers keep their own order. With an even count it returns
// the upper of the two middle values, not their average: {2, 4, 7, 9} has size 4, index 2, and
// gives 7. An empty list gives 0, which a reader can't tell from a true median of 0.
int median(std::vector<int> values)
{
  if(values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int maximum(const std::vector<int>& values)
{
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// part / whole, 0 when whole is.
double share(double part, double whole)
{
  return whole == 0 ? 0.0 : part / whole;
}

std::string percent(int part, int whole)
{
  std::ostringstream text;
  // The 100.0 makes the division a floating one before rounding: 2 of 3 becomes 66.67 and prints
  // as "67%". A whole of 0 prints "0%", since share catches it.
  text << std::fixed << std::setprecision(0) << share(100.0 * part, whole) << "%";
  return text.str();
}

std::string oneDecimal(double value)
{
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << value;
  return text.str();
}

std::string shipName(int id)
{
  // IDs are compared as text because the rows come back as strings. An ID outside the query's
  // range, or one without a row, falls back to the bare number, so a table still gets its row
  // label.
  for(const std::vector<std::string>& row : referenceRows("SELECT ID, Name FROM Ship_Data WHERE ID <= 5"))
    if(row[0] == std::to_string(id))
      return row[1];
  return std::to_string(id);
}

// Indexed by variant % 3. runPlanetTrial stores the pick's enum value there and adds 3 for the
// cautious policy, so this order must follow PlanetPick.
const char* const PICKS[] = {"smallest", "median", "largest"};

// The ship battle tables: for each policy, each starting ship's battles by
// escorts, with the first picks beside the rotating picks.
void printShips(std::ostream& out, const std::vector<TrialLine>& lines)
{
  constexpr int ALL = 3;   // the escorts key that counts every battle
  // [policy][picks][ship][escorts, or ALL]
  std::map<int, std::map<Picks, std::map<int, std::map<int, Tally>>>> tallies;
  // Each battle is added twice, once under its own escort count and once under ALL. That works
  // because ALL lies outside the 0 to 2 the columns show; a battle with 1 escort lands in keys 1
  // and 3.
  for(const TrialLine& line : lines)
    if(line.kind == "ship" && line.error.empty())
      for(int escorts : {line.result.escorts, ALL})
        tallies[line.variant][line.picks][line.start.ship][escorts].add(line.result);
  const Picks groups[] = {Picks::First, Picks::Rotating};
  constexpr int CELL = 15;
  for(auto& [policy, byPicks] : tallies) {
    out << "\nShip battles, " << (policy == 0 ? "attacking" : "cautious (retreats below 30 % hull)")
        << ": won / opponent fled / retreated / lost, median rounds\n";
    out << std::left << std::setw(10) << "";
    // The heading spans its whole group: three escort columns of 15 and the 13 of the total
    // column, 58 characters. It has to change together with the widths used below.
    for(Picks picks : groups)
      out << std::setw(3 * CELL + 13) << picksName(picks);
    out << "\n" << std::setw(10) << "Start";
    for(std::size_t group = 0; group < std::size(groups); ++group) {
      for(int escorts = 0; escorts <= 2; ++escorts)
        out << std::setw(CELL) << (std::to_string(escorts) + " escort" + (escorts == 1 ? "" : "s"));
      out << std::setw(13) << "all: won";
    }
    out << "\n";
    // The ships are collected over all picks first, so a ship tried with only one kind of picks
    // still gets its row. Having them in a set of their own also keeps the loop below apart from
    // the maps it may add to.
    std::set<int> ships;
    for(const auto& [picks, byShip] : byPicks)
      for(const auto& [ship, columns] : byShip)
        ships.insert(ship);
    for(int ship : ships) {
      out << std::setw(10) << shipName(ship);
      for(Picks picks : groups) {
        // Indexing adds an empty entry for a ship without battles under these picks, which is why
        // the maps aren't const here. The escort columns then show "-", looked up with find so
        // that no empty Tally appears, while the total reads "0% of 0".
        std::map<int, Tally>& columns = byPicks[picks][ship];
        for(int escorts = 0; escorts <= 2; ++escorts) {
          auto found = columns.find(escorts);
          // The cell is joined into one string first, because setw pads just the next item
          // written; separate pieces would break the columns.
          out << std::setw(CELL)
              << (found == columns.end() ? "-" : found->second.cell() + ", " + std::to_string(median(found->second.turns)));
        }
        const Tally& all = columns[ALL];
        out << std::setw(13) << (percent(all.won, all.count()) + " of " + std::to_string(all.count()));
      }
      out << "\n";
    }
  }
}

// A figure of a trial's line, 0 when the trial has none.
long long figureOf(const TrialLine& line, const char* key)
{
  // Uses find rather than indexing because the line is const and must not gain figures by being
  // read. A missing figure and a stored 0 look the same to the caller.
  auto found = line.figures.find(key);
  return found == line.figures.end() ? 0 : found->second;
}

std::string planetColumn(const TrialLine& line)
{
  // Variants 0 to 2 are attacking and 3 to 5 cautious, so variant 4 is the cautious trial of the
  // median planet. The text is also the map key, so the columns come out in alphabetical order.
  return shipName(line.start.ship) + (line.variant >= 3 ? " cautious" : " attacking");
}

// A planetary table: rows by a key of each trial, a column for each start
// and policy.
void printPlanetTable(std::ostream& out, const std::vector<TrialLine>& lines, const std::string& title,
  const std::function<int(const TrialLine&)>& rowOf, const std::function<std::string(int)>& rowName)
{
  std::map<std::string, std::map<int, Tally>> tallies;
  for(const TrialLine& line : lines)
    if(line.kind == "planet" && line.error.empty())
      tallies[planetColumn(line)][rowOf(line)].add(line.result);
  if(tallies.empty())
    return;
  // The row keys are joined over all columns, since one start may have met a key another never
  // did; the column without it prints "-". The set also puts the rows in ascending order.
  std::set<int> rows;
  for(const auto& [column, byRow] : tallies)
    for(const auto& [row, tally] : byRow)
      rows.insert(row);
  constexpr int CELL = 34;
  out << "\n" << title << "\n" << std::left << std::setw(12) << "";
  for(const auto& [column, byRow] : tallies)
    out << std::setw(CELL) << column;
  out << "\n";
  for(int row : rows) {
    out << std::setw(12) << rowName(row);
    for(auto& [column, byRow] : tallies) {
      std::ostringstream cell;
      auto found = byRow.find(row);
      if(found == byRow.end())
        cell << "-";
      else {
        const Tally& t = found->second;
        // Retreated and fled are added together as "not taken", so the four numbers sum to the
        // count. The turn median covers every outcome, the bombing figures just the won battles.
        cell << t.won << "/" << t.lost << "/" << t.endless << "/" << t.retreated + t.fled << " of " << t.count() << ", "
             << median(t.turns) << ", " << median(t.bombTurns) << "/" << maximum(t.bombTurns);
      }
      out << std::setw(CELL) << cell.str();
    }
    out << "\n";
  }
}

void printPlanets(std::ostream& out, const std::vector<TrialLine>& lines)
{
  const std::string outcomes = "won / died / never ending / not taken (retreated) of n, median turns, median/most"
                               " bombing turns of the won";
  // The same battles are tabulated twice with different row keys: first by the planet picked, then
  // by the shield figure runPlanetTrial stored. Both tables therefore have the same totals per
  // column.
  printPlanetTable(out, lines, "Planetary battles by planet: " + outcomes,
    [](const TrialLine& line) { return line.variant % 3; }, [](int pick) { return std::string(PICKS[pick]); });
  printPlanetTable(out, lines,
    "Planetary battles by the planet's shields (a count the game's rules draw by technology band): " + outcomes,
    [](const TrialLine& line) { return static_cast<int>(figureOf(line, "shields")); },
    [](int shields) { return std::to_string(shields) + " shield" + (shields == 1 ? "" : "s"); });
}

// What one activity paid, added up over the trials that ended; the ones that
// never did (a battle past its turn cap, a mission never handed in) apart.
struct Activity {
  double value = 0;
  long long turns = 0;
  long long seconds = 0;  // of mining
  long long cycles = 0;
  int count = 0;
  int lost = 0;
  int endless = 0;
  long long endlessTurns = 0;
};

// The activity a trial's pay counts for, or "" for none. A cautious ship
// trial is a second look at the same battles, a career a life of several.
std::string activityOf(const TrialLine& line)
{
  // An empty name tells printActivities to skip the line. Planetary trials of both policies share
  // a name below, because variant % 3 drops the policy, so their pay and turns are mixed.
  if(line.kind == "ship")
    return line.variant != 0 ? "" : std::string("ship battles, ") + picksName(line.picks);
  if(line.kind == "planet")
    return std::string("planetary battles, ") + PICKS[line.variant % 3];
  if(line.kind == "bounty")
    return "bounty missions";
  if(line.kind == "alliance")
    return "Alliance missions";
  if(line.kind == "mining")
    return "mining";
  return "";
}

// The figures behind each activity's pay that the game's rules fix, so that
// no tuning of the content changes them.
const std::pair<const char*, const char*> RULES[] = {
  {"ship battles", "a destroyed ship pays a share of its load by a roll (all 40 in 100, 15 % 35 in 100, 25 % 25 in"
                   " 100), a surrendered one twice that, a fled one nothing; a retreat succeeds 46 in 100"},
  {"planetary battles", "the plunder, a draw by technology band times that band's plunder factor, paid once, when"
                        " the planet falls; the shield count, drawn by technology band (a collapsed shield returns two"
                        " rounds later, so three or more hold against a captain alone)"},
  {"missions", "nothing: the rewards are the content's"},
  {"mining", "a sale pays a quarter of the ore's cost; a cycle's ore is cut to whole units"},
  {"repairs", "the docks' price per percentage point, by affinity band"},
};

void printActivities(std::ostream& out, const std::vector<TrialLine>& lines)
{
  std::map<std::string, Activity> activities;
  for(const TrialLine& line : lines) {
    std::string name = activityOf(line);
    if(!line.error.empty() || name.empty())
      continue;
    Activity& activity = activities[name];
    // An endless trial counts only in the two endless fields. Its capped turns would otherwise
    // pull down the rate of the trials that did end.
    if(line.result.outcome == Outcome::Endless) {
      ++activity.endless;
      activity.endlessTurns += line.turns;
      continue;
    }
    activity.value += resourceValue(line.result.paid);
    // This is the whole trial's turn count, with trips, searches and dockings, and not
    // result.turns, which holds the battle rounds alone. A lost trial stays in with its pay and
    // its turns.
    activity.turns += line.turns;
    activity.lost += line.result.outcome == Outcome::Lost;
    activity.seconds += figureOf(line, "seconds");
    activity.cycles += figureOf(line, "cycles");
    ++activity.count;
  }
  if(activities.empty())
    return;
  out << "\nEconomy: resources gained, valued in Xarn at the market's unit prices, per turn of the trials that"
         " ended\n(missions with their battles' loot, mining by the ore's sale); every turn counted alike: trips,"
         " searches for ships,\nbattle rounds, fleeing on the way, dockings, missions taken and handed in, belt steps\n";
  out << "  " << std::left << std::setw(30) << "activity" << std::right << std::setw(9) << "per turn" << std::setw(11)
      << "per trial" << std::setw(8) << "trials" << std::setw(8) << "turns" << std::setw(6) << "lost"
      << "   never ended (their turns)\n";
  double highest = 0;
  // -1 stands for no rate seen yet, as 0 is a rate an activity can really have.
  double lowest = -1;
  for(const auto& [name, activity] : activities) {
    // A ratio of the sums, so long trials weigh more: 100 Xarn in 10 turns and 20 in 30 give 120 /
    // 40 = 3.0, not the mean of 10.0 and 0.7.
    double rate = share(activity.value, static_cast<double>(activity.turns));
    // An activity whose trials were all endless has a rate of 0 from share; counting it would make
    // lowest 0 and suppress the comparison.
    if(activity.count > 0) {
      highest = std::max(highest, rate);
      lowest = lowest < 0 ? rate : std::min(lowest, rate);
    }
    out << "  " << std::left << std::setw(30) << name << std::right << std::setw(9) << oneDecimal(rate)
        << std::setw(11) << oneDecimal(share(activity.value, activity.count)) << std::setw(8) << activity.count << std::setw(8)
        << activity.turns << std::setw(6) << activity.lost << "   " << activity.endless << " (" << activity.endlessTurns
        << ")";
    // Trials without a "seconds" figure add 0, so this part shows up for mining alone. Value times
    // 60 over seconds gives pay per minute: 300 Xarn in 120 seconds is 150.0.
    if(activity.seconds > 0)
      out << "; " << oneDecimal(share(activity.value * 60.0, static_cast<double>(activity.seconds)))
          << " per minute of mining cycles, " << oneDecimal(share(static_cast<double>(activity.turns), activity.count))
          << " turns and " << oneDecimal(share(static_cast<double>(activity.cycles), activity.count)) << " cycles a trip";
    out << "\n";
  }
  // Also guards the division: one activity that paid nothing makes lowest 0, and the line is left
  // out.
  if(lowest > 0 && activities.size() > 1)
    out << "  highest / lowest per turn: " << std::fixed << std::setprecision(2) << highest / lowest << "x\n";
  out << "  Fixed by the game's rules, whatever the content:\n";
  for(const auto& [activity, rule] : RULES)
    out << "    " << activity << ": " << rule << "\n";
}

// A figure's median over the visits, as text.
template<typename Field>
std::string medianOf(const std::vector<RepairVisit>& visits, Field field)
{
  std::vector<int> values;
  // The cast lets one median serve fields of different types, so the values have to fit in an int.
  for(const RepairVisit& visit : visits)
    values.push_back(static_cast<int>(field(visit)));
  return std::to_string(median(values));
}

void printRepairs(std::ostream& out, const std::vector<TrialLine>& lines)
{
  std::map<std::string, std::vector<RepairVisit>> byKind;
  // A visit belongs either to a career or to the planetary heading, which takes the repairs of
  // every other kind. A trial may add several visits, so these are counts of visits and not of
  // trials.
  for(const TrialLine& line : lines)
    if(line.error.empty())
      for(const RepairVisit& visit : line.repairs)
        byKind[line.kind == "career" ? "careers" : "planetary battles, between attempts"].push_back(visit);
  if(byKind.empty())
    return;
  out << "\nRepairs: the bill of the damage taken, at the station visited, as its docks' confirm screen showed it"
         " (the price per point by affinity band is the game's rule)\n";
  for(const auto& [kind, visits] : byKind) {
    std::map<Repaired, int> repaired;
    for(const RepairVisit& visit : visits)
      ++repaired[visit.repaired];
    int whole = static_cast<int>(visits.size());
    // Indexing the map yields 0 for a result no visit had, so the sentence can name all four
    // without checks.
    out << "  " << kind << ": " << whole << " visits; everything mended at " << repaired[Repaired::Everything] << " ("
        << percent(repaired[Repaired::Everything], whole) << "), the hull alone at " << repaired[Repaired::HullOnly]
        << ", the armor alone at " << repaired[Repaired::ArmorOnly] << ", nothing at " << repaired[Repaired::Nothing]
        << " (" << percent(repaired[Repaired::Nothing], whole) << ")\n";
    out << "    median damage: armor " << medianOf(visits, [](const RepairVisit& v) { return v.armorDamage; })
        << " %, hull " << medianOf(visits, [](const RepairVisit& v) { return v.hullDamage; })
        << " %; median affinity " << medianOf(visits, [](const RepairVisit& v) { return v.affinity; })
        << "; median bill:";
    // The medians are taken per resource, so the bill shown may mix several visits and need not be
    // one that was ever asked. bill and REPAIR_RESOURCES are walked by the same index and must
    // keep the same order.
    for(std::size_t k = 0; k < REPAIR_RESOURCES.size(); ++k)
      out << " " << medianOf(visits, [k](const RepairVisit& v) { return v.bill[k]; }) << " " << REPAIR_RESOURCES[k];
    out << "\n";
  }
}

// The battles against two escorts, the hardest of the first battles, by
// the weapons picked.
void printTwoEscorts(std::ostream& out, const std::vector<TrialLine>& lines)
{
  // [policy][ship][picks]
  std::map<int, std::map<int, std::map<Picks, Tally>>> tallies;
  for(const TrialLine& line : lines)
    if(line.kind == "ship" && line.error.empty() && line.result.escorts == 2)
      tallies[line.variant][line.start.ship][line.picks].add(line.result);
  const Picks groups[] = {Picks::First, Picks::Rotating, Picks::Strongest};
  constexpr int CELL = 22;
  for(auto& [policy, byShip] : tallies) {
    out << "\nAgainst two escorts by the weapons picked, " << (policy == 0 ? "attacking" : "cautious")
        << ": won / opponent fled / retreated / lost, won share\n" << std::left << std::setw(10) << "Start";
    for(Picks picks : groups)
      out << std::setw(CELL) << picksName(picks);
    out << "\n";
    for(auto& [ship, byPicks] : byShip) {
      out << std::setw(10) << shipName(ship);
      for(Picks picks : groups) {
        // Picks without battles give an empty Tally here and print "0/0/0/0, 0%", unlike the "-"
        // of the ship table. The won share is of all battles, endless ones included.
        const Tally& t = byPicks[picks];
        out << std::setw(CELL) << (t.cell() + ", " + percent(t.won, t.count()));
      }
      out << "\n";
    }
  }
}

void printSearches(std::ostream& out, const std::vector<TrialLine>& lines)
{
  // The attacking ship trials of the first picks (the other picks replay
  // the same searches): their turns are the searches and the rounds. A
  // trial that met no ship counts its searches too.
  std::map<int, std::pair<int, int>> met;   // [ship] = {battles, searches}
  for(const TrialLine& line : lines)
    if(line.kind == "ship" && line.variant == 0 && line.picks == Picks::First
      && (line.error.empty() || line.error == NO_SHIP_FOUND)) {
      // Adds 1 when a ship was met and 0 when the trial ended with NO_SHIP_FOUND. Each search
      // costs a turn, so the turns outside the battle are the searches: 12 turns with 9 rounds are
      // 3 searches for 1 ship, 33%.
      met[line.start.ship].first += line.error.empty();
      met[line.start.ship].second += line.turns - line.result.turns;
    }
  if(met.empty())
    return;
  out << "\nSearch for ships: the share of searches that met a ship (the first battle of each ship trial, first picks)\n";
  for(const auto& [ship, counts] : met)
    out << "  " << std::left << std::setw(10) << shipName(ship) << percent(counts.first, counts.second) << " ("
        << counts.first << " ships met in " << counts.second << " searches)\n";
}

void printAmbushes(std::ostream& out, const std::vector<TrialLine>& lines)
{
  // [kind] = {trials, ships met, captains killed fleeing}
  std::map<std::string, std::array<long long, 3>> byKind;
  for(const TrialLine& line : lines)
    if(line.error.empty() && line.kind != "ship") {
      // A new kind starts with three zeros, since the map value-initializes the array.
      std::array<long long, 3>& counts = byKind[line.kind];
      ++counts[0];
      counts[1] += figureOf(line, "ambushes");
      counts[2] += figureOf(line, "killed fleeing");
    }
  if(byKind.empty())
    return;
  out << "\nShips met on a trip and fled from (a captain killed fleeing counts as lost, or died, above)\n";
  for(const auto& [kind, counts] : byKind)
    out << "  " << std::left << std::setw(10) << kind << counts[1] << " met in " << counts[0] << " trials, "
        << counts[2] << " captains killed fleeing\n";
}

void printCareers(std::ostream& out, const std::vector<TrialLine>& lines)
{
  std::map<std::string, std::vector<int>> figures;
  int careers = 0;
  int died = 0;
  int revived = 0;
  int cloned = 0;
  for(const TrialLine& line : lines)
    if(line.kind == "career" && line.error.empty()) {
      ++careers;
      died += line.result.outcome == Outcome::Lost;
      // A sum of wakings, so one captain who woke twice adds 2.
      revived += static_cast<int>(figureOf(line, "revived"));
      cloned += static_cast<int>(figureOf(line, "clone bought"));
      // A negative figure marks a goal never reached and is dropped, so each list's size is the
      // number of careers that got there, and the medians speak of those alone.
      for(const auto& [name, value] : line.figures)
        if(value >= 0)
          figures[name].push_back(static_cast<int>(value));
    }
  if(careers == 0)
    return;
  out << "\nA new captain's career (a Grade C Clone first, then cautious ship battles, repairs below half hull): "
      << careers << " careers, " << cloned << " bought the clone, " << revived << " woke in a clone, " << died
      << " ended by death\n";
  for(const char* mark : {"50", "150"}) {
    const std::vector<int>& value = figures[std::string("value ") + mark];
    out << "  after " << std::left << std::setw(3) << mark << " turns: worth median " << median(value) << " Xarn, of it Xarn median "
        << median(figures[std::string("Xarn ") + mark]) << " (" << value.size() << " careers got there)\n";
  }
  for(const char* goal : {"Grade C Clone", "Grade B Clone", "Grade A Clone"}) {
    const std::vector<int>& turns = figures[goal];
    out << "  " << std::left << std::setw(14) << goal;
    if(turns.empty())
      out << " never affordable within the career\n";
    else
      out << " affordable after median " << median(turns) << " turns (" << turns.size() << " of " << careers
          << " within the career)\n";
  }
}
}



void printReport(std::ostream& out, const std::vector<TrialLine>& lines)
{
  int errors = 0;
  for(const TrialLine& line : lines)
    if(!line.error.empty()) {
      // The counter rises for every failure, but only the first three are spelled out, so a broken
      // run doesn't bury the tables.
      if(errors++ < 3)
        out << "not finished: " << line.kind << " seed " << line.seed << ": " << line.error << "\n";
    }
  out << lines.size() << " trials, " << errors << " not finished\n";
  printShips(out, lines);
  printTwoEscorts(out, lines);
  printSearches(out, lines);
  printPlanets(out, lines);
  printActivities(out, lines);
  printAmbushes(out, lines);
  printCareers(out, lines);
  printRepairs(out, lines);
}
