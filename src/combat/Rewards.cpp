#include "combat/BattleMenus.h"
#include "combat/BattleState.h"
#include "combat/Rewards.h"

#include "combat/Loot.h"
#include "combat/RewardKinds.h"
#include "combat/RewardTable.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"
#include "platform/Saturating.h"
#include "stations/MissionOffices.h"
#include "ui/Menu.h"
#include "world/Planet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>

namespace {

// The captain's share of one beaten opponent; a ship that surrendered hands
// over twice its resources but its CEXP only once. The totals are summed in
// 64 bits and stop at the counters' limit.
void gatherLoot(Opponent& beaten, int resourceTimes)
{
  setUpLoot(beaten);
  for(const ResourceKind& kind : RESOURCE_KINDS) {
    std::int32_t& total = gBattleState.*kind.total;
    total = saturatingCast<std::int32_t>(std::int64_t{total}
      + std::int64_t{resourceTimes} * rollLootShare(beaten, beaten.*kind.held));
  }
  gBattleState.rewardCexp = saturatingCast<std::int32_t>(std::int64_t{gBattleState.rewardCexp}
    + rollLootShare(beaten, beaten.cexpReward));
}

void gatherShipRewards(Opponent& pilot)
{
  if(pilot.getHPoints() <= 0) {
    gatherLoot(pilot, 1);
    if(const KillKind* kill = killKindOf(pilot.getClass()))
      ++(gBattleState.*kill->total);
    // A ship brought down while the captain hunts bounties is one more.
    countBountyKill(gPlayer);
  }
  else if(pilot.getBattleStatus() == "Surrendered")
    gatherLoot(pilot, 2);
}

// Shows the totals and pays them: the resources, then the kills (ship
// battles only), then the CEXP last, as its level step comes after the rest.
void showAndPay(bool bPlanet)
{
  std::array<int, RESOURCE_KIND_COUNT + 1> totals{};
  for(std::size_t i = 0; i < RESOURCE_KINDS.size(); ++i)
    totals[i] = gBattleState.*RESOURCE_KINDS[i].total;
  totals[RESOURCE_KIND_COUNT] = gBattleState.rewardCexp;
  std::array<int, KILL_KIND_COUNT> kills{};
  for(std::size_t i = 0; i < KILL_KINDS.size(); ++i)
    kills[i] = gBattleState.*KILL_KINDS[i].total;

  showRewardTable(battle::gMenu, totals, kills, bPlanet);

  for(const ResourceKind& kind : RESOURCE_KINDS)
    kind.change(gBattleState.*kind.total, "add");
  if(!bPlanet)
    for(const KillKind& kind : KILL_KINDS)
      kind.change(gBattleState.*kind.total, "add");
  changeCexp(gBattleState.rewardCexp, "add");
  clearBattleRewards();
}

}



void awardShipBattleRewards()
{
  const std::string status = gPlayer.getBattleStatus();
  if(gBattleState.bRetreated || status == "Surrendered" || status == "Captured") {
    std::cout << "No rewards\n";
    clearScreen(true);
    clearBattleRewards();
    return;
  }

  gatherShipRewards(gOpponent);
  // The escort count may promise more escorts than were built; only the
  // built ones can be looted.
  const std::size_t escorts = std::min(gOpponent.escorts.size(),
    static_cast<std::size_t>(std::max(gBattleState.escortCount, 0)));
  for(std::size_t k = 0; k < escorts; ++k)
    gatherShipRewards(gOpponent.escorts[k]);

  showAndPay(false);
}



std::vector<int> standingDefenses(const Planet& planet)
{
  std::vector<int> standing;
  for(std::size_t i = 0; i < planet.defenses.size(); ++i)
    if(planet.defenses[i].integrity > 0)
      standing.push_back(static_cast<int>(i));
  return standing;
}



void awardPlanetBattleRewards(Planet& planet)
{
  if(!gBattleState.bRetreated) {
    for(const PlanetaryDefense& defense : planet.defenses)
      if(defense.integrity <= 0)
        gBattleState.rewardCexp += defense.cexpReward;

    std::array<std::int32_t, RESOURCE_KIND_COUNT> plunder{};
    planet.rollPlunder(plunder);
    for(std::size_t i = 0; i < RESOURCE_KINDS.size(); ++i)
      gBattleState.*RESOURCE_KINDS[i].total = plunder[i];
  }
  showAndPay(true);
}



void clearBattleRewards()
{
  for(const ResourceKind& kind : RESOURCE_KINDS)
    gBattleState.*kind.total = 0;
  gBattleState.rewardCexp = 0;
  for(const KillKind& kind : KILL_KINDS)
    gBattleState.*kind.total = 0;
}
