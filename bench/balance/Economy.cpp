#include "balance/Economy.h"

#include "balance/Trips.h"

#include <array>
#include <regex>
#include <stdexcept>

namespace {
// Mining cycles before the trial sells what it has.
constexpr int MINING_CYCLES = 60;
// Battles fought for a mission before it counts as not carried out.
constexpr int MISSION_BATTLES = 5;
// The turns a career is followed for, and the turns its worth is read at.
constexpr int CAREER_TURNS = 150;
constexpr std::array<int, 2> CAREER_MARKS = {50, 150};
// The hull share below which the career's captain repairs.
constexpr double REPAIR_SHARE = 0.5;

// The starting picks a seed turns through: every ship, laser, missile and
// bomb in turn (the mining trial keeps the Lightron Blaster, laser 6).
Start startOf(unsigned seed)
{
  return startFor(static_cast<int>(1 + seed % 5), seed, Picks::Rotating);
}

// What the captain gained since before: every resource's count now less its
// count then.
Rewards gained(const Rewards& before, const Rewards& now)
{
  Rewards difference;
  for(const auto& [name, count] : now) {
    auto then = before.find(name);
    difference[name] = count - (then == before.end() ? 0 : then->second);
  }
  return difference;
}

// A price in the nine resources, by name.
using Price = Rewards;

bool affords(const Rewards& holdings, const Price& price)
{
  for(const auto& [name, amount] : price) {
    auto held = holdings.find(name);
    if(amount > 0 && (held == holdings.end() || held->second < amount))
      return false;
  }
  return true;
}

// The things a career waits to afford: the clones at their base prices.
std::map<std::string, Price> careerGoals()
{
  std::map<std::string, Price> goals;
  const char* const costs[] = {"Xarn", "Rubies", "Diamonds", "Draconic", "Lithium", "Uranium", "Plutonium",
    "Nuclear Waste"};
  std::string columns = "XarnCost, RubiesCost, DiamondsCost, DraconicCost, LithiumCost, UraniumCost, "
                        "PlutoniumCost, NuclearWasteCost";
  for(const std::vector<std::string>& row :
    referenceRows("SELECT Name, " + columns + " FROM Equipment_Data WHERE Category = 'Clone' ORDER BY ID")) {
    Price& price = goals[row[0]];
    for(std::size_t k = 0; k < std::size(costs); ++k)
      price[costs[k]] = std::stoll(row[k + 1]);
  }
  return goals;
}

// Docks at a station, fleeing what is met on the way.
void dock(Driver& game)
{
  for(int trip = 0; trip < 20; ++trip) {
    if(dockAtStation(game))
      return;
  }
  throw std::runtime_error("no station reached");
}

void depart(Driver& game)
{
  game.choose("Depart");
  settle(game);
}

// Mines the belt now on the screen: its figures go into line.
void mineBelt(Driver& game, TrialLine& line)
{
  static const std::regex cycleLength("Mining cycle length: ([0-9]+) seconds");
  std::smatch found;
  long long seconds = std::regex_search(game.screen().printed, found, cycleLength) ? std::stoll(found[1].str()) : 0;
  while(!game.screen().offers("Scan nearby asteroids"))
    game.carryOn(false);
  bool scanned = false;
  bool full = false;
  // A belt mined bare leaves nothing to target: the answers run out first.
  for(int answers = 0; !full && line.figures["cycles"] < MINING_CYCLES && answers < 20 * MINING_CYCLES; ++answers) {
    const Screen& screen = game.screen();
    if(screen.offers("Mine targeted asteroid")) {
      game.spendTurn();
      game.choose("Mine targeted asteroid");
      ++line.figures["cycles"];
      const std::string& printed = game.screen().printed;
      full = printed.find("Full cargo hold") != std::string::npos || printed.find("could be stored") != std::string::npos;
      if(printed.find("mined out") != std::string::npos)
        scanned = false;
    }
    else if(screen.offers("Scan nearby asteroids")) {
      // A scan that leaves nothing to target, or nothing in reach, ends
      // the mining: the trial does not fly the ship about the belt.
      if(scanned && screen.printed.find("No scan data yet") != std::string::npos)
        break;
      game.spendTurn();
      game.choose(scanned ? "Target an asteroid" : "Scan nearby asteroids");
      scanned = true;
    }
    else if(screen.printed.find("No asteroid is within range") != std::string::npos)
      break;
    else if(screen.shows("target this asteroid"))
      game.answer("y");
    else if(screen.options.size() > 0 && screen.prompt == Prompt::Number)
      game.answer("1");   // the nearest asteroid, or the one to approach
    else
      game.carryOn(false);
  }
  line.figures["seconds"] = seconds * line.figures["cycles"];
  while(!game.atGameMenu()) {
    const Screen& screen = game.screen();
    if(screen.shows("0) Cancel"))
      game.answer("0");   // the list of asteroids to approach
    else if(screen.offers("Stop mining targeted asteroid"))
      game.choose("Stop mining targeted asteroid");
    else if(screen.offers("Leave asteroid belt"))
      game.choose("Leave asteroid belt");
    else if(screen.offers("Hail the planet"))
      game.choose("Leave");
    else
      game.carryOn(false);
  }
}

// Sells every stack of ore in the hold at the station docked at.
void sellOre(Driver& game, TrialLine& line)
{
  static const std::regex sale("Sale of ([0-9]+) units");
  static const std::regex total("out of a total of ([0-9]+)");
  game.spendTurn();
  game.choose("Station Emporium");
  bool selling = true;
  for(int answers = 0; !game.screen().shows("10) Depart"); ++answers) {
    if(answers > 300)
      throw std::runtime_error("the sale never ended:\n" + game.screen().current);
    const Screen& screen = game.screen();
    std::smatch found;
    if(screen.printed.find("no items to sell") != std::string::npos)
      selling = false;
    if(std::regex_search(screen.printed, found, sale))
      line.figures["ore"] += std::stoll(found[1].str());
    if(screen.offers("Sell") && screen.offers("Buy"))
      game.choose(selling ? "Sell" : "Cancel");
    else if(screen.offers("Weapons, equipment, or resources"))
      game.choose(selling ? "Weapons, equipment, or resources" : "Cancel");
    else if(screen.shows("Where is the item"))
      game.choose(selling ? "Ship" : "Cancel");
    else if(std::regex_search(screen.current, found, total))
      game.answer(found[1].str());
    else if(screen.shows("You are selling"))
      game.answer("y");
    else if(screen.offers("Cancel")) {
      int ore = -1;
      for(const char* name : {"Ferrite", "Corundum", "Pitchblende"})
        ore = ore == -1 ? screen.optionNumber(name) : ore;
      selling = ore != -1;
      game.answer(selling ? std::to_string(ore) : "0");
    }
    else
      game.carryOn(false);
  }
}

// Buys a Grade C Clone at the E-Med Facility of the station docked at:
// false when the station has none or the purchase did not go through.
bool buyClone(Driver& game)
{
  if(!game.screen().offers("E-Med Facility"))
    return false;
  game.spendTurn();
  game.choose("E-Med Facility");
  while(!game.screen().offers("Grade C Clone"))
    game.carryOn(false);
  game.choose("Grade C Clone");
  bool bought = false;
  for(int answers = 0; !game.screen().shows("10) Depart") && answers < 50; ++answers) {
    bought = bought || game.screen().printed.find("Purchase complete") != std::string::npos;
    if(game.screen().offers("Yes"))
      game.choose("Yes");
    else if(game.screen().offers("Return to station menu"))
      game.choose("Return to station menu");
    else
      game.carryOn(true);
  }
  return bought || game.screen().printed.find("Purchase complete") != std::string::npos;
}

// Takes the first mission the office lists: false when the station has no
// such office or it lists nothing.
bool takeMission(Driver& game, const std::string& office)
{
  if(!game.screen().offers(office))
    return false;
  game.choose(office);
  while(!game.screen().offers("Undertake a new"))
    game.carryOn(false);
  game.choose("Undertake a new");
  bool listed = game.screen().optionNumber("Cancel") != -1 && game.screen().options.size() > 1;
  game.answer(listed ? "1" : "0");
  if(listed) {
    game.spendTurn();
    game.answer("y");
  }
  settle(game, "10) Depart");
  return listed;
}

// Hands in the first active mission at the office: true when it paid.
bool handInMission(Driver& game, const std::string& office)
{
  if(!game.screen().offers(office))
    return false;
  game.choose(office);
  while(!game.screen().offers("evaluation"))
    game.carryOn(false);
  game.choose("evaluation");
  game.spendTurn();
  game.answer("1");
  const std::string& told = game.screen().printed;
  bool paid = told.find("Bounty confirmed") != std::string::npos || told.find("Mission accomplished") != std::string::npos
    || told.find("has paid") != std::string::npos;
  settle(game, "10) Depart");
  return paid;
}
}



