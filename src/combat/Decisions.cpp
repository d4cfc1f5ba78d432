#include "combat/Decisions.h"

#include "combat/BattleState.h"
#include "combat/CombatMessages.h"
#include "combat/FireControl.h"
#include "combat/Hails.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "platform/Random.h"
#include "world/Planet.h"

#include <array>
#include <iostream>

namespace {
// Each pilot decision: its die and the action of each band of ten.
struct DecisionTable {
  int sides;
  std::array<AiAction, 4> actions;
};
const std::array<DecisionTable, 3> DECISIONS{{
  {40, {AiAction::Attack, AiAction::Hail, AiAction::Maneuver, AiAction::Retreat}},
  {40, {AiAction::Attack, AiAction::Nothing, AiAction::Maneuver, AiAction::Retreat}},
  {30, {AiAction::Attack, AiAction::Nothing, AiAction::Retreat, AiAction::Nothing}},
}};

const DecisionTable& tableOf(Decider decider)
{
  return DECISIONS[static_cast<std::size_t>(decider)];
}



// The fire modes by the highest roll of their band, with the builder of a
// weapon spread and of a bomb spread for each.
struct WeaponMode {
  int lastRoll;
  const char* name;
  void (*weapons)(Ship&);
  void (*bombs)(Ship&);
};
const std::array<WeaponMode, 4> WEAPON_MODES{{
  {45, "single", [](Ship& s) { s.buildSingleWeaponSpread(); }, [](Ship& s) { s.buildSingleBombSpread(); }},
  {70, "wsystem", [](Ship& s) { s.buildWeaponSystemSpread(); }, [](Ship& s) { s.buildBombSystemSpread(); }},
  {88, "spread", [](Ship& s) { s.buildRandomSpread(); }, [](Ship& s) { s.buildRandomBombSpread(); }},
  {100, "allout", [](Ship& s) { s.buildAllOutSpread(false); }, [](Ship& s) { s.buildAllOutSpread(true); }},
}};

// One line telling the player what a pilot he does not steer did with a
// turn that fired no shot, so no turn of the other side passes unseen.
void tellAction(const Pilot& pilot, const char* what)
{
  std::cout << pilot.getName() << what << "\n";
}



const WeaponMode& weaponModeOf(int roll)
{
  for(const WeaponMode& mode : WEAPON_MODES)
    if(roll <= mode.lastRoll)
      return mode;
  return WEAPON_MODES.back();
}



// The opponent side's target: the player, or one of his wingmen.
Pilot& opponentTargetVessel()
{
  int k = gBattleState.opponentTarget;
  if(k >= 1 && k <= static_cast<int>(gPlayer.wingmen.size()))
    return gPlayer.wingmen[static_cast<std::size_t>(k - 1)];
  return gPlayer;
}
}



int rollDie(int sides)
{
  return kdRand() % sides + 1;
}



int decisionDieSides(Decider decider)
{
  return tableOf(decider).sides;
}



AiAction decisionFor(Decider decider, int roll)
{
  const DecisionTable& table = tableOf(decider);
  if(roll < 1 || roll > table.sides)
    return AiAction::Nothing;
  return table.actions[static_cast<std::size_t>((roll - 1) / 10)];
}



std::string weaponModeFor(int roll)
{
  return weaponModeOf(roll).name;
}



void rollWeaponMode(Pilot& pilot, bool bombs)
{
  gBattleState.aiModeRoll = rollDie(100);
  const WeaponMode& mode = weaponModeOf(gBattleState.aiModeRoll);
  const std::string name = mode.name;
  gFireControl.setFireMode(name == "allout", name == "spread", name == "wsystem", name == "single");
  (bombs ? mode.bombs : mode.weapons)(pilot);
}



bool retreatSucceeds(int roll)
{
  return (roll >= 16 && roll <= 36) || (roll >= 76 && roll <= 100);
}



bool rollRetreat()
{
  gBattleState.retreatRoll = rollDie(100);
  return retreatSucceeds(gBattleState.retreatRoll);
}



bool playerRetreats()
{
  if(!rollRetreat()) {
    std::cout << RETREAT_FAILED << "\n";
    return false;
  }
  std::cout << RETREAT_SUCCEEDED << "\n";
  gBattleState.bRetreated = true;
  gBattleState.bBattleOver = true;
  return true;
}



double hullPercent(const Ship& ship)
{
  if(ship.getMHPoints() <= 0)
    return 0;
  return ship.getHPoints() / ship.getMHPoints() * 100.0f;
}



