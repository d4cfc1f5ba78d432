// The volley builders: which hardpoints fire when a fire mode does not name
// them. Each builds slot 9, the temporary volley, from candidate lists of the
// armed hardpoints, so a hardpoint drawn once is never drawn again in the
// same volley. The used counts decide how many draws are made; the lists
// decide what can be taken, so a count that disagrees with the hardpoints
// only wastes draws.

#include "ships/Ship.h"

#include "data/Messages.h"
#include "platform/Random.h"

namespace {

// The non-bomb kinds, in the order of the all-out roll (0 laser .. 3 heavy).
constexpr std::array<int, 4> SHIP_WEAPON_KINDS = {1, 2, 4, 5};
constexpr int BOMB_KIND = 3;

std::size_t poolIndex(int kind)
{
  return static_cast<std::size_t>(kind - 1);
}
}



void Ship::startVolley()
{
  clearSpread(TEMPORARY_SPREAD);
  spreadInUse = TEMPORARY_SPREAD;
}



int Ship::usedShipWeapons() const
{
  return ULB + UMT + URM + UHWB;
}



int Ship::rollDrawCount()
{
  const int n = usedShipWeapons();
  return n > 0 ? kdRand() % n + 1 : 0;
}



void Ship::fillPools(std::initializer_list<int> kinds)
{
  for(int kind : kinds) {
    std::vector<HardpointEntry>& pool = aiPools[poolIndex(kind)];
    pool.clear();
    for(const WeaponSlot* slot : hardpointsOf(kind))
      if(slot->weapon.isArmed())
        pool.push_back(HardpointEntry{slot->hardpointIndex, hardpointKindText(kind)});
  }
}



void Ship::takeCandidate(int kind, std::size_t position)
{
  std::vector<HardpointEntry>& pool = aiPools[poolIndex(kind)];
  const HardpointEntry taken = pool[position];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(position));
  appendToSpread(TEMPORARY_SPREAD, taken.weaponType, taken.hardpointIndex);
}



bool Ship::takeFromBand(int d, std::initializer_list<std::pair<int, int>> bands)
{
  for(const auto& [kind, highest] : bands) {
    if(d > highest)
      continue;
    if(!aiPools[poolIndex(kind)].empty()) {
      takeCandidate(kind, 0);
      return true;
    }
    d = highest + 1;
  }
  return false;
}



void Ship::buildVolleyOfKind(int kind)
{
  if(kind < 1 || kind > 5)
    return;
  startVolley();
  for(const WeaponSlot* slot : hardpointsOf(kind))
    if(slot->weapon.isArmed())
      appendToSpread(TEMPORARY_SPREAD, hardpointKindText(kind), slot->hardpointIndex);
}



void Ship::buildRandomSpread()
{
  startVolley();
  const int draws = rollDrawCount();
  fillPools({1, 2, 4, 5});
  for(int draw = 0; draw < draws; ++draw)
    takeFromBand(kdRand() % 100 + 1, {{1, 24}, {2, 49}, {4, 74}, {5, 100}});
}



void Ship::buildRandomBombSpread()
{
  // An empty volley even without bombs: whatever slot 9 held before must not
  // be fired at a population.
  startVolley();
  if(UBH <= 0) {
    printMsg(msg::NO_BOMBS);
    return;
  }
  const int rounds = kdRand() % UBH + 1;
  fillPools({BOMB_KIND});
  std::vector<HardpointEntry>& bombs = aiPools[poolIndex(BOMB_KIND)];
  for(int round = 0; round < rounds && !bombs.empty(); ++round) {
    const int r = kdRand() % static_cast<int>(bombs.size()) + 1;
    takeCandidate(BOMB_KIND, static_cast<std::size_t>(r - 1));
  }
}



void Ship::buildAllOutSpread(bool bombs)
{
  startVolley();
  if(bombs) {
    fillPools({BOMB_KIND});
    for(int taken = 0; taken < UBH && !aiPools[poolIndex(BOMB_KIND)].empty(); ++taken)
      takeCandidate(BOMB_KIND, 0);
    return;
  }
  const int n = usedShipWeapons();
  fillPools({1, 2, 4, 5});
  auto anyLeft = [this]() {
    for(int kind : SHIP_WEAPON_KINDS)
      if(!aiPools[poolIndex(kind)].empty())
        return true;
    return false;
  };
  for(int taken = 0; taken < n && anyLeft(); ) {
    const int kind = SHIP_WEAPON_KINDS[static_cast<std::size_t>(kdRand() % 4)];
    if(!aiPools[poolIndex(kind)].empty()) {
      takeCandidate(kind, 0);
      ++taken;
    }
  }
}



void Ship::buildWeaponSystemSpread()
{
  startVolley();
  auto isArmedKind = [this](int kind) {
    for(const WeaponSlot* slot : hardpointsOf(kind))
      if(slot->weapon.isArmed())
        return true;
    return false;
  };
  // The reroll below only ends on a kind that is armed.
  if(!isArmedKind(1) && !isArmedKind(2))
    return;
  int kind = 0;
  do
    kind = kdRand() % 2 + 1;
  while(!isArmedKind(kind));
  buildVolleyOfKind(kind);
}



void Ship::buildBombSystemSpread()
{
  buildVolleyOfKind(BOMB_KIND);
}



void Ship::buildSingleWeaponSpread()
{
  startVolley();
  const int tries = rollDrawCount();
  fillPools({1, 2});
  for(int attempt = 0; attempt < tries; ++attempt)
    if(takeFromBand(kdRand() % 49 + 1, {{1, 24}, {2, 49}}))
      return;
}



void Ship::buildSingleBombSpread()
{
  startVolley();
  if(UBH <= 0)
    return;
  fillPools({BOMB_KIND});
  std::vector<HardpointEntry>& bombs = aiPools[poolIndex(BOMB_KIND)];
  // Picked among the armed holds themselves: a used count above them must
  // not pick past the end.
  if(!bombs.empty()) {
    const int k = kdRand() % static_cast<int>(bombs.size()) + 1;
    takeCandidate(BOMB_KIND, static_cast<std::size_t>(k - 1));
  }
  bombs.clear();
}
