/*
 * Plays the ship and planetary trials and turns their results into text and back. Every trial
 * starts as a line from newLine and goes through playTrial, which owns the Driver, runs the
 * trial's body and turns what it throws into a lost or unfinished line. attackPlanet holds the
 * loop of repeated attempts and reaches the game only through the callbacks in PlanetSteps. toText
 * and fromText are a pair: they must write and read the same fields in the same order.
 */
#include "balance/Trials.h"

#include "balance/Trips.h"

#include <sqlite3.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {
struct PlanetRow {
  std::string name;
  long long population = 0;
  int shields = 0;
};

// The living planets of the saved game, smallest population first.
std::vector<PlanetRow> savedPlanets(const std::string& folder)
{
  sqlite3* db = nullptr;
  std::vector<PlanetRow> rows;
  if(sqlite3_open_v2((folder + "/kdSave.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    // Ties in population are broken by ID, so the same save gives the same order and the same
    // pick. A failed open or prepare leaves rows empty and ends in the exception below.
    if(sqlite3_prepare_v2(db, "SELECT Name, Current_Pop,"
         " (SELECT COUNT(*) FROM Planetary_Shields WHERE PID = Generated_Planets.ID)"
         " FROM Generated_Planets WHERE Is_Destroyed = 0 ORDER BY Current_Pop, ID", -1, &query, nullptr) == SQLITE_OK)
      while(sqlite3_step(query) == SQLITE_ROW)
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), sqlite3_column_int64(query, 1),
          sqlite3_column_int(query, 2)});
    // Finalizing a null statement does nothing, so this also holds after a failed prepare. The
    // handle is closed even when opening failed, as SQLite asks.
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  if(rows.empty())
    throw std::runtime_error("the saved game holds no planets");
  return rows;
}
}



std::vector<TrialLine> runShipTrial(unsigned seed, const Start& start, Picks picks)
{
  std::vector<TrialLine> lines;
  for(int cautious = 0; cautious <= 1; ++cautious) {
    TrialLine line = playTrial(newLine("ship", seed, start, picks, cautious), [cautious](Driver& game, TrialLine& line) {
      if(!searchForShips(game))
        throw std::runtime_error(NO_SHIP_FOUND);
      Policy policy;
      policy.cautious = cautious == 1;
      line.result = fight(game, policy);
    });
    lines.push_back(line);
    // After an error the attacking line stands alone, and the cautious policy gets no line for
    // this seed.
    if(!line.error.empty())
      break;
    // The cautious captain plays as the attacking one until his hull is low:
    // without a low hull his battle is the same one.
    if(cautious == 0 && !line.result.hullLow) {
      // The finished line is copied under the cautious variant instead of playing the battle
      // again, so both policies still have a line each.
      line.variant = 1;
      lines.push_back(line);
      break;
    }
  }
  return lines;
}



TrialLine runPlanetTrial(const PlanetTrial& trial)
{
  TrialLine line = newLine("planet", trial.seed, trial.start, Picks::Rotating,
    static_cast<int>(trial.pick) + (trial.cautious ? 3 : 0));
  return playTrial(line, [&trial](Driver& game, TrialLine& line) {
    // The planets are read from the save file, so the game has to be saved and settled before
    // savedPlanets opens it.
    game.choose("Save Game");
    settle(game);
    std::vector<PlanetRow> planets = savedPlanets(game.folder());
    // The rows are sorted by population, so the ends are the smallest and largest. The median is
    // the upper middle one: index 3 of 6 planets. target refers into planets, which must outlive
    // the callbacks below.
    const PlanetRow& target = trial.pick == PlanetPick::Smallest ? planets.front()
      : trial.pick == PlanetPick::Median ? planets[planets.size() / 2] : planets.back();
    line.figures["shields"] = target.shields;
    Policy policy;
    policy.cautious = trial.cautious;
    policy.turnCap = trial.turnCap;
    PlanetSteps steps;
    steps.reach = [&game, &target] { return travelTo(game, target.name); };
    steps.battle = [&game, &policy] {
      game.choose("Attack planet");
      return fight(game, policy);
    };
    steps.repair = [&game] { return repairAtStation(game); };
    steps.ended = [&game] { return game.ended(); };
    attackPlanet(trial, steps, line);
  });
}



