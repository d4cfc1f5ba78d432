#include "balance/Report.h"

#include <sqlite3.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

namespace {
// A column of counts: how many battles ended each way, and their turns.
struct Tally {
  int won = 0;
  int retreated = 0;
  int lost = 0;
  int endless = 0;
  std::vector<int> turns;
  std::vector<int> bombTurns;

  void add(const BattleResult& result)
  {
    switch(result.outcome) {
    case Outcome::Won: ++won; break;
    case Outcome::Retreated: ++retreated; break;
    case Outcome::Lost: ++lost; break;
    case Outcome::Endless: ++endless; break;
    }
    turns.push_back(result.turns);
    if(result.outcome == Outcome::Won)
      bombTurns.push_back(result.bombTurns);
  }
  int count() const { return won + retreated + lost + endless; }
};

int median(std::vector<int> values)
{
  if(values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string percent(int part, int whole)
{
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << (whole == 0 ? 0.0 : 100.0 * part / whole) << "%";
  return text.str();
}

// Reads "SELECT key, value" rows of the built reference database.
std::map<std::string, std::string> readPairs(const std::string& sql)
{
  std::map<std::string, std::string> pairs;
  sqlite3* db = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if(sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK)
      while(sqlite3_step(query) == SQLITE_ROW)
        pairs[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))]
          = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return pairs;
}

UnitPrices unitPrices()
{
  UnitPrices prices;
  for(const auto& [name, cost] : readPairs("SELECT Name, UnitCost FROM Resource_Data WHERE ID <= 9"))
    prices[name] = std::stod(cost);
  return prices;
}

std::string shipName(int id)
{
  auto names = readPairs("SELECT ID, Name FROM Ship_Data WHERE ID <= 5");
  auto found = names.find(std::to_string(id));
  return found == names.end() ? std::to_string(id) : found->second;
}

const char* const PICKS[] = {"smallest", "median", "largest"};

void printShips(std::ostream& out, const std::vector<TrialLine>& lines)
{
  // [policy][ship][escorts]
  std::map<int, std::map<int, std::map<int, Tally>>> tallies;
  std::map<int, std::map<int, Tally>> byShip;
  for(const TrialLine& line : lines)
    if(line.kind == "ship" && line.error.empty()) {
      tallies[line.variant][line.start.ship][line.result.escorts].add(line.result);
      byShip[line.variant][line.start.ship].add(line.result);
    }
  for(const auto& [policy, ships] : tallies) {
    out << "\nShip battles, " << (policy == 0 ? "attacking" : "cautious (retreats below 30 % hull)")
        << ": won / retreated / lost of n, median rounds\n";
    out << std::left << std::setw(10) << "Start";
    for(int escorts = 0; escorts <= 2; ++escorts)
      out << std::setw(26) << (std::to_string(escorts) + " escort" + (escorts == 1 ? "" : "s"));
    out << "all: won\n";
    for(const auto& [ship, columns] : ships) {
      out << std::setw(10) << shipName(ship);
      for(int escorts = 0; escorts <= 2; ++escorts) {
        auto found = columns.find(escorts);
        std::ostringstream cell;
        if(found != columns.end()) {
          const Tally& t = found->second;
          cell << t.won << "/" << t.retreated << "/" << t.lost << " of " << t.count() << ", " << median(t.turns);
        }
        else
          cell << "-";
        out << std::setw(26) << cell.str();
      }
      const Tally& all = byShip[policy][ship];
      out << percent(all.won, all.count()) << "\n";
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
  out << "\nPlanetary battles: won / died / never ending (or not taken) of n, median turns, median bombing turns"
         " of the won\n";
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
        cell << t.won << "/" << t.lost << "/" << t.endless + t.retreated << " of " << t.count() << ", "
             << median(t.turns) << ", " << median(t.bombTurns);
      }
      out << std::setw(30) << cell.str();
    }
    out << "\n";
  }
}

void printEconomy(std::ostream& out, const std::vector<TrialLine>& lines)
{
  UnitPrices prices = unitPrices();
  struct Activity {
    double value = 0;
    long long turns = 0;
    int count = 0;
  };
  std::map<std::string, Activity> activities;
  for(const TrialLine& line : lines) {
    if(!line.error.empty() || (line.kind == "ship" && line.variant != 0))
      continue;
    Activity& activity = activities[line.kind == "ship" ? "ship battles" : "planetary battles"];
    activity.value += xarnValue(line.result.paid, prices);
    activity.turns += line.result.turns;
    ++activity.count;
  }
  out << "\nEconomy: resources paid, valued in Xarn at the market's unit prices\n";
  for(const auto& [name, activity] : activities)
    out << "  " << std::setw(20) << name << std::fixed << std::setprecision(1)
        << (activity.turns ? activity.value / activity.turns : 0.0) << " Xarn per turn, "
        << (activity.count ? activity.value / activity.count : 0.0) << " per battle (" << activity.count
        << " battles, " << activity.turns << " turns)\n";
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
  printEconomy(out, lines);
}
