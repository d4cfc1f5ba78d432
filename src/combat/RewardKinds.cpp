/*
 * Ties each reward to the fields and the modifier it uses, through pointers to members, so that
 * gathering, showing, paying and clearing can be plain loops over two tables. A new reward needs a
 * row here and a higher count in the header.
 */
#include "combat/RewardKinds.h"

#include "pilots/PlayerCounters.h"



// Row order matters: the totals and the planet's plunder are matched to these rows by index, so a
// moved row would show and pay one resource as another.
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
  {"Frigate", "Frigate Kills: ", &Player::FKills, &BattleState::killsFrigate, changeFKills},
  {"Destroyer", "Destroyer Kills: ", &Player::DKills, &BattleState::killsDestroyer, changeDKills},
  {"Cruiser", "Cruiser Kills: ", &Player::CKills, &BattleState::killsCruiser, changeCKills},
  {"Battle Cruiser", "Battlecruiser Kills: ", &Player::BCKills, &BattleState::killsBattleCruiser, changeBCKills},
  {"Battleship", "Battleship Kills: ", &Player::BKills, &BattleState::killsBattleship, changeBKills},
  {"Mothership", "Mothership Kills: ", &Player::MKills, &BattleState::killsMothership, changeMKills},
  {"Titan", "Titan Kills: ", &Player::TKills, &BattleState::killsTitan, changeTKills},
}};



const KillKind* killKindOf(const std::string& shipClass)
{
  // The match is exact and uses the first field, not the label: "Battle Cruiser" is found,
  // "Battlecruiser" is not. The pointer leads into the constant table, so the caller must not free
  // it.
  for(const KillKind& kind : KILL_KINDS)
    if(shipClass == kind.shipClass)
      return &kind;
  return nullptr;
}