void attackPlanet(const PlanetTrial& trial, const PlanetSteps& steps, TrialLine& line)
{
  BattleResult& total = line.result;
  // Trips and attempts are limited separately: a trip that doesn't reach the planet uses up a trip
  // but no attempt. ended() is asked before each trip because the captain may die on the way.
  for(int trip = 0; trip < TRIPS && line.attempts < trial.attempts && !steps.ended(); ++trip) {
    if(!steps.reach())
      continue;
    ++line.attempts;
    BattleResult battle = steps.battle();
    total.turns += battle.turns;
    total.bombTurns += battle.bombTurns;
    total.hullLow = total.hullLow || battle.hullLow;
    for(const auto& [name, amount] : battle.paid)
      total.paid[name] += amount;
    // Turns and pay add up over the attempts, but the outcome is the last battle's. With 3
    // attempts, two retreats and a win give Won, with up to two repair visits. Only a retreat
    // leads to another try.
    total.outcome = battle.outcome;
    if(battle.outcome != Outcome::Retreated)
      break;
    // No repair follows the last allowed attempt, as no battle would profit from it. An empty
    // result adds no visit.
    if(line.attempts < trial.attempts)
      if(std::optional<RepairVisit> visit = steps.repair())
        line.repairs.push_back(*visit);
  }
  if(line.attempts == 0 && !steps.ended())
    throw std::runtime_error("the planet was not reached in " + std::to_string(TRIPS) + " trips");
}



Start startFor(int ship, unsigned seed, Picks picks)
{
  switch(picks) {
  case Picks::First: return {ship, FIRST_PICKS.laser, FIRST_PICKS.missile, FIRST_PICKS.bomb};
  case Picks::Strongest: return {ship, STRONGEST_PICKS.laser, STRONGEST_PICKS.missile, STRONGEST_PICKS.bomb};
  case Picks::Rotating: break;
  }
  // The seed is read like a number with mixed digits, so 6 * 6 * 4 = 144 consecutive seeds cover
  // each combination once. Seed 100 gives the offsets 4, 16 % 6 = 4 and 2 % 4 = 2.
  return {ship, FIRST_PICKS.laser + static_cast<int>(seed % 6), FIRST_PICKS.missile + static_cast<int>(seed / 6 % 6),
    FIRST_PICKS.bomb + static_cast<int>(seed / 36 % 4)};
}



std::string picksName(Picks picks)
{
  switch(picks) {
  case Picks::First: return "first picks";
  case Picks::Strongest:
    return "picks " + std::to_string(STRONGEST_PICKS.laser) + "/" + std::to_string(STRONGEST_PICKS.missile) + "/"
      + std::to_string(STRONGEST_PICKS.bomb);
  case Picks::Rotating: break;
  }
  return "rotating picks";
}



TrialLine newLine(const std::string& kind, unsigned seed, const Start& start, Picks picks, int variant)
{
  TrialLine line;
  line.kind = kind;
  line.seed = seed;
  line.start = start;
  line.picks = picks;
  line.variant = variant;
  return line;
}



