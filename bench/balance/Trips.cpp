#include "balance/Trips.h"

#include "balance/Battles.h"

#include "autoplay/RepairBill.h"
#include "support/ShippedMessage.h"

#include <regex>
#include <stdexcept>

namespace {
// Openings of the planet list before the planet counts as out of reach.
constexpr int LIST_OPENINGS = 600;
// Trips to a station before it counts as out of reach.
constexpr int STATION_TRIPS = 20;
// Searches for ships before a seed counts as meeting none.
constexpr int SEARCHES = 60;
// Entries of the station list looked at for a fair owner.
constexpr int STATION_LOOKS = 25;

// Picks the planet numbered on the list now showing and confirms the trip:
// true in orbit, false when a ship met on the way was fled from instead.
bool arriveAt(Driver& game, int number)
{
  game.answer(std::to_string(number));
  game.spendTurn();
  game.answer("y");
  if(game.screen().shows("1) Hail the planet"))
    return true;
  settle(game);
  if(inBattle(game.screen()))
    flee(game);
  return false;
}
}



void settle(Driver& game, const std::string& mark)
{
  while(!game.ended() && !game.atGameMenu() && !inBattle(game.screen())
    && (mark.empty() || !game.screen().shows(mark)))
    game.carryOn(false);
}



void flee(Driver& game)
{
  Policy fleeing;
  fleeing.flee = true;
  game.noteAmbush(fight(game, fleeing).outcome == Outcome::Lost);
}



bool travelTo(Driver& game, const std::string& planet)
{
  for(int opening = 0; opening < LIST_OPENINGS; ++opening) {
    game.choose("Show planets");
    int number = -1;
    for(const Option& option : game.screen().options)
      if(option.text == planet)
        number = option.number;
    if(number == -1) {
      game.choose("Cancel");
      settle(game);
      continue;
    }
    return arriveAt(game, number);
  }
  throw std::runtime_error("the planet list never offered " + planet);
}



bool travelToListed(Driver& game, int position)
{
  game.choose("Show planets");
  if(position >= static_cast<int>(game.screen().options.size())) {
    game.choose("Cancel");
    settle(game);
    return false;
  }
  return arriveAt(game, position);
}



bool dockAtStation(Driver& game)
{
  // The station list's entries are looked at in turn (a look costs no turn)
  // and the first whose owner is no worse than cool to the captain is
  // taken, as a captain who wants fair prices would; else the first.
  static const std::regex relation("Relation Status:\\s+(\\S+)");
  int pick = 1;
  for(int entry = 1; entry <= STATION_LOOKS; ++entry) {
    game.choose("Show stations");
    if(entry >= static_cast<int>(game.screen().options.size())) {
      game.choose("Cancel");
      settle(game);
      break;
    }
    game.answer(std::to_string(entry));
    std::smatch found;
    std::string told = game.screen().current;
    bool fair = std::regex_search(told, found, relation) && found[1].str() != "Enemies"
      && found[1].str() != "Paranoid" && found[1].str() != "Suspicious";
    game.answer("n");
    settle(game);
    if(fair) {
      pick = entry;
      break;
    }
  }
  game.choose("Show stations");
  game.answer(std::to_string(pick));
  game.spendTurn();
  game.answer("y");
  settle(game, "10) Depart");
  if(inBattle(game.screen())) {
    flee(game);
    return false;
  }
  return game.screen().shows("10) Depart");
}



bool searchForShips(Driver& game)
{
  for(int search = 0; search < SEARCHES && !game.ended(); ++search) {
    game.spendTurn();
    game.choose("Seach for ships");
    settle(game);
    if(inBattle(game.screen()))
      return true;
  }
  return false;
}



std::optional<RepairVisit> repairAtStation(Driver& game)
{
  // The texts the docks print when the captain cannot pay a repair.
  static const std::string refusals[] = {shippedMessage(2014), shippedMessage(2024)};
  for(int trip = 0; trip < STATION_TRIPS && !game.ended(); ++trip) {
    if(!dockAtStation(game))
      continue;
    std::optional<RepairVisit> visit;
    for(auto [repair, paidFor] : {std::pair{"Repair Both", Repaired::Everything},
          std::pair{"Repair Hull", Repaired::HullOnly}, std::pair{"Repair Armor", Repaired::ArmorOnly}}) {
      game.choose("Repair Docks");
      while(!game.screen().shows("10) Depart")) {
        if(game.screen().offers(repair)) {
          game.choose(repair);
          repair = "Back to station menu";  // once
        }
        else if(game.screen().offers("Back to station menu"))
          game.choose("Back to station menu");
        else if(game.screen().shows("Continue with Repair?")) {
          bool whole = !visit;
          if(whole)
            visit = readRepairBill(game.screen().current);
          game.answer("y");
          bool paid = true;
          for(const std::string& refusal : refusals)
            paid = paid && game.screen().printed.find(refusal) == std::string::npos;
          if(paid) {
            game.spendTurn();
            // The hull and then the armor, each paid apart, mend everything too.
            visit->repaired = whole || visit->repaired != Repaired::Nothing ? Repaired::Everything : paidFor;
          }
        }
        else
          game.carryOn(true);
      }
    }
    game.choose("Depart");
    settle(game);
    return visit;
  }
  return std::nullopt;
}



RepairVisit readRepairBill(const std::string& text)
{
  static const std::regex affinity("owns this station, (-?[0-9]+),");
  static const std::regex damage("Your (armor|hull) is damaged by ([0-9]+)%");
  std::smatch found;
  std::optional<std::array<long long, 4>> costs = readRepairCosts(text);
  if(!std::regex_search(text, found, affinity) || !costs)
    throw std::runtime_error("no repair bill on the docks' screen:\n" + text);
  RepairVisit visit;
  visit.affinity = std::stoi(found[1].str());
  for(auto at = std::sregex_iterator(text.begin(), text.end(), damage); at != std::sregex_iterator(); ++at)
    ((*at)[1].str() == "armor" ? visit.armorDamage : visit.hullDamage) = std::stoi((*at)[2].str());
  visit.bill = *costs;
  return visit;
}



void readStatus(Driver& game)
{
  game.choose("Ship Status");
  for(const char* screen : {"Detailed Player Information", "Basic Player Ship Information"}) {
    game.choose(screen);
    while(!game.screen().offers("Leave Information Database"))
      game.carryOn(false);
  }
  game.choose("Leave Information Database");
  settle(game);
}
