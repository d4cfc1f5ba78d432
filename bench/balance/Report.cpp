#include "balance/Report.h"

#include "balance/Economy.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

namespace {
// A column of counts: how many battles ended each way, and their turns.
struct Tally {
  int won = 0;
  int fled = 0;
  int retreated = 0;
  int lost = 0;
  int endless = 0;
  std::vector<int> turns;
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
};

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

std::string percent(int part, int whole)
{
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << (whole == 0 ? 0.0 : 100.0 * part / whole) << "%";
  return text.str();
}

std::string shipName(int id)
{
  for(const std::vector<std::string>& row : referenceRows("SELECT ID, Name FROM Ship_Data WHERE ID <= 5"))
    if(row[0] == std::to_string(id))
      return row[1];
  return std::to_string(id);
}

const char* const PICKS[] = {"smallest", "median", "largest"};

// The ship battle tables: for each policy, each starting ship's battles by
// escorts, with the first picks beside the rotating picks.
void printShips(std::ostream& out, const std::vector<TrialLine>& lines)
{
  constexpr int ALL = 3;   // the escorts key that counts every battle
  // [policy][picks][ship][escorts, or ALL]
  std::map<int, std::map<Picks, std::map<int, std::map<int, Tally>>>> tallies;
  for(const TrialLine& line : lines)
    if(line.kind == "ship" && line.error.empty())
      for(int escorts : {line.result.escorts, ALL})
        tallies[line.variant][line.picks][line.start.ship][escorts].add(line.result);
  const std::pair<Picks, const char*> groups[] = {{Picks::First, "first picks"}, {Picks::Rotating, "rotating picks"}};
  constexpr int CELL = 15;
  for(auto& [policy, byPicks] : tallies) {
    out << "\nShip battles, " << (policy == 0 ? "attacking" : "cautious (retreats below 30 % hull)")
        << ": won / opponent fled / retreated / lost, median rounds\n";
    out << std::left << std::setw(10) << "";
    for(const auto& [picks, title] : groups)
      out << std::setw(3 * CELL + 13) << title;
    out << "\n" << std::setw(10) << "Start";
    for(std::size_t group = 0; group < std::size(groups); ++group) {
      for(int escorts = 0; escorts <= 2; ++escorts)
        out << std::setw(CELL) << (std::to_string(escorts) + " escort" + (escorts == 1 ? "" : "s"));
      out << std::setw(13) << "all: won";
    }
    out << "\n";
    std::map<int, bool> ships;
    for(const auto& [picks, byShip] : byPicks)
      for(const auto& [ship, columns] : byShip)
        ships[ship] = true;
    for(const auto& [ship, shown] : ships) {
      out << std::setw(10) << shipName(ship);
      for(const auto& [picks, title] : groups) {
        std::map<int, Tally>& columns = byPicks[picks][ship];
        for(int escorts = 0; escorts <= 2; ++escorts) {
          std::ostringstream cell;
          auto found = columns.find(escorts);
          if(found == columns.end())
            cell << "-";
          else {
            const Tally& t = found->second;
            cell << t.won << "/" << t.fled << "/" << t.retreated << "/" << t.lost << ", " << median(t.turns);
          }
          out << std::setw(CELL) << cell.str();
        }
        const Tally& all = columns[ALL];
        out << std::setw(13) << (percent(all.won, all.count()) + " of " + std::to_string(all.count()));
      }
      out << "\n";
    }
  }
}

void printPlanets(std::ostream& out, const std::vector<TrialLine>& lines)
{
  // [start and policy][pick]
  std::map<std::string, std::map<int, Tally>> tallies;
  for(const TrialLine& line : lines)
    if(line.kind == "planet" && line.error.empty()) {
      std::string column = shipName(line.start.ship) + (line.variant >= 3 ? " cautious" : " attacking");
      tallies[column][line.variant % 3].add(line.result);
    }
  if(tallies.empty())
    return;
  out << "\nPlanetary battles: won / died / never ending (or not taken) of n, median turns, median/most bombing"
         " turns of the won\n";
  out << std::left << std::setw(10) << "Planet";
  for(const auto& [column, picks] : tallies)
    out << std::setw(30) << column;
  out << "\n";
  for(int pick = 0; pick < 3; ++pick) {
    out << std::setw(10) << PICKS[pick];
    for(const auto& [column, picks] : tallies) {
      auto found = picks.find(pick);
      std::ostringstream cell;
      if(found != picks.end()) {
        const Tally& t = found->second;
        cell << t.won << "/" << t.lost << "/" << t.endless + t.retreated + t.fled << " of " << t.count() << ", "
             << median(t.turns) << ", " << median(t.bombTurns) << "/" << maximum(t.bombTurns);
      }
      out << std::setw(30) << cell.str();
    }
    out << "\n";
  }
}

// What one activity paid, added up over its trials.
struct Activity {
  double value = 0;
  long long turns = 0;
  long long seconds = 0;  // of mining
  long long cycles = 0;
  int count = 0;
  int lost = 0;
};

const char* activityOf(const TrialLine& line)
{
  if(line.kind == "ship")
    return line.variant == 0 ? "ship battles" : nullptr;
  if(line.kind == "planet")
    return "planetary battles";
  if(line.kind == "bounty")
    return "bounty missions";
  if(line.kind == "alliance")
    return "Alliance missions";
  if(line.kind == "mining")
    return "mining";
  return nullptr;
}

void printActivities(std::ostream& out, const std::vector<TrialLine>& lines)
{
  std::map<std::string, Activity> activities;
  for(const TrialLine& line : lines) {
    const char* name = activityOf(line);
    if(!line.error.empty() || !name)
      continue;
    Activity& activity = activities[name];
    activity.value += resourceValue(line.result.paid);
    activity.turns += line.result.turns;
    activity.lost += line.result.outcome == Outcome::Lost;
    auto figure = [&line](const char* key) {
      auto found = line.figures.find(key);
      return found == line.figures.end() ? 0LL : found->second;
    };
    activity.seconds += figure("seconds");
    activity.cycles += figure("cycles");
    ++activity.count;
  }
  if(activities.empty())
    return;
  out << "\nEconomy: resources gained, valued in Xarn at the market's unit prices (missions with their battles'"
         " loot; mining by the ore's sale)\n";
  double highest = 0;
  double lowest = -1;
  for(const auto& [name, activity] : activities) {
    double perTurn = activity.turns ? activity.value / static_cast<double>(activity.turns) : 0.0;
    highest = std::max(highest, perTurn);
    lowest = lowest < 0 ? perTurn : std::min(lowest, perTurn);
    out << "  " << std::left << std::setw(18) << name << std::right << std::fixed << std::setprecision(1)
        << std::setw(7) << perTurn << " Xarn per turn, " << std::setw(9)
        << (activity.count ? activity.value / activity.count : 0.0) << " per trial ("
        << activity.count << " trials, " << activity.turns << " turns, " << activity.lost << " lost)";
    if(activity.seconds > 0)
      out << "; " << activity.value * 60.0 / static_cast<double>(activity.seconds) << " per minute of mining cycles, "
          << static_cast<double>(activity.turns) / activity.count << " turns and "
          << static_cast<double>(activity.cycles) / activity.count << " cycles a trip";
    out << "\n";
  }
  if(lowest > 0 && activities.size() > 1)
    out << "  highest / lowest per turn: " << std::setprecision(2) << highest / lowest << "x\n";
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
      auto figure = [&line](const char* key) {
        auto found = line.figures.find(key);
        return found == line.figures.end() ? 0 : static_cast<int>(found->second);
      };
      revived += figure("revived");
      cloned += figure("clone bought");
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
  for(const char* goal : {"Grade C Clone", "Grade B Clone", "Grade A Clone", "half repair", "full repair"}) {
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
      if(errors++ < 3)
        out << "not finished: " << line.kind << " seed " << line.seed << ": " << line.error << "\n";
    }
  out << lines.size() << " trials, " << errors << " not finished\n";
  printShips(out, lines);
  printPlanets(out, lines);
  printActivities(out, lines);
  printCareers(out, lines);
}