TrialLine runMiningTrial(unsigned seed)
{
  Start start = startOf(seed);
  start.laser = 6;
  return playTrial(newLine("mining", seed, start), [](Driver& game, TrialLine& line) {
    readStatus(game);
    Rewards before = game.holdings();
    // The planets in the order listed, until one has a belt.
    bool inBelt = false;
    for(int position = 1, trip = 0; !inBelt && position <= 15 && trip < 40; ++trip) {
      if(!travelToListed(game, position))
        continue;
      game.spendTurn();
      game.choose("Search for astroid belts");
      inBelt = game.screen().optionNumber("Asteroid Belt") != -1;
      if(inBelt)
        game.choose("Asteroid Belt");
      else {
        // A planet with no belt lists none and shows its orbit again.
        game.choose("Leave");
        settle(game);
        ++position;
      }
    }
    if(!inBelt)
      throw std::runtime_error("no planet listed has a belt");
    mineBelt(game, line);
    dock(game);
    sellOre(game, line);
    depart(game);
    readStatus(game);
    line.result.paid = gained(before, game.holdings());
    line.result.outcome = Outcome::Won;
  });
}



TrialLine runMissionTrial(unsigned seed, bool alliance)
{
  const std::string office = alliance ? "Earth Alliance Field Office" : "Bounty Office";
  return playTrial(newLine(alliance ? "alliance" : "bounty", seed, startOf(seed)), [&office](Driver& game, TrialLine& line) {
    readStatus(game);
    Rewards before = game.holdings();
    bool taken = false;
    for(int visit = 0; visit < 20 && !taken; ++visit) {
      dock(game);
      taken = takeMission(game, office);
      depart(game);
    }
    if(!taken)
      throw std::runtime_error("no " + office + " offered a mission");
    bool paid = false;
    for(int battle = 0; battle < MISSION_BATTLES && !paid && !game.ended(); ++battle) {
      if(!searchForShips(game))
        throw std::runtime_error(NO_SHIP_FOUND);
      if(fight(game, Policy{}).outcome != Outcome::Won)
        continue;
      for(int visit = 0; visit < 20 && !paid && !game.ended(); ++visit) {
        dock(game);
        bool here = game.screen().offers(office);
        paid = handInMission(game, office);
        depart(game);
        if(here)
          break;
      }
    }
    line.result.outcome = paid ? Outcome::Won : Outcome::Endless;
    if(!game.ended()) {
      readStatus(game);
      line.result.paid = gained(before, game.holdings());
    }
  });
}



