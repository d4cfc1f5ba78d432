#include "combat/BattleState.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "world/Planet.h"

#include <utility>

namespace {
// Appends the first count members of a side's company and puts them in the battle.
template <class P>
void appendCompany(BattleState& state, std::vector<P>& company, int count, Combatant who)
{
  for(int i = 0; i < count && i < static_cast<int>(company.size()); ++i) {
    P& member = company[static_cast<std::size_t>(i)];
    state.turnOrder.push_back({member.name, member.MInit, who, i});
    member.setBattleStatus("In Battle");
  }
}



// The player and his wingmen, who open both kinds of turn order.
void appendPlayerSide(BattleState& state, Player& player)
{
  state.builderWingCount = state.wingCount;
  state.builderEscortCount = state.escortCount;
  state.turnOrder.push_back({player.name, player.MInit, Combatant::Player, 0});
  player.setBattleStatus("In Battle");
  appendCompany(state, player.wingmen, state.wingCount, Combatant::Wingman);
}



// Highest initiative first. Passes over the whole list exchange neighbours
// only when the left one is strictly slower, so equal initiatives keep the
// order in which they were appended.
void sortByInitiative(BattleState& state)
{
  std::vector<TurnEntry>& order = state.turnOrder;
  for(std::size_t pass = 0; pass < order.size(); ++pass)
    for(std::size_t i = 0; i + 1 < order.size(); ++i)
      if(order[i].initiative < order[i + 1].initiative) {
        state.swapName = order[i].name;
        state.swapInitiative = order[i].initiative;
        state.swapName2 = order[i + 1].name;
        state.swapInitiative2 = order[i + 1].initiative;
        std::swap(order[i], order[i + 1]);
      }
}
}



void BattleState::reset()
{
  bBattleOver = false;
  bRetreated = false;
  bPlayerAttacked = false;
  bOpponentAttacked = false;
  escortsOut = 0;
  escortCount = 0;
  turnOrder.clear();
}



void buildTurnOrder(BattleState& state, Player& player, Opponent& opponent)
{
  appendPlayerSide(state, player);
  state.turnOrder.push_back({opponent.name, opponent.MInit, Combatant::Opponent, 0});
  opponent.setBattleStatus("In Battle");
  appendCompany(state, opponent.escorts, state.escortCount, Combatant::Escort);
  sortByInitiative(state);
}



void buildPlanetTurnOrder(BattleState& state, Player& player, Planet& planet)
{
  appendPlayerSide(state, player);
  for(std::size_t i = 0; i < planet.defenses.size(); ++i) {
    PlanetaryDefense& defense = planet.defenses[i];
    if(defense.integrity <= 0)
      continue;
    state.turnOrder.push_back({defense.name, 0, Combatant::Defense, static_cast<int>(i)});
    defense.state = "In Battle";
  }
  sortByInitiative(state);
}



Opponent& enemyVessel(int index)
{
  if(index >= 1 && index <= static_cast<int>(gOpponent.escorts.size()))
    return gOpponent.escorts[static_cast<std::size_t>(index - 1)];
  return gOpponent;
}



Pilot& targetVessel()
{
  return enemyVessel(gBattleState.playerTarget);
}
