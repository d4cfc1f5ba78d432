/*
 * Plays a planetary battle entry by entry over the turn order in gBattleState, then settles
 * rewards or death. runPlanetBattle hands each entry to playEntry, which lets the captain or a
 * wingman act, then runs the defense pass and, after the captain, the shield upkeep. The captain's
 * turn picks its phase from what still stands, and that phase's menu ends in an attack or a
 * retreat, both of which set bTurnDone. Targets, menu choices and the result pass between these
 * steps through gBattleState.
 */
#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "combat/PlanetBattle.h"

#include "combat/BattleAftermath.h"
#include "combat/BattleMenus.h"
#include "combat/Decisions.h"
#include "combat/OpponentGeneration.h"
#include "combat/PlanetBattleMenus.h"
#include "combat/Rewards.h"
#include "combat/StatusScreens.h"
#include "combat/WeaponPicks.h"
#include "data/Messages.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "ships/SpreadEditor.h"
#include "stations/CloneFacility.h"
#include "world/Planet.h"
#include "world/PlanetInformation.h"

#include <iostream>

namespace {
// What the captain's volley is fired at.
enum class Aim { Shield, Defense, Population };

// The fire modes of the fire-mode menus, 1 to 4.
enum FireMode { ALL_OUT = 1, SPREAD, WEAPON_SYSTEM, SINGLE };

bool cannotAttack()
{
  std::cout << "Cannot attack...\n";
  return false;
}

void setFireMode(int mode)
{
  gFireControl.setFireMode(mode == ALL_OUT, mode == SPREAD, mode == WEAPON_SYSTEM, mode == SINGLE);
}

// Fills the spread the captain fires for the fire mode (weapons or bombs)
// and sets the fire mode; false, with "Cannot attack...", when there is
// nothing to fire.
bool prepareVolley(int mode, bool bombs)
{
  Player& captain = gPlayer;
  setFireMode(mode);
  if(mode == ALL_OUT) {
    // Only weapons that suit the target count: a captain with nothing but bombs cannot fire all
    // out at a shield or a defense.
    if(bombs ? captain.UBH < 1 : !hasNonBombWeapon(captain))
      return cannotAttack();
    captain.buildAllOutSpread(bombs);
    return true;
  }
  if(mode == SPREAD) {
    // The answer decides: -1 means nothing can be fired, 0 asks for a random spread, above 0 is
    // the number of the spread to use, and any other negative value falls through to the weapon
    // system.
    int r = pickWeaponSpread(battle::gMenu, captain, captain.getMaxWeaponSpreads());
    if(r == -1)
      return cannotAttack();
    if(r == 0) {
      if(bombs)
        captain.buildRandomBombSpread();
      else
        captain.buildRandomSpread();
      return true;
    }
    if(r > 0) {
      captain.spreadInUse = r;
      return true;
    }
    // No spread to fire: the weapon system instead.
    mode = WEAPON_SYSTEM;
    // The flags were set for a spread on entry and must be set again to match the volley now being
    // built.
    setFireMode(mode);
  }
  if(mode == WEAPON_SYSTEM) {
    // Bombing skips the menu, as kind 3 is the only one used on the population; with UBH below 1
    // it becomes -1, the menu's own answer for nothing to fire.
    int kind = bombs ? (captain.UBH < 1 ? -1 : 3) : chooseBattleWeaponType(battle::gMenu, captain);
    if(kind == -1)
      return cannotAttack();
    setWeaponSystemSpread(captain, kind);
    return true;
  }
  std::string& kind = gBattleState.pickedWeaponType;
  int r = bombs ? pickBomb(battle::gMenu, captain, kind) : pickInstalledWeapon(battle::gMenu, captain, kind);
  if(r == -1)
    return cannotAttack();
  setSingleWeaponSpread(captain, r, kind);
  return true;
}

// The captain fires in the mode chosen; the attack spends his turn either way.
void attack(Planet& planet, int mode, Aim aim)
{
  BattleState& state = gBattleState;
  // The target indexes below are used unchecked, so the shield scan or the target menu must have
  // set them before this call.
  if(prepareVolley(mode, aim == Aim::Population)) {
    if(aim == Aim::Shield)
      gFireControl.fireAtPlanetShield(gPlayer, planet.shields[static_cast<std::size_t>(state.playerShieldTarget)], planet);
    else if(aim == Aim::Defense)
      gFireControl.fireAtPlanetDefense(gPlayer, planet.defenses[static_cast<std::size_t>(state.playerDefenseTarget)], planet);
    else
      gFireControl.bombPlanet(gPlayer, planet);
  }
  state.bPlayerAttacked = true;
  state.bTurnDone = true;
}

void retreat()
{
  playerRetreats();
  gBattleState.bTurnDone = true;
}

void chooseDefenseTarget(Planet& planet)
{
  printMsg(msg::SELECT_TARGET);
  gBattleState.playerDefenseTarget = pickTargetDefense(battle::gMenu, planet);
}

void playShieldPhase(Planet& planet)
{
  BattleState& state = gBattleState;
  // The two information screens cost nothing and return to the menu; a retreat leaves before a
  // volley is prepared.
  for(;;) {
    state.menuChoice = chooseShieldBattleAction(battle::gMenu);
    if(state.menuChoice == 1)
      break;
    if(state.menuChoice == 2)
      showPlayerShipStatus(battle::gMenu);
    else if(state.menuChoice == 3)
      showPlanetaryInformation(battle::gMenu, planet, true, state.playerShieldTarget, false, 0, false);
    else {
      retreat();
      return;
    }
  }
  state.menuChoice = chooseFireMode(battle::gMenu);
  attack(planet, state.menuChoice, Aim::Shield);
}

void playDefensePhase(Planet& planet)
{
  BattleState& state = gBattleState;
  int count = static_cast<int>(planet.defenses.size());
  // The range test comes first because the target is -1 at the start of a battle, which must not
  // reach the index; a target destroyed since the last turn is also replaced.
  if(state.playerDefenseTarget < 0 || state.playerDefenseTarget >= count
      || planet.defenses[static_cast<std::size_t>(state.playerDefenseTarget)].getState() == "Destroyed")
    chooseDefenseTarget(planet);
  while(!state.bTurnDone) {
    state.menuChoice = chooseDefenseBattleAction(battle::gMenu, state.escortCount);
    switch(state.menuChoice) {
      case 1:
        state.menuChoice = chooseFireMode(battle::gMenu);
        attack(planet, state.menuChoice, Aim::Defense);
        break;
      case 2:
        chooseDefenseTarget(planet);
        break;
      case 3:
        showPlayerShipStatus(battle::gMenu);
        break;
      case 4:
        showPlanetaryInformation(battle::gMenu, planet, false, 0, true, state.playerDefenseTarget, false);
        break;
      default:
        retreat();
        break;
    }
  }
}

void playBombingPhase(Planet& planet)
{
  BattleState& state = gBattleState;
  while(!state.bTurnDone) {
    state.menuChoice = choosePlanetAssaultAction(battle::gMenu);
    if(state.menuChoice == 1)
      showPlanetaryInformation(battle::gMenu, planet, false, 0, false, 0, true);
    else if(state.menuChoice == 2) {
      state.menuChoice = chooseBombMode(battle::gMenu);
      attack(planet, state.menuChoice, Aim::Population);
    }
    else
      retreat();
  }
}

void playCaptainTurn(Planet& planet)
{
  BattleState& state = gBattleState;
  // An EMP costs the captain his whole turn, but playEntry still runs the defense pass and the
  // shield upkeep after it.
  if(gPlayer.bEmp) {
    sitOutDowntime(gPlayer);
    return;
  }
  state.bTurnDone = false;
  // The scan also moves playerShieldTarget to a shield that is up, which playShieldPhase relies
  // on. The phase is chosen once, so a layer cleared by this volley opens the next one only on a
  // later turn.
  switch(phaseFor(scanShields(planet), state.escortCount)) {
    case PlanetPhase::Shields:
      playShieldPhase(planet);
      break;
    case PlanetPhase::Defenses:
      playDefensePhase(planet);
      break;
    case PlanetPhase::Population:
      playBombingPhase(planet);
      break;
  }
}

void playWingmanEntry(const TurnEntry& entry, Planet& planet)
{
  // wingCount was set at the start of the battle, so the index is checked against the present list
  // too.
  if(entry.index < 0 || entry.index >= gBattleState.wingCount
      || entry.index >= static_cast<int>(gPlayer.wingmen.size()))
    return;
  Player& member = gPlayer.wingmen[static_cast<std::size_t>(entry.index)];
  if(member.getHPoints() <= 0 || member.getBattleStatus() != "In Battle")
    return;
  if(member.bEmp)
    sitOutDowntime(member);
  else
    playWingmanPlanetTurn(member, planet);
}

void playEntry(const TurnEntry& entry, Planet& planet)
{
  if(entry.who == Combatant::Player)
    playCaptainTurn(planet);
  else if(entry.who == Combatant::Wingman)
    playWingmanEntry(entry, planet);
  // Runs after every entry, so a defense felled in this one has left escortCount before the
  // captain's next turn chooses its phase.
  passDefenses(planet, entry);
  if(entry.who == Combatant::Player && !planet.shields.empty())
    upkeepShields(planet);
}

bool battleIsOver(const Planet& planet)
{
  const std::string status = gPlayer.getBattleStatus();
  return planet.getCurrentPop() <= 0 || gPlayer.getHPoints() <= 0 || status == "Surrendered"
    || status == "Captured" || gBattleState.bBattleOver;
}
}



