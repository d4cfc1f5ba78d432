/*
 * Runs a visit to an asteroid belt, from picking the belt to scanning, targeting, moving and
 * mining. The loop in runAsteroidMining shows the belt menu while gMiningTarget is -1 and the
 * mining menu otherwise. gMiningTarget and the entries of gScanOrder are indexes into
 * belt.asteroids, so both must be reset when an asteroid is erased.
 */
#include "pilots/Player.h"
#include "world/AsteroidMining.h"

#include "data/Messages.h"
#include "platform/Clock.h"
#include "platform/Saturating.h"
#include "world/AsteroidBelt.h"
#include "world/MiningScreens.h"
#include "world/Planet.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>

namespace {
// The second the clock shows, rounded to the nearest.
std::int64_t clockSecond()
{
  // 1499 ms gives 1 and 1500 ms gives 2, so the second changes at the half.
  return (tickMs() + 500) / 1000;
}



// Sleeps until the clock shows another second than `second`, and returns it.
// Each sleep lasts until the next change is due, so the wait costs no work.
std::int64_t waitForNextSecond(std::int64_t second)
{
  std::int64_t now = clockSecond();
  while(now == second) {
    // Second 5 lasts from 4500 to 5499 ms, so at 5200 the sleep is 300 ms. The loop checks the
    // clock again in case the sleep ended early.
    sleepMs((second + 1) * 1000 - 500 - tickMs());
    now = clockSecond();
  }
  return now;
}



Asteroid& targetOf(AsteroidBelt& belt)
{
  // Needs a target to be set; -1 is no valid index.
  return belt.asteroids[static_cast<std::size_t>(gMiningTarget)];
}
}



void visitAsteroidBelt(World& world, Planet& planet)
{
  world.lastChoice = pickAsteroidBelt(world::gMenu, planet);
  if(world.lastChoice != -1)
    runAsteroidMining(planet.belts[static_cast<std::size_t>(world.lastChoice)]);
}



void runAsteroidMining(AsteroidBelt& belt)
{
  bMiningDone = false;
  gMiningTarget = -1;
  // A scan of another belt, or of this one before asteroids were mined out,
  // names asteroids this belt may not have.
  gScanOrder.clear();
  // Also fills in the cycle, range and yield that the screens and the mining below use.
  if(!gPlayer.getMiningLaserStats(gMiningCycle, gMaxTargetingDistance, gOrePerCycle)) {
    printMsg(msg::NO_MINING_LASERS);
    return;
  }
  showMiningLaserStats(gOrePerCycle, gMiningCycle, gMaxTargetingDistance);
  while(!bMiningDone) {
    if(gMiningTarget == -1) {
      switch(chooseBeltOption(mining::gMenu)) {
        case 1: scanAsteroids(belt); break;
        case 2: targetAsteroid(belt); break;
        case 3: moveShipInBelt(belt); break;
        default: bMiningDone = true; break;
      }
    }
    else if(chooseMiningOption(mining::gMenu) == 1)
      mineTargetedAsteroid(belt);
    else
      gMiningTarget = -1;
  }
}



void scanAsteroids(AsteroidBelt& belt)
{
  gScanOrder.resize(belt.asteroids.size());
  std::iota(gScanOrder.begin(), gScanOrder.end(), 0);
  const auto distance = [&belt](int index) {
    return distanceBetween(gPlayer.position, belt.asteroids[static_cast<std::size_t>(index)].getPosition());
  };
  // The order holds for the ship's position at the time of the scan. Asteroids at equal distance
  // keep their belt order.
  std::stable_sort(gScanOrder.begin(), gScanOrder.end(),
    [&distance](int a, int b) { return distance(a) < distance(b); });
  printMsg(msg::SCAN_COMPLETE);
  clearScreen(true);
}



void targetAsteroid(AsteroidBelt& belt)
{
  if(gScanOrder.empty()) {
    printMsg(msg::NO_SCAN_YET);
    scanAsteroids(belt);
    return;
  }
  const int position = pickAsteroidToTarget(mining::gMenu, belt.asteroids, gScanOrder, gPlayer,
    gMaxTargetingDistance);
  // -2 asks to move the ship instead. Other answers are positions in gScanOrder and must be
  // translated into belt indexes.
  if(position == -2)
    moveShipInBelt(belt);
  else
    gMiningTarget = gScanOrder[static_cast<std::size_t>(position)];
}



void mineTargetedAsteroid(AsteroidBelt& belt)
{
  printMsg(msg::MINING_LASERS_ENGAGED);
  std::int64_t remaining = static_cast<std::int64_t>(gMiningCycle) * 1000;
  std::int64_t second = clockSecond();
  printMsg(msg::TIME_REMAINING);
  while(remaining > 0) {
    std::cout << (remaining + 500) / 1000 << " seconds" << std::flush;
    // Carrying the second from one wait to the next keeps the countdown in step with the clock.
    // The first step can be shorter than a full second, since it ends at the next change.
    second = waitForNextSecond(second);
    remaining -= 1000;
    std::cout << " \r" << std::flush;
  }
  printMsg(msg::MINING_CYCLE_COMPLETE);
  if(gMiningCycle > 0)
    transferMinedOre(belt);
}



void transferMinedOre(AsteroidBelt& belt)
{
  Asteroid& target = targetOf(belt);
  // The yield is capped by what is left: 10 per cycle from 4 units gives 4.
  const int units = saturatingCast<int>(std::min(gOrePerCycle, target.getOreAmount()));
  if(units > 0) {
    gPlayer.storeInCargoHold(target.getOreId(), units, true, "Ore");
    target.modifyOreAmount(static_cast<float>(units), "sub");
  }
  // A remainder below one unit, such as 0.4, counts as mined out. The erase ends the life of
  // target, so it must not be used afterwards.
  if(target.getOreAmount() < 1.0f) {
    belt.asteroids.erase(belt.asteroids.begin() + gMiningTarget);
    printMsg(msg::ASTEROID_MINED_OUT);
    gMiningTarget = -1;
    // The indexes after the removed asteroid have moved up.
    gScanOrder.clear();
  }
}



void moveShipInBelt(AsteroidBelt& belt)
{
  // The answer is a position in gScanOrder, with -1 for no move.
  const int position = pickAsteroidToApproach(mining::gMenu, gScanOrder, belt.asteroids, gPlayer);
  if(position != -1)
    gPlayer.moveNearAsteroid(belt.asteroids[static_cast<std::size_t>(gScanOrder[static_cast<std::size_t>(position)])].getPosition());
}
