// The hardpoints of a ship: building the empty ones, installing and restoring
// weapons, and the per-kind queries of fire, damage and mining.

#include "ships/InstalledWeapon.h"
#include "ships/Ship.h"

#include "ships/OperationWord.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Indexes restart at 0 on each call, whatever the list already holds; a count of 0 or less appends
// nothing.
template <class Slot>
void appendEmptySlots(std::vector<Slot>& slots, int count, const std::string& kind)
{
  for(int index = 0; index < count; ++index)
    slots.emplace_back(index, kind);
}



// The first empty hardpoint of a kind takes the weapon; the kind's used count grows.
template <class Slot>
bool installInto(std::vector<Slot>& slots, int& usedCount, int weaponId)
{
  // Empty is judged by the weapon's name, so a weapon disabled by an EMP still occupies its
  // hardpoint. The search starts at the front, so a gap in the middle is filled before a later
  // one.
  auto empty = std::find_if(slots.begin(), slots.end(),
    [](const Slot& slot) { return slot.weapon.getName() == EMPTY_WEAPON_NAME; });
  // A full kind is refused before any reference row is read.
  if(empty == slots.end())
    return false;
  // Installing the empty hardpoint's weapon, or one with no row, installs nothing.
  if(weaponId == EMPTY_WEAPON_ID || !loadWeaponDataRow(weaponId))
    return false;
  // The row just loaded is element 0 of the shared reader, so it is copied into the hardpoint at
  // once, before another load can replace it.
  empty->loadWeapon(weapons::gDataStore.weaponRows.front());
  // Counted only once the weapon is in place; each refusal above leaves the used count as it was.
  applyOperationWord(usedCount, 1, "add");
  return true;
}



// Unlike an installation, this takes the hardpoint index as given and does not touch the used
// count, so the caller has to restore that count separately.
template <class Slot>
void appendRestored(std::vector<Slot>& slots, int hardpointIndex, const std::string& kind, int weaponId)
{
  Slot slot(hardpointIndex, kind);
  // The empty hardpoint's ID has no row to read; a saved ID whose row has
  // gone restores an empty hardpoint, so the list keeps every saved place.
  if(weaponId != EMPTY_WEAPON_ID && loadWeaponDataRow(weaponId))
    slot.loadWeapon(weapons::gDataStore.weaponRows.front());
  slots.push_back(slot);
}



// The index is a place in the list, not the hardpointIndex stored in the slot. Negative values are
// refused before the cast to an unsigned type.
template <class Slot>
std::string damageTypeAt(const std::vector<Slot>& slots, int i)
{
  if(i < 0 || static_cast<std::size_t>(i) >= slots.size())
    return "";
  return slots[static_cast<std::size_t>(i)].weapon.getDamageType();
}



int sizeOf(std::size_t size)
{
  return static_cast<int>(size);
}



// The views point into the ship's own lists: they copy nothing, and adding or removing hardpoints
// can leave them dangling.
template <class Slot>
void appendViews(std::vector<const WeaponSlot*>& views, const std::vector<Slot>& slots)
{
  for(const Slot& slot : slots)
    views.push_back(&slot);
}
}



// The lists must be empty beforehand: with LB 2, a second call would leave four laser banks
// indexed 0, 1, 0, 1.
void Ship::buildHardpoints()
{
  appendEmptySlots(laserBanks, LB, "laser");
  appendEmptySlots(missileTurrets, MT, "missile");
  appendEmptySlots(bombHolds, BH, "bomb");
  appendEmptySlots(railgunMounts, RM, "rail");
  appendEmptySlots(heavyWeaponsBays, HWB, "heavy");
}



bool Ship::installWeapon(int weaponId, const std::string& kind)
{
  if(kind == "laser")
    return installInto(laserBanks, ULB, weaponId);
  if(kind == "missile")
    return installInto(missileTurrets, UMT, weaponId);
  if(kind == "bomb")
    return installInto(bombHolds, UBH, weaponId);
  if(kind == "rail")
    return installInto(railgunMounts, URM, weaponId);
  if(kind == "heavy")
    return installInto(heavyWeaponsBays, UHWB, weaponId);
  return false;
}



