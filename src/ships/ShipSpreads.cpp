// The spread slots of a ship: the named spreads and the temporary volley, and
// the entries the fire code takes from them one by one. Every slot number
// and entry number is checked here, so no caller can read past a slot.

#include "ships/Ship.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isSlot(int slot)
{
  return slot >= 1 && slot <= SPREAD_SLOTS;
}



std::size_t slotIndex(int slot)
{
  return static_cast<std::size_t>(slot - 1);
}



// Entry i of a slot, or the empty entry when either is out of range.
HardpointEntry entryAt(const std::array<std::vector<HardpointEntry>, SPREAD_SLOTS>& spreads, int slot, int i)
{
  if(!isSlot(slot) || i < 0)
    return HardpointEntry();
  const std::vector<HardpointEntry>& spread = spreads[slotIndex(slot)];
  if(static_cast<std::size_t>(i) >= spread.size())
    return HardpointEntry();
  return spread[static_cast<std::size_t>(i)];
}
}



void Ship::appendToSpread(int slot, const std::string& weaponType, int hardpointIndex)
{
  if(isSlot(slot))
    spreads[slotIndex(slot)].push_back(HardpointEntry{hardpointIndex, weaponType});
}



void Ship::clearSpread(int slot)
{
  if(isSlot(slot))
    spreads[slotIndex(slot)].clear();
}



int Ship::getSpreadSize(int slot) const
{
  return isSlot(slot) ? static_cast<int>(spreads[slotIndex(slot)].size()) : 0;
}



std::vector<HardpointEntry> Ship::copySpread(int slot) const
{
  return isSlot(slot) ? spreads[slotIndex(slot)] : std::vector<HardpointEntry>();
}



HardpointEntry Ship::pickSpreadEntry(int i)
{
  currentEntry = entryAt(spreads, spreadInUse, i);
  return currentEntry;
}



HardpointEntry Ship::pickFirstTemporaryEntry()
{
  currentEntry = entryAt(spreads, TEMPORARY_SPREAD, 0);
  return currentEntry;
}



void Ship::setMaxWeaponSpreads(int count)
{
  Max_Weapon_Spreads = std::clamp(count, 0, SPREAD_SLOTS);
}



const WeaponSlot* Ship::findHardpoint(const HardpointEntry& entry) const
{
  const std::vector<const WeaponSlot*> slots = hardpointsOf(hardpointKindNumber(entry.weaponType));
  if(entry.hardpointIndex < 0 || static_cast<std::size_t>(entry.hardpointIndex) >= slots.size())
    return nullptr;
  return slots[static_cast<std::size_t>(entry.hardpointIndex)];
}
