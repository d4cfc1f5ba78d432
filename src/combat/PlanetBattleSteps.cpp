// The bookkeeping steps of a planetary battle's turn: the shield scan and
// upkeep, the defense pass and the wingmen's turns against the planet.

#include "combat/BattleState.h"
#include "combat/PlanetBattle.h"

#include "combat/CombatMessages.h"
#include "combat/Decisions.h"
#include "combat/Rewards.h"
#include "platform/Random.h"
#include "world/Planet.h"

#include <vector>

namespace {
// The range test runs before the lookup, so a target of -1 or one past the end is simply not
// standing. An integrity of exactly 0 counts as fallen.
bool defenseStands(const Planet& planet, int index)
{
  return index >= 0 && index < static_cast<int>(planet.defenses.size())
    && planet.defenses[static_cast<std::size_t>(index)].integrity > 0;
}

// A fallen defense whose damage took its maximum with its integrity gets
// the maximum of its equipment back, so its screens show 0 % of a real
// maximum rather than 0 of 0.
void keepMaximum(PlanetaryDefense& defense)
{
  if(defense.maxIntegrity > 0)
    return;
  PlanetaryDefense original;
  // A fresh defense built from the same equipment id supplies the maximum; the fallen one keeps
  // its own integrity.
  original.initFromEquipment(defense.getEquipmentId());
  defense.maxIntegrity = original.maxIntegrity;
}
}



// Counts the active shields and, on the way, moves the player's target off a disabled one to the
// first active one. With shields down, up, up and target 0, the target becomes 1 and the result is
// 2. When none is active the target stays as it was and the result is 0.
int scanShields(const Planet& planet)
{
  BattleState& state = gBattleState;
  state.activeShields = 0;
  int count = static_cast<int>(planet.shields.size());
  bool targetUp = state.playerShieldTarget >= 0 && state.playerShieldTarget < count
    && !planet.shields[static_cast<std::size_t>(state.playerShieldTarget)].bDisabled;
  for(state.memberIndex = 0; state.memberIndex < count; ++state.memberIndex) {
    if(planet.shields[static_cast<std::size_t>(state.memberIndex)].bDisabled)
      continue;
    if(!targetUp) {
      state.playerShieldTarget = state.memberIndex;
      targetUp = true;
    }
    ++state.activeShields;
  }
  return state.activeShields;
}



PlanetPhase phaseFor(int activeShields, int standingDefenses)
{
  if(activeShields > 0)
    return PlanetPhase::Shields;
  if(standingDefenses > 0)
    return PlanetPhase::Defenses;
  return PlanetPhase::Population;
}



// A disabled shield sits out one extra call, because the call after its collapse just clears
// bJustCollapsed. With disabledTurns at 2, the first call clears the flag, the second counts down
// to 1 and the third brings the shield back.
void upkeepShields(Planet& planet)
{
  for(PlanetaryShield& shield : planet.shields) {
    if(!shield.bDisabled) {
      if(shield.strength < shield.maxStrength)
        shield.modifyStrength(shield.regenerationRate, "add");
    }
    else if(shield.bJustCollapsed)
      shield.bJustCollapsed = false;
    else if(--shield.disabledTurns <= 0) {
      shield.disabledTurns = 0;
      shield.bDisabled = false;
      // It returns with 15 % of its maximum plus one regeneration step: a maximum of 200 and a
      // rate of 10 give 40.
      shield.modifyStrength(shield.maxStrength * 0.15f + shield.regenerationRate, "set");
      showShieldReactivated(planet, shield.getName());
    }
  }
}



// In a planetary battle escortCount holds the number of standing defenses. Fallen ones are marked
// and the count is renewed before the entry's defense acts, so one that fell earlier in the round
// gets no turn. Once the count is 0 the pass does nothing.
void passDefenses(Planet& planet, const TurnEntry& entry)
{
  BattleState& state = gBattleState;
  if(state.escortCount <= 0)
    return;
  for(PlanetaryDefense& defense : planet.defenses)
    if(defense.integrity <= 0 && defense.getState() != "Destroyed") {
      defense.state = "Destroyed";
      keepMaximum(defense);
    }
  state.escortCount = static_cast<int>(standingDefenses(planet).size());
  if(entry.who == Combatant::Defense && defenseStands(planet, entry.index))
    defenseTurn(planet.defenses[static_cast<std::size_t>(entry.index)]);
}



void playWingmanPlanetTurn(Player& member, Planet& planet)
{
  BattleState& state = gBattleState;
  if(scanShields(planet) > 0) {
    // scanShields has just made sure this target is an active shield, so the wingmen can follow
    // the player's choice unchecked.
    state.wingmenShieldTarget = state.playerShieldTarget;
    wingmenPlanetTurn(member, planet, true, false, false);
    return;
  }
  if(state.escortCount <= 0) {
    if(planet.getCurrentPop() > 0)
      wingmenPlanetTurn(member, planet, false, false, true);
    return;
  }
  if(!defenseStands(planet, state.wingmenDefenseTarget)) {
    // Taking aim at a standing defense spends the turn.
    std::vector<int> standing = standingDefenses(planet);
    // The roll picks a place in the list of standing defenses, not a defense index: with defenses
    // 1 and 4 standing, a roll of 1 aims at defense 4.
    if(!standing.empty())
      state.wingmenDefenseTarget = standing[static_cast<std::size_t>(kdRand() % static_cast<int>(standing.size()))];
    return;
  }
  wingmenPlanetTurn(member, planet, false, true, false);
}
