/*
 * Plays a ship battle in rounds over one turn order, with gBattleState as the state its methods
 * share and the place where they flag the end of a turn or of the battle. runShipBattle sets up
 * both sides, then passes each entry to playEntry, which runs the player's menu or a computer
 * pilot's turn. Pilots who are out keep their entries and are skipped. Opponent losses are counted
 * at the last entry of a round, while the player's own state is tested after each entry.
 */
#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "combat/ShipBattle.h"

#include "combat/BattleAftermath.h"
#include "combat/BattleMenus.h"
#include "combat/Decisions.h"
#include "combat/OpponentGeneration.h"
#include "combat/Rewards.h"
#include "combat/StatusScreens.h"
#include "combat/WeaponPicks.h"
#include "data/Messages.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "ships/SpreadEditor.h"
#include "stations/CloneFacility.h"

#include <iostream>

namespace {
// Not the exact opposite of takesPart: a pilot with hull left and a status other than these two
// and "In Battle" is not out, yet gets no turn.
bool isOut(const Pilot& pilot)
{
  const std::string status = pilot.getBattleStatus();
  return pilot.getHPoints() <= 0 || status == "Retreated" || status == "Surrendered";
}



// A computer-controlled pilot plays its entry while it flies in the battle.
bool takesPart(const Pilot& pilot)
{
  return pilot.getHPoints() > 0 && pilot.getBattleStatus() == "In Battle";
}



bool playerIsDone()
{
  const std::string status = gPlayer.getBattleStatus();
  return gPlayer.getHPoints() <= 0 || status == "Surrendered" || status == "Captured";
}



void cannotAttack()
{
  std::cout << "Cannot attack...\n";
}



// The player's menu, until a choice that ends his turn.
void playerTurn()
{
  BattleState& state = gBattleState;
  if(gPlayer.bEmp) {
    sitOutDowntime(gPlayer);
    return;
  }
  // The target may have gone out since the last turn. If no vessel can be targeted, the old index
  // comes back and the menu opens all the same.
  if(!takesPart(targetVessel()))
    chooseShipTarget();
  // Choices 2 to 4 leave bTurnDone false, so changing target or reading a status screen does not
  // use up the entry.
  while(!state.bTurnDone) {
    state.menuChoice = chooseShipBattleAction(battle::gMenu, enemyVessels());
    switch(state.menuChoice) {
      case 1:
        state.menuChoice = chooseFireMode(battle::gMenu);
        playerAttack(state.menuChoice);
        // The first shot, even one that could not be fired, brings both
        // sides' company into the fight.
        state.bPlayerAttacked = true;
        state.bOpponentAttacked = true;
        state.bTurnDone = true;
        break;
      case 2:
        chooseShipTarget();
        break;
      case 3:
        showPlayerShipStatus(battle::gMenu);
        break;
      case 4:
        showTargetStatus(battle::gMenu, targetVessel());
        break;
      case 5:
        gPlayer.moveInBattle(targetVessel());
        state.bTurnDone = true;
        break;
      default:
        playerRetreats();
        state.bTurnDone = true;
        break;
    }
  }
}



// A computer-controlled pilot's entry: nothing once he is out of the
// battle, a downtime turn while disabled, else his decision once his side
// has joined the fight.
template <class P>
void playComputerEntry(P& pilot, bool joined, void (*turn)(P&))
{
  // Tested at each entry because the order is built once per battle: a wingman destroyed in round
  // 1 still has his entry in round 2.
  if(!takesPart(pilot))
    return;
  if(pilot.bEmp)
    sitOutDowntime(pilot);
  else if(joined)
    turn(pilot);
}



// The member an entry names; null for an index off the list.
template <class P>
P* memberAt(std::vector<P>& list, int index)
{
  // The sign is tested before the cast, which would turn a negative index into a huge one. The
  // pointer leads into the list itself, so it holds only until the list is resized.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}



// One entry of the turn order, played by the combatant it names.
void playEntry(const TurnEntry& entry)
{
  BattleState& state = gBattleState;
  switch(entry.who) {
    case Combatant::Player:
      playerTurn();
      break;
    case Combatant::Opponent:
      // gOpponent counts as joined from the start and may act before the player has fired.
      playComputerEntry(gOpponent, true, opponentTurn);
      break;
    case Combatant::Wingman:
      if(Player* member = memberAt(gPlayer.wingmen, entry.index))
        playComputerEntry(*member, state.bPlayerAttacked, wingmenTurn);
      break;
    case Combatant::Escort:
      if(Opponent* escort = memberAt(gOpponent.escorts, entry.index))
        playComputerEntry(*escort, state.bOpponentAttacked, opponentTurn);
      break;
    case Combatant::Defense:
      break;
  }
}


}



int enemyVessels()
{
  return gBattleState.escortCount + 1;
}



void chooseShipTarget()
{
  printMsg(msg::SELECT_TARGET);
  gBattleState.playerTarget = pickTargetVessel(battle::gMenu, enemyVessels());
}



void playerAttack(int mode)
{
  BattleState& state = gBattleState;
  int pick = 0;
  switch(mode) {
    case 1:
      if(!hasNonBombWeapon(gPlayer)) {
        cannotAttack();
        return;
      }
      gFireControl.setFireMode(true, false, false, false);
      gPlayer.buildAllOutSpread(false);
      break;
    case 2:
      gFireControl.setFireMode(false, true, false, false);
      pick = pickWeaponSpread(battle::gMenu, gPlayer, gPlayer.getMaxWeaponSpreads());
      // The pick carries four cases: -1 refuses the attack, -2 or lower falls back to mode 3, 0
      // builds a random spread, and 2 puts spread 2 in use.
      if(pick == -1) {
        cannotAttack();
        return;
      }
      if(pick < -1) {
        // No spread to fire: he fires a weapon system instead.
        playerAttack(3);
        // Mode 3 has already fired or refused by now, so going on would fire a second time.
        return;
      }
      if(pick == 0)
        gPlayer.buildRandomSpread();
      else
        gPlayer.spreadInUse = pick;
      break;
    case 3:
      pick = chooseBattleWeaponType(battle::gMenu, gPlayer);
      if(pick == -1) {
        cannotAttack();
        return;
      }
      setWeaponSystemSpread(gPlayer, pick);
      gFireControl.setFireMode(false, false, true, false);
      break;
    case 4:
      gFireControl.setFireMode(false, false, false, true);
      pick = pickInstalledWeapon(battle::gMenu, gPlayer, state.pickedWeaponType);
      if(pick == -1) {
        cannotAttack();
        return;
      }
      // The index counts within one kind, so it needs the kind that pickInstalledWeapon has just
      // stored in pickedWeaponType.
      setSingleWeaponSpread(gPlayer, pick, state.pickedWeaponType);
      break;
    default:
      return;
  }
  gFireControl.fireAtShip(gPlayer, targetVessel());
}



void endOfRoundCheck()
{
  BattleState& state = gBattleState;
  // Counted afresh each round, since the loop meets escorts that went out earlier again.
  state.escortsOut = 0;
  if(isOut(gOpponent)) {
    if(state.escortCount == 0)
      state.bBattleOver = true;
    else if(gOpponent.getHPoints() <= 0)
      gOpponent.setBattleStatus("Destroyed");
  }
  for(int j = 0; j < state.escortCount && j < static_cast<int>(gOpponent.escorts.size()); ++j) {
    Opponent& escort = gOpponent.escorts[static_cast<std::size_t>(j)];
    if(!isOut(escort))
      continue;
    ++state.escortsOut;
    if(escort.getHPoints() <= 0)
      escort.setBattleStatus("Destroyed");
  }
  // Without the test for 0, a lone gOpponent would end the battle after one round, as 0 out of 0
  // matches. With 3 escorts, 2 out goes on and 3 out ends it.
  if(state.escortCount != 0 && state.escortsOut == state.escortCount)
    state.bBattleOver = true;
}



std::string runShipBattle(Planet*, World& world)
{
  BattleState& state = gBattleState;
  rollEscortCount(false, nullptr);
  generateOpponents();
  buildTurnOrder(state, gPlayer, gOpponent);
  placeCombatants();
  state.playerTarget = 0;
  state.opponentTarget = 0;
  chooseShipTarget();

  while(!state.bBattleOver) {
    state.bTurnDone = false;
    for(state.turnIndex = 0; state.turnIndex < static_cast<int>(state.turnOrder.size()); ++state.turnIndex) {
      // A copy: the entry stays valid whatever its turn does.
      const TurnEntry entry = state.turnOrder[static_cast<std::size_t>(state.turnIndex)];
      state.currentActor = entry.name;
      playEntry(entry);
      // Reached even when the last entry's pilot was skipped. With 4 entries the check runs at
      // turnIndex 3.
      if(state.turnIndex + 1 == static_cast<int>(state.turnOrder.size()))
        endOfRoundCheck();
      if(playerIsDone())
        state.bBattleOver = true;
      if(state.bBattleOver)
        break;
    }
  }

  // Hull alone decides: a player who surrendered or was captured with hull left takes this branch
  // too.
  if(gPlayer.getHPoints() > 0) {
    awardShipBattleRewards();
    state.reset();
    state.result = "Won";
  } else {
    state.result = handlePlayerDeath(world) ? "Destroyed" : "Used Clone";
    state.reset();
  }
  recoverAfterBattle(gPlayer);
  return state.result;
}
