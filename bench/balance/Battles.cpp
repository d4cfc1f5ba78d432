#include "balance/Battles.h"

#include "autoplay/RewardTable.h"

#include <regex>

namespace {
// The captain's turn screens: the menu shows, the answer is the attack
// option, or the retreat.
struct TurnMenu {
  const char* mark;
  const char* attack;
  bool bombing;
  bool look;   // the menu offers "Check Ship Status"
};

const TurnMenu TURN_MENUS[] = {
  {"1) Attack Targeted Ship", "Attack Targeted Ship", false, true},
  {"1) Attack Shield", "Attack Shield", false, true},
  {"1) Attack Targeted Defense", "Attack Targeted Defense", false, true},
  {"2) Launch bombs", "Launch bombs", true, false},
};

// The screens between turns and their answers.
struct Reply {
  const char* mark;
  const char* answer;
};

const Reply REPLIES[] = {
  {"1) Fire all weapons", "1"},
  {"1) Fire all bombs", "1"},
  {"target this vessle", "y"},
  {"target this defense", "y"},
  {"2) Answer the hail", "1"},            // ignore an opponent's hail
  {"1) Tell them to go to hell", "1"},    // refuse to surrender
  {"Pay the ransom?", "n"},
  {"1) Up", "7"},                          // a move goes back at once
};
}



bool inBattle(const Screen& screen)
{
  for(const TurnMenu& menu : TURN_MENUS)
    if(screen.shows(menu.mark))
      return true;
  for(const Reply& reply : REPLIES)
    if(screen.shows(reply.mark))
      return true;
  return screen.shows("prepare to be boarded");
}



BattleResult fight(Driver& game, const Policy& policy)
{
  static const std::regex vessels("Target [0-9]+ of ([0-9]+)");
  BattleResult result;
  bool retreating = false;
  bool looked = false;
  const int revivals = game.revivals();
  while(!game.ended() && !game.atGameMenu()) {
    const Screen& screen = game.screen();
    std::smatch found;
    if(std::regex_search(screen.current, found, vessels))
      result.escorts = std::max(result.escorts, std::stoi(found[1].str()) - 1);
    const TurnMenu* turn = nullptr;
    for(const TurnMenu& menu : TURN_MENUS)
      if(screen.shows(menu.mark))
        turn = &menu;
    if(turn) {
      if(result.turns >= policy.turnCap) {
        result.outcome = Outcome::Endless;
        return result;
      }
      if(game.hullShare() < 0 && !looked && turn->look) {
        // The hull is read from the status screen once; the hits are
        // counted from there.
        looked = true;
        game.choose("Check Ship Status");
        continue;
      }
      ++result.turns;
      game.spendTurn();
      double hull = game.hullShare();
      bool low = hull >= 0 && hull < CAUTIOUS_SHARE;
      result.hullLow = result.hullLow || low;
      retreating = policy.flee || (policy.cautious && low);
      if(turn->bombing && !retreating)
        ++result.bombTurns;
      game.choose(retreating ? "Retreat" : turn->attack);
      continue;
    }
    const char* answer = nullptr;
    for(const Reply& reply : REPLIES)
      if(screen.shows(reply.mark))
        answer = reply.answer;
    if(answer)
      game.answer(answer);
    else if(screen.shows("prepare to be boarded"))
      game.choose("prepare to be boarded");   // take an opponent's surrender
    else
      game.carryOn(false);  // a pause, or a notice
  }
  result.paid = game.takeRewards();
  result.outcome = outcomeOf(result.paid, game.ended() || game.revivals() > revivals, retreating);
  return result;
}



Outcome outcomeOf(const Rewards& paid, bool destroyed, bool retreating)
{
  if(destroyed)
    return Outcome::Lost;
  RewardTable table;
  table.shown = true;
  table.added = paid;
  if(table.showsWin())
    return Outcome::Won;
  return retreating ? Outcome::Retreated : Outcome::Fled;
}
