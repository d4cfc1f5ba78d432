#include "balance/Trips.h"

#include "balance/Battles.h"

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
  fight(game, fleeing);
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
  game.answer("y");
  settle(game, "10) Depart");
  if(inBattle(game.screen())) {
    flee(game);
    return false;
  }
  return game.screen().shows("10) Depart");
}



bool searchForShips(Driver& game, int& turns)
{
  for(int search = 0; search < SEARCHES && !game.ended(); ++search) {
    game.choose("Seach for ships");
    ++turns;
    settle(game);
    if(inBattle(game.screen()))
      return true;
  }
  return false;
}



void repairAtStation(Driver& game)
{
  for(int trip = 0; trip < STATION_TRIPS && !game.ended(); ++trip) {
    if(!dockAtStation(game))
      continue;
    for(const char* repair : {"Repair Both", "Repair Hull", "Repair Armor"}) {
      game.choose("Repair Docks");
      while(!game.screen().shows("10) Depart")) {
        if(game.screen().offers(repair)) {
          game.choose(repair);
          repair = "Back to station menu";  // once
        }
        else if(game.screen().offers("Back to station menu"))
          game.choose("Back to station menu");
        else
          game.carryOn(true);
      }
    }
    game.choose("Depart");
    settle(game);
    return;
  }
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