void retreatTest(Pilot& pilot)
{
  BattleState& state = gBattleState;
  state.ownHullPercent = hullPercent(pilot);
  state.playerHullPercent = hullPercent(gPlayer);
  if(state.ownHullPercent >= 15 || state.playerHullPercent < 30) {
    tellAction(pilot, HOLDS_FIRE);
    return;
  }
  state.aiRoll3 = rollDie(30);
  state.aiRoll4 = rollDie(25);
  state.aiRoll5 = rollDie(40);
  if(state.aiRoll3 > 26 && state.aiRoll4 > 19 && state.aiRoll5 > 32 && rollRetreat()) {
    pilot.setBattleStatus("Retreated");
    tellAction(pilot, RETREATED);
  } else
    tellAction(pilot, HOLDS_FIRE);
}



void countDowntime(Ship& ship)
{
  if(ship.empTurns == 1) {
    ship.bEmp = false;
    ship.empTurns = 0;
  } else if(ship.empTurns > 1)
    --ship.empTurns;
}



void sitOutDowntime(Pilot& pilot)
{
  std::cout << pilot.getName() << SITS_OUT << "\n";
  countDowntime(pilot);
}



namespace {
// The turn of a pilot fighting ships, on either side: fire at the target,
// hail the player (only the opponent side's die has a hail band), move on
// the target, or see whether to slip away. Returns what the die chose.
AiAction shipFightTurn(Pilot& pilot, Decider decider, Pilot& target, Opponent* hailer)
{
  BattleState& state = gBattleState;
  state.aiActionRoll = rollDie(decisionDieSides(decider));
  const AiAction action = decisionFor(decider, state.aiActionRoll);
  switch(action) {
    case AiAction::Attack:
      rollWeaponMode(pilot, false);
      gFireControl.fireAtShip(pilot, target);
      break;
    case AiAction::Hail:
      if(hailer && state.opponentTarget == 0 && opponentHail(*hailer))
        break;
      tellAction(pilot, HOLDS_FIRE);
      break;
    case AiAction::Maneuver:
      pilot.aiManeuver(target, pilot, false);
      tellAction(pilot, MANEUVERS);
      break;
    case AiAction::Retreat:
      retreatTest(pilot);
      break;
    case AiAction::Nothing:
      tellAction(pilot, HOLDS_FIRE);
      break;
  }
  return action;
}
}



void opponentTurn(Opponent& pilot)
{
  // Once one of them has opened fire the whole opponent side fights.
  if(shipFightTurn(pilot, Decider::Opponent, opponentTargetVessel(), &pilot) == AiAction::Attack)
    gBattleState.bOpponentAttacked = true;
}



void wingmenTurn(Player& member)
{
  shipFightTurn(member, Decider::Wingman, targetVessel(), nullptr);
}



void wingmenPlanetTurn(Player& member, Planet& planet, bool bShield, bool bDefense, bool bPopulation)
{
  BattleState& state = gBattleState;
  state.aiActionRoll = rollDie(decisionDieSides(Decider::WingmanAtPlanet));
  switch(decisionFor(Decider::WingmanAtPlanet, state.aiActionRoll)) {
    case AiAction::Attack: {
      const int shield = state.wingmenShieldTarget;
      const int defense = state.wingmenDefenseTarget;
      // A target index off the planet's lists leaves the wingman nothing to fire at.
      if(bShield && shield >= 0 && shield < static_cast<int>(planet.shields.size())) {
        rollWeaponMode(member, false);
        gFireControl.fireAtPlanetShield(member, planet.shields[static_cast<std::size_t>(shield)], planet);
      } else if(!bShield && bDefense && defense >= 0 && defense < static_cast<int>(planet.defenses.size())) {
        rollWeaponMode(member, false);
        gFireControl.fireAtPlanetDefense(member, planet.defenses[static_cast<std::size_t>(defense)], planet);
      } else if(!bShield && !bDefense && bPopulation) {
        rollWeaponMode(member, true);
        gFireControl.bombPlanet(member, planet);
      }
      break;
    }
    case AiAction::Retreat:
      retreatTest(member);
      break;
    case AiAction::Hail:
    case AiAction::Maneuver:
    case AiAction::Nothing:
      tellAction(member, HOLDS_FIRE);
      break;
  }
}



void defenseTurn(PlanetaryDefense& defense)
{
  BattleState& state = gBattleState;
  state.aiActionRoll = rollDie(20);
  if(state.aiActionRoll > 15) {
    std::cout << "Debug: planet battle hail chosen by bAITask1\n";
    return;
  }
  state.aiModeRoll = rollDie(80);
  if(state.aiModeRoll <= 45) {
    gFireControl.setFireMode(false, false, false, true);
    gFireControl.fireDefenseShot(defense, gPlayer);
  } else if(state.aiModeRoll <= 70)
    showAttackMissed(defense);
}