TrialLine runCareerTrial(unsigned seed)
{
  static const std::map<std::string, Price> goals = careerGoals();
  TrialLine line = newLine("career", seed, startOf(seed));
  for(const auto& [name, price] : goals)
    line.figures[name] = -1;
  return playTrial(line, [](Driver& game, TrialLine& line) {
    readStatus(game);
    Rewards start = game.holdings();
    std::size_t mark = 0;
    Policy cautious;
    cautious.cautious = true;
    for(const auto& [name, price] : goals)
      if(affords(game.holdings(), price))
        line.figures[name] = 0;
    // A careful captain first buys a clone, so that a lost battle does not
    // end his game.
    dock(game);
    line.figures["clone bought"] = buyClone(game);
    depart(game);
    readStatus(game);
    // A repair that mended nothing (the docks asked more than he holds) is
    // not tried again before the next battle, and that battle is fought to
    // its end: retreating from every fight would leave him nothing to pay
    // the docks with.
    bool repairFailed = false;
    while(game.turns() < CAREER_TURNS && !game.ended()) {
      double hull = game.hullShare();
      if(!repairFailed && hull >= 0 && hull < REPAIR_SHARE) {
        std::optional<RepairVisit> visit = repairAtStation(game);
        if(visit)
          line.repairs.push_back(*visit);
        repairFailed = !visit || visit->repaired == Repaired::Nothing || visit->repaired == Repaired::ArmorOnly;
      }
      else if(searchForShips(game)) {
        fight(game, repairFailed ? Policy{} : cautious);
        repairFailed = false;
      }
      if(game.ended())
        break;
      readStatus(game);
      for(const auto& [name, price] : goals)
        if(line.figures[name] == -1 && affords(game.holdings(), price))
          line.figures[name] = game.turns();
      for(; mark < CAREER_MARKS.size() && game.turns() >= CAREER_MARKS[mark]; ++mark) {
        line.figures["value " + std::to_string(CAREER_MARKS[mark])] = static_cast<long long>(resourceValue(game.holdings()));
        line.figures["Xarn " + std::to_string(CAREER_MARKS[mark])] = game.holdings().at("Xarn");
      }
    }
    line.result.outcome = Outcome::Won;
    if(!game.ended())
      line.result.paid = gained(start, game.holdings());
  });
}



double resourceValue(const Rewards& resources)
{
  static const UnitPrices prices = [] {
    UnitPrices read;
    for(const std::vector<std::string>& row : referenceRows("SELECT Name, UnitCost FROM Resource_Data WHERE ID <= 9"))
      read[row[0]] = std::stod(row[1]);
    return read;
  }();
  return xarnValue(resources, prices);
}
