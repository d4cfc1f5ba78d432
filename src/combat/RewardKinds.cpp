/*
 * Ties each reward to its fields and its modifier through member pointers, so gathering, showing,
 * paying and clearing can run as plain loops. An entry is applied to an object, as in
 * gPlayer.*held or gBattleState.*total.
 */
#include "combat/RewardKinds.h"

#include "pilots/PlayerCounters.h"



// The position matters as well as the content: the plunder array and the reward table's totals are
// matched to these rows by index alone.
const std::array<ResourceKind, RESOURCE_KIND_COUNT> RESOURCE_KINDS = {{
  {"Xarn: ", &Pilot::Xarn, &BattleState::rewardXarn, changeXarn},
  {"Rubies: ", &Pilot::Rubies, &BattleState::rewardRubies, changeRubies},
  {"Diamonds: ", &Pilot::Diamonds, &BattleState::rewardDiamonds, changeDiamonds},
  {"Draconic: ", &Pilot::Draconic, &BattleState::rewardDraconic, changeDraconic},
  {"Lithium: ", &Pilot::Lithium, &BattleState::rewardLithium, changeLithium},
  {"Platinum: ", &Pilot::Platinum, &BattleState::rewardPlatinum, changePlatinum},
  {"Uranium: ", &Pilot::Uranium, &BattleState::rewardUranium, changeUranium},
  {"Plutonium: ", &Pilot::Plutonium, &BattleState::rewardPlutonium, changePlutonium},
  {"Nuclear Waste: ", &Pilot::Nuclear_Waste, &BattleState::rewardNuclearWaste, changeNuclearWaste},
}};

const std::array<KillKind, KILL_KIND_COUNT> KILL_KINDS = {{
  {&Player::FKills, &BattleState::killsFrigate, changeFKills},
  {&Player::DKills, &BattleState::killsDestroyer, changeDKills},
  {&Player::CKills, &BattleState::killsCruiser, changeCKills},
  {&Player::BCKills, &BattleState::killsBattleCruiser, changeBCKills},
  {&Player::BKills, &BattleState::killsBattleship, changeBKills},
  {&Player::MKills, &BattleState::killsMothership, changeMKills},
  {&Player::TKills, &BattleState::killsTitan, changeTKills},
}};



const KillKind* killKindOf(const std::string& shipClass)
{
  const ShipClass* found = findShipClass(shipClass);
  // The distance from the start of the class list is the index: Cruiser, the third class, gives 2
  // and so the CKills row.
  return found ? &KILL_KINDS[static_cast<std::size_t>(found - allShipClasses().data())] : nullptr;
}