std::string runPlanetBattle(Planet& planet, World& world)
{
  BattleState& state = gBattleState;
  rollEscortCount(true, &planet);
  buildPlanetTurnOrder(state, gPlayer, planet);
  // Read before the fighting, so that a planet already destroyed is not counted a second time.
  const bool wasDestroyed = planet.isDestroyed();
  state.playerShieldTarget = -1;
  state.wingmenShieldTarget = -1;
  state.playerDefenseTarget = -1;
  state.wingmenDefenseTarget = -1;
  if(state.wingCount == 0)
    showPlayerShipStatus(battle::gMenu);
  else
    showPlayerAndWingmenStatus(battle::gMenu, state.wingCount);

  while(!state.bBattleOver) {
    for(state.turnIndex = 0; state.turnIndex < static_cast<int>(state.turnOrder.size()); ++state.turnIndex) {
      const TurnEntry entry = state.turnOrder[static_cast<std::size_t>(state.turnIndex)];
      state.currentActor = entry.name;
      playEntry(entry, planet);
      state.bTurnDone = false;
      if(battleIsOver(planet)) {
        state.result = "Battle Over";
        state.bBattleOver = true;
        break;
      }
    }
  }

  // Once its people are gone the planet is gone for good.
  if(planet.getCurrentPop() <= 0 && !wasDestroyed) {
    planet.Is_Destroyed = true;
    changePlanetsDestroyed(1, "add");
  }
  // The rewards are gathered and paid through gBattleState, so this must come before the reset. A
  // dead captain gets none, even if the planet fell too.
  if(gPlayer.getHPoints() > 0)
    awardPlanetBattleRewards(planet);
  else
    state.result = handlePlayerDeath(world) ? "Destroyed" : "Used Clone";
  // Copied because the reset below works on the state that holds it. A living captain has "Battle
  // Over" here, which becomes "Won"; the two death results pass unchanged.
  std::string result = state.result;
  state.reset();
  recoverAfterBattle(gPlayer);
  if(result != "Destroyed" && result != "Used Clone")
    result = "Won";
  return result;
}
