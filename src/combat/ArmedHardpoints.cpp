/*
 * Resolves a kind text and an index to a weapon slot by turning the text into a number, picking
 * the ship's matching list and checking bounds before reading. The listing runs that same lookup
 * over each requested kind.
 */
#include "combat/ArmedHardpoints.h"

#include "ships/Ship.h"

namespace {
// The pointer refers into the ship's own list, so it lasts only until that list reallocates or is
// replaced.
template <class Slot>
const WeaponSlot* armedAt(const std::vector<Slot>& slots, int index)
{
  if(index < 0 || index >= static_cast<int>(slots.size()))
    return nullptr;
  const WeaponSlot& slot = slots[static_cast<std::size_t>(index)];
  return slot.weapon.isArmed() ? &slot : nullptr;
}

// The numbers countHardpoints knows the kinds by; 0 for no kind.
int kindNumber(const std::string& kind)
{
  const char* const names[] = {"laser", "missile", "bomb", "rail", "heavy"};
  for(int n = 1; n <= 5; ++n)
    if(kind == names[n - 1])
      return n;
  return 0;
}
}



const WeaponSlot* armedHardpoint(const Ship& ship, const std::string& kind, int index)
{
  switch(kindNumber(kind)) {
  case 1: return armedAt(ship.laserBanks, index);
  case 2: return armedAt(ship.missileTurrets, index);
  case 3: return armedAt(ship.bombHolds, index);
  case 4: return armedAt(ship.railgunMounts, index);
  case 5: return armedAt(ship.heavyWeaponsBays, index);
  default: return nullptr;
  }
}



std::vector<HardpointEntry> armedHardpoints(const Ship& ship, std::initializer_list<const char*> kinds)
{
  std::vector<HardpointEntry> armed;
  for(const char* kind : kinds) {
    // An unknown kind asks for the count of kind 0; whatever comes back, the lookup yields null
    // and nothing is listed.
    int count = ship.countHardpoints(kindNumber(kind));
    for(int i = 0; i < count; ++i)
      if(armedHardpoint(ship, kind, i))
        armed.push_back({i, kind});
  }
  return armed;
}
