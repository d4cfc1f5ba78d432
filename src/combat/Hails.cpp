/*
 * Decides whether an opponent-side pilot hails the player and carries out what the answer costs.
 * Hull percentages choose between demanding the player's surrender and, if three dice allow,
 * offering the pilot's own. An accepted demand rolls for its terms, which act on gPlayer; dice,
 * percentages and ransom are kept in gBattleState.
 */
#include "combat/BattleMenus.h"
#include "combat/BattleState.h"
#include "combat/Hails.h"

#include "combat/Decisions.h"
#include "combat/HailScreens.h"
#include "data/Messages.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "ui/Menu.h"

#include <algorithm>
#include <iostream>

namespace {
// The resources in the ransom's order, each with its counter.
struct RansomResource {
  std::int32_t Pilot::*held;
  void (*change)(int, const std::string&);
};
const std::array<RansomResource, 9> RESOURCES{{
  {&Pilot::Xarn, changeXarn},
  {&Pilot::Rubies, changeRubies},
  {&Pilot::Diamonds, changeDiamonds},
  {&Pilot::Draconic, changeDraconic},
  {&Pilot::Lithium, changeLithium},
  {&Pilot::Platinum, changePlatinum},
  {&Pilot::Uranium, changeUranium},
  {&Pilot::Plutonium, changePlutonium},
  {&Pilot::Nuclear_Waste, changeNuclearWaste},
}};



// The player accepted the terms: the d90 says what they cost him.
void surrender()
{
  BattleState& state = gBattleState;
  state.aiRoll3 = rollDie(90);
  switch(surrenderTermsFor(state.aiRoll3)) {
    case SurrenderTerms::Nothing:
      std::cout << SURRENDER_IGNORED << "\n";
      break;
    case SurrenderTerms::Ship:
      clearPlayerShip(gPlayer);
      gPlayer.setBattleStatus("Surrendered");
      // A capture replaces this status, so it is set before the d25 is thrown.
      state.aiRoll4 = rollDie(25);
      if(capturedFor(state.aiRoll4)) {
        gPlayer.setBattleStatus("Captured");
        std::cout << SHIP_AND_CAPTAIN_TAKEN << "\n";
      } else
        std::cout << SHIP_SURRENDERED << "\n";
      break;
    case SurrenderTerms::Ransom:
      state.ransom = ransomFor(gPlayer);
      if(askPayRansom(battle::gMenu, state.ransom)) {
        payRansom(state.ransom);
        // Paid off, he goes free as if he had broken away himself: the
        // battle is over and leaves nothing to loot.
        std::cout << RANSOM_PAID << "\n";
        state.bRetreated = true;
        state.bBattleOver = true;
      }
      // A refused ransom is dropped here with neither battle flag set, so the fight goes on.
      state.ransom = {};
      break;
  }
}
}



SurrenderTerms surrenderTermsFor(int d90)
{
  // Ascending tests need only upper bounds: 84 passes both and gives the ransom.
  if(d90 <= 45)
    return SurrenderTerms::Nothing;
  if(d90 <= 83)
    return SurrenderTerms::Ship;
  return SurrenderTerms::Ransom;
}



bool capturedFor(int d25)
{
  // 12 of the 25 faces capture: 1, the ten from 9 to 18, and 25.
  return d25 == 1 || (d25 >= 9 && d25 <= 18) || d25 == 25;
}



std::array<int, 9> ransomFor(const Pilot& payer)
{
  std::array<int, 9> ransom{};
  // Integer division drops the remainder: 10 held asks 2, 3 held asks 0, and a negative holding is
  // raised to 0.
  for(std::size_t i = 0; i < RESOURCES.size(); ++i)
    ransom[i] = std::max(0, payer.*RESOURCES[i].held / 4);
  return ransom;
}



void payRansom(std::array<int, 9>& ransom)
{
  for(std::size_t i = 0; i < RESOURCES.size(); ++i) {
    // What he holds now caps the amount, so no resource goes below 0.
    int amount = std::min(ransom[i], std::max(0, gPlayer.*RESOURCES[i].held));
    // With 5 asked and 3 held, 3 is subtracted; a zero amount makes no call.
    if(amount > 0)
      RESOURCES[i].change(amount, "sub");
    ransom[i] = 0;
  }
}



bool opponentHail(Opponent& pilot)
{
  BattleState& state = gBattleState;
  state.ownHullPercent = hullPercent(pilot);
  state.playerHullPercent = hullPercent(gPlayer);
  // A player hull of 0 percent gets no demand.
  if(state.ownHullPercent > 75 && state.playerHullPercent > 0 && state.playerHullPercent <= 35) {
    printMsg(msg::INCOMING_HAIL);
    if(chooseHailResponse(battle::gMenu) && chooseDemandResponse(battle::gMenu))
      surrender();
    // True even if the player ignored or refused: it reports that a hail took place, not its
    // outcome.
    return true;
  }
  if(state.ownHullPercent < 15 && state.playerHullPercent >= 30) {
    state.aiRoll3 = rollDie(10);
    state.aiRoll4 = rollDie(10);
    state.aiRoll5 = rollDie(10);
    // 4, 3 and 6 faces of ten pass, so 72 in 1000 throws, 7.2 percent, lead to an offer.
    if(state.aiRoll3 > 6 && state.aiRoll4 > 7 && state.aiRoll5 > 4) {
      printMsg(msg::INCOMING_HAIL);
      if(chooseBoardingDemand(battle::gMenu)) {
        pilot.setBattleStatus("Surrendered");
        std::cout << pilot.getName() << SURRENDERED << "\n";
      }
      return true;
    }
  }
  return false;
}