TrialLine playTrial(TrialLine line, const std::function<void(Driver&, TrialLine&)>& body)
{
  // Declared outside the try so that the turns and figures can still be read after an exception.
  // It stays null when the Driver's constructor throws.
  std::unique_ptr<Driver> game;
  try {
    game = std::make_unique<Driver>(line.seed);
    game->newGame(line.start);
    body(*game, line);
    // Gone for good on the way (fleeing a ship met there) or in a battle.
    if(game->ended())
      line.result.outcome = Outcome::Lost;
  }
  catch(const GameOver&) {
    // The captain's death is a result, not a failure: error stays empty and the trial counts in
    // the tables.
    line.result.outcome = Outcome::Lost;
  }
  catch(const std::exception& error) {
    line = unfinished(line, error);
  }
  if(game) {
    line.turns = game->turns();
    line.figures["ambushes"] = game->ambushesMet();
    line.figures["revived"] = game->revivals();
    line.figures["killed fleeing"] = game->killedFleeing();
  }
  return line;
}



TrialLine unfinished(TrialLine line, const std::exception& error)
{
  line.error = error.what();
  // Keeps the text form on one line, since std::quoted leaves line breaks as they are.
  std::replace(line.error.begin(), line.error.end(), '\n', '|');
  return line;
}



std::string toText(const TrialLine& line)
{
  std::ostringstream text;
  // Fields are separated by spaces, so kind must hold none; names and the error are quoted because
  // they may. Each list is preceded by its size, except the bill, whose length is fixed. Enums
  // travel as their numbers.
  text << line.kind << ' ' << line.seed << ' ' << line.start.ship << ' ' << line.start.laser << ' ' << line.start.missile << ' '
       << line.start.bomb << ' ' << static_cast<int>(line.picks) << ' ' << line.variant << ' ' << static_cast<int>(line.result.outcome) << ' '
       << line.result.turns << ' ' << line.result.bombTurns << ' ' << line.result.escorts << ' '
       << line.result.hullLow << ' ' << line.attempts << ' ' << line.result.paid.size();
  for(const auto& [name, amount] : line.result.paid)
    text << ' ' << std::quoted(name) << ' ' << amount;
  text << ' ' << line.figures.size();
  for(const auto& [name, amount] : line.figures)
    text << ' ' << std::quoted(name) << ' ' << amount;
  text << ' ' << line.turns << ' ' << line.repairs.size();
  for(const RepairVisit& visit : line.repairs) {
    text << ' ' << visit.affinity << ' ' << visit.armorDamage << ' ' << visit.hullDamage;
    for(long long cost : visit.bill)
      text << ' ' << cost;
    text << ' ' << static_cast<int>(visit.repaired);
  }
  text << ' ' << std::quoted(line.error);
  return text.str();
}



TrialLine fromText(const std::string& text)
{
  std::istringstream in(text);
  TrialLine line;
  int outcome = 0;
  int picks = 0;
  std::size_t paid = 0;
  in >> line.kind >> line.seed >> line.start.ship >> line.start.laser >> line.start.missile >> line.start.bomb >> picks
     >> line.variant
     >> outcome >> line.result.turns >> line.result.bombTurns >> line.result.escorts >> line.result.hullLow
     >> line.attempts >> paid;
  line.result.outcome = static_cast<Outcome>(outcome);
  line.picks = static_cast<Picks>(picks);
  for(std::size_t i = 0; i < paid; ++i) {
    std::string name;
    long long amount = 0;
    in >> std::quoted(name) >> amount;
    line.result.paid[name] = amount;
  }
  std::size_t figures = 0;
  in >> figures;
  for(std::size_t i = 0; i < figures; ++i) {
    std::string name;
    long long amount = 0;
    in >> std::quoted(name) >> amount;
    line.figures[name] = amount;
  }
  std::size_t repairs = 0;
  in >> line.turns >> repairs;
  for(std::size_t i = 0; i < repairs; ++i) {
    // The visit is filled in place through this reference, which the next emplace_back may
    // invalidate.
    RepairVisit& visit = line.repairs.emplace_back();
    int repaired = 0;
    in >> visit.affinity >> visit.armorDamage >> visit.hullDamage;
    for(long long& cost : visit.bill)
      in >> cost;
    in >> repaired;
    visit.repaired = static_cast<Repaired>(repaired);
  }
  in >> std::quoted(line.error);
  return line;
}