bool Ship::appendHardpoint(int hardpointIndex, int weaponId, const std::string& kind)
{
  // The kind text is stored as given, so a bank restored as "mining laser" still answers
  // isMiningLaser even when it holds no weapon.
  if(kind == "laser" || kind == "mining laser")
    appendRestored(laserBanks, hardpointIndex, kind, weaponId);
  else if(kind == "missile")
    appendRestored(missileTurrets, hardpointIndex, kind, weaponId);
  else if(kind == "bomb")
    appendRestored(bombHolds, hardpointIndex, kind, weaponId);
  else if(kind == "rail")
    appendRestored(railgunMounts, hardpointIndex, kind, weaponId);
  else if(kind == "heavy")
    appendRestored(heavyWeaponsBays, hardpointIndex, kind, weaponId);
  else
    return false;
  return true;
}



int Ship::countHardpoints(int kind) const
{
  switch(kind) {
  case 1: return sizeOf(laserBanks.size());
  case 2: return sizeOf(missileTurrets.size());
  case 3: return sizeOf(bombHolds.size());
  case 4: return sizeOf(railgunMounts.size());
  case 5: return sizeOf(heavyWeaponsBays.size());
  default: return 0;
  }
}



// Reads the count fields, not the lists, so it can differ from countHardpoints: clearPlayerShip
// sets these fields to 0 and leaves the lists alone.
int Ship::hardpointCapacity(int kind) const
{
  switch(kind) {
  case 1: return LB;
  case 2: return MT;
  case 3: return BH;
  case 4: return RM;
  case 5: return HWB;
  default: return 0;
  }
}



const std::string& hardpointKindText(int kind)
{
  // Static, because callers receive a reference that must outlive the call. Entry 0 is the shared
  // answer for numbers outside 1 to 5.
  static const std::array<std::string, 6> texts = {"", "laser", "missile", "bomb", "rail", "heavy"};
  return texts[kind >= 1 && kind <= 5 ? static_cast<std::size_t>(kind) : 0];
}



int hardpointKindNumber(const std::string& kindText)
{
  if(kindText == "mining laser")
    return 1;
  // Starts at 1, so the text of entry 0 is never matched and falls through to 0.
  for(int kind = 1; kind <= 5; ++kind)
    if(hardpointKindText(kind) == kindText)
      return kind;
  return 0;
}



std::vector<const WeaponSlot*> Ship::hardpointsOf(int kind) const
{
  std::vector<const WeaponSlot*> views;
  switch(kind) {
  case 1: appendViews(views, laserBanks); break;
  case 2: appendViews(views, missileTurrets); break;
  case 3: appendViews(views, bombHolds); break;
  case 4: appendViews(views, railgunMounts); break;
  case 5: appendViews(views, heavyWeaponsBays); break;
  default: break;
  }
  return views;
}



std::string Ship::getLaserDamageType(int i) const { return damageTypeAt(laserBanks, i); }
std::string Ship::getMissileDamageType(int i) const { return damageTypeAt(missileTurrets, i); }
std::string Ship::getBombDamageType(int i) const { return damageTypeAt(bombHolds, i); }
std::string Ship::getRailDamageType(int i) const { return damageTypeAt(railgunMounts, i); }
std::string Ship::getHeavyDamageType(int i) const { return damageTypeAt(heavyWeaponsBays, i); }

// The longest cycle and the longest range may come from different banks. Banks with cycle 60,
// range 10, ore 2.5 and cycle 90, range 8, ore 4 give 90, 10 and 6.5.
bool Ship::getMiningLaserStats(int& cycleLength, int& maxRange, float& orePerCycle) const
{
  int longestCycle = 0;
  int longestRange = 0;
  float orePerCycleSum = 0;
  for(const LaserBank& bank : laserBanks) {
    if(!bank.isMiningLaser())
      continue;
    longestCycle = std::max(longestCycle, bank.miningCycleLength);
    longestRange = std::max(longestRange, bank.weapon.maxRange);
    orePerCycleSum += bank.orePerCycle;
  }
  // A bank that passes by its kind text alone may have a cycle of 0, so the test is on the cycle
  // found. The outputs are written only after it.
  if(longestCycle <= 0)
    return false;
  cycleLength = longestCycle;
  maxRange = longestRange;
  orePerCycle = orePerCycleSum;
  return true;
}



// UBH is left out, so a ship armed with nothing but bombs gives false.
bool hasNonBombWeapon(const Ship& ship)
{
  return ship.ULB > 0 || ship.UMT > 0 || ship.URM > 0 || ship.UHWB > 0;
}
