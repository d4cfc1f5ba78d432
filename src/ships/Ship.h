#pragma once

// The flying ship of every pilot: its stats, its hardpoints with their
// weapons, its weapon spreads, the effects burning it, its cargo hold and its
// place in a battle. One record serves the player, his wingmen, the opponent
// and its escorts alike, so every rule works the same on each of them. It
// copies by value, deeply: every hardpoint, spread, effect and stack with it.
//
// The five hardpoint kinds, with the numbers the screens and countHardpoints use:
//   1 "laser"   laserBanks        LB  / ULB   (also "mining laser")
//   2 "missile" missileTurrets    MT  / UMT
//   3 "bomb"    bombHolds         BH  / UBH
//   4 "rail"    railgunMounts     RM  / URM
//   5 "heavy"   heavyWeaponsBays  HWB / UHWB
// The count fields are what the ship was built with and the U fields how many
// hold a weapon; every walk over the hardpoints goes by the lists themselves.

#include "data/DataStore.h"
#include "ships/BombHold.h"
#include "ships/HardpointEntry.h"
#include "ships/HeavyWeaponsBay.h"
#include "ships/InventoryItem.h"
#include "ships/LaserBank.h"
#include "ships/Position.h"
#include "ships/ShipRecord.h"
#include "ships/StatusEffect.h"
#include "ships/WeaponSlot.h"
#include "ui/Menu.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>


// Spread slots 1 to 9; slot 9 is the temporary volley of every fire mode.
constexpr int SPREAD_SLOTS = 9;
constexpr int TEMPORARY_SPREAD = 9;

// The kind text of hardpoint kind 1..5 ("laser" .. "heavy"); empty for any other number.
const std::string& hardpointKindText(int kind);
// The kind number 1..5 of a kind text ("mining laser" is a laser); 0 for any other text.
int hardpointKindNumber(const std::string& kindText);

struct Ship : ShipStats, ShipLoadout {
  int getSID() const { return SID; }
  int getMaxWeaponSpreads() const { return Max_Weapon_Spreads; }

  // Builds the ship from Ship_Data row `id`: full shields, armor and hull, the
  // row's hardpoints (all empty, used counts 0), cargoUsed 0, SID id,
  // SSID and STID -1, Location "none", the nine spread slots offered
  // (Max_Weapon_Spreads 9). The spreads, effects, EMP and cargo stay.
  // An ID without a row gives a blank ship (no name, no stats, no hardpoints)
  // and false.
  bool loadFromShipData(int id);

  // --- Hardpoints ---

  // Appends LB empty laser banks, MT missile turrets, BH bomb holds, RM
  // railgun mounts and HWB heavy weapons bays, indexes from 0 within a kind.
  // Neither empties the lists first nor changes the used counts.
  void buildHardpoints();
  // Installs Weapon_Data `weaponId` into the first empty hardpoint of kind
  // ("laser", "missile", "bomb", "rail" or "heavy", exactly) and counts it as
  // used. A full kind, any other kind text or a weapon without a row changes
  // nothing and gives false.
  bool installWeapon(int weaponId, const std::string& kind);
  // Restores one saved hardpoint at the end of its kind's list ("laser" and
  // "mining laser" both go to the laser banks), filled from Weapon_Data
  // `weaponId`; EMPTY_WEAPON_ID, or an ID without a row, restores an empty
  // one. The used counts stay. Any other kind appends nothing and gives false.
  bool appendHardpoint(int hardpointIndex, int weaponId, const std::string& kind);
  // The size of kind 1..5's list; 0 for any other number.
  int countHardpoints(int kind) const;
  // How many hardpoints of kind 1..5 the ship was built with (LB, MT, BH,
  // RM or HWB); 0 for any other number.
  int hardpointCapacity(int kind) const;
  // Every hardpoint of kind 1..5 in list order (none for any other number).
  std::vector<const WeaponSlot*> hardpointsOf(int kind) const;
  // The damage type of the weapon in hardpoint i of a kind; empty for an
  // index outside the list.
  std::string getLaserDamageType(int i) const;
  std::string getMissileDamageType(int i) const;
  std::string getBombDamageType(int i) const;
  std::string getRailDamageType(int i) const;
  std::string getHeavyDamageType(int i) const;
  // Over the laser banks that can mine: the longest cycle, the longest
  // maximum range and the summed ore per cycle. False, with the outputs left
  // alone, when no laser bank can mine.
  bool getMiningLaserStats(int& cycleLength, int& maxRange, float& orePerCycle) const;

  // --- Weapon spreads ---
  // Slots are numbered 1 to 9; slot 9 is the temporary volley the fire modes
  // build for each shot. A slot number outside 1..9 reads as an empty slot and
  // changes nothing.

  void appendToSpread(int slot, const std::string& weaponType, int hardpointIndex);
  void clearSpread(int slot);
  int getSpreadSize(int slot) const;
  std::vector<HardpointEntry> copySpread(int slot) const;
  // Entry i of the slot in use, kept as currentEntry; an empty entry (no
  // kind, which fires nothing) when i or the slot in use is out of range.
  HardpointEntry pickSpreadEntry(int i);
  // Entry 0 of slot 9, kept as currentEntry; an empty entry when slot 9 is empty.
  HardpointEntry pickFirstTemporaryEntry();
  // The named slots the screens offer, kept within 0..9 (a saved game may
  // hold any number).
  void setMaxWeaponSpreads(int count);
  // The hardpoint an entry names (by kind text and place in the kind's
  // list), or null when the ship has no such hardpoint.
  const WeaponSlot* findHardpoint(const HardpointEntry& entry) const;

  // The volley builders. Each empties slot 9, fills it and sets spreadInUse
  // to 9; a ship without a weapon of the kinds a builder uses gets an empty
  // volley. The dice are rolled through kdRand in a fixed order.

  // 1 to n draws (n: the armed lasers, missiles, rails and heavies counted by
  // the used counts); each rolls 1..100 into the bands laser 1-24, missile
  // 25-49, rail 50-74, heavy 75-100, passing an empty band on towards the
  // heavy weapons. Never names a hardpoint twice.
  void buildRandomSpread();
  // 1 to UBH rounds, each taking one remaining bomb at random. With no bomb
  // in use, prints message 2021 and leaves slot 9 empty.
  void buildRandomBombSpread();
  // Every armed bomb hold in order (bombs), or every armed laser, missile,
  // rail and heavy hardpoint, the kinds in a random order and each kind in
  // hardpoint order.
  void buildAllOutSpread(bool bombs);
  // Every armed laser bank or every armed missile turret, the kind rolled
  // until it is one the ship has armed.
  void buildWeaponSystemSpread();
  // Every armed bomb hold, in order.
  void buildBombSystemSpread();
  // One laser or missile: up to n tries rolling 1..49 (laser 1-24, missile
  // 25-49, an empty laser band passing on to the missiles).
  void buildSingleWeaponSpread();
  // One armed bomb hold picked at random.
  void buildSingleBombSpread();
  // Slot 9 becomes every armed hardpoint of kind 1..5, in hardpoint order;
  // any other kind changes nothing.
  void buildVolleyOfKind(int kind);

  // --- Status effects and EMP ---

  void addStatusEffect(int turns, const std::string& name, float value);
  // Removes the effects with no turns left, keeping the order of the others.
  // Returns how many are left.
  int purgeExpiredEffects();
  // An EMP hit: the shields drop to 0 and every hardpoint's weapon toggles
  // (a disabled one comes back, any other is disabled for `turns`); the ship
  // is under EMP for `turns`.
  void applyEmp(int turns);

  // --- Cargo hold ---
  // Capacity rule: n units of space u each fit when n x u + cargoUsed <=
  // MCSpace (float; exactly at the capacity fits), cargoUsed being brought up
  // to date first. Units that do not fit are refused with a message, or, with
  // destroyOverflow, destroyed one by one until the rest fits.

  // cargoUsed = the sum of amount x isg2 over the hold.
  void recomputeCargoUsed();
  // Stores `amount` units of reference `id` by type: "Ship" (Ship_Data, always
  // a new stack), "Resource" and "Ore" (Resource_Data), "Item", "PShield",
  // "PDefense" and "Module" (Equipment_Data), "Weapon" (Weapon_Data); the
  // others merge into the first stack of the same ID and type. False for any
  // other type, an ID without a row, or when nothing was stored.
  bool storeInCargoHold(int id, int amount, bool destroyOverflow, const std::string& type);
  // A new goods stack at the end of the hold, under the capacity rule.
  bool addCargoStack(int iid, int n, bool destroyOverflow, const std::string& type,
    const std::string& name, float unit);
  // On stack `index`: "add" n under the capacity rule; "sub" n (removing the
  // stack when n >= its amount); "set" n with no check. False for any other
  // word, an index outside the hold, or when nothing was added.
  bool modifyCargoStack(int index, int n, bool destroyOverflow, const std::string& op,
    const std::string& name);
  // Erases stack `index` (nothing for an index outside the hold).
  void removeCargoStack(int index);
  // Appends a carried ship with its own stats, as a stack of one.
  void storeShipInCargoHold(const std::string& type, const ShipRecord& record, int iid);

  // --- Movement ---
  // The player's moves spend the ship's MInit km on the six directions of
  // the direction menu, an amount at a time, on ships::gMenu; a ship with no
  // km (MInit 0 or less) is told its engines are spent and asked nothing.

  // The battle move, with the distance to the ship the player aims at.
  void moveInBattle(const Ship& target);
  // The belt move, with the distance to an asteroid at that position.
  void moveNearAsteroid(const Position& asteroid);
  // One AI step of 1 km on a random axis towards or away from the target:
  // second when useSecond is set, else first. Beyond 13 km it backs away, up
  // to 13 km it mostly closes in, under 8 km it closes in and at exactly 8
  // km it holds. Three draws: two for the choice, one for the axis.
  void aiManeuver(const Ship& first, const Ship& second, bool useSecond);

  std::vector<HardpointEntry> scratchSpread;               // the spread being built
  std::array<std::vector<HardpointEntry>, SPREAD_SLOTS> spreads;  // slot s at index s - 1
  std::vector<BombHold> bombHolds;
  std::vector<HeavyWeaponsBay> heavyWeaponsBays;
  std::vector<LaserBank> laserBanks;
  std::vector<WeaponSlot> missileTurrets;
  std::vector<WeaponSlot> railgunMounts;
  std::vector<StatusEffect> statusEffects;                 // in the order added
  std::vector<InventoryItem> cargoHold;                    // in the order added
  // The volley builders' candidates, one list per kind 1..5 at index kind - 1:
  // the armed hardpoints not drawn yet. Work lists, meaningless between calls.
  std::array<std::vector<HardpointEntry>, 5> aiPools;
  bool bEmp = false;           // under an EMP effect
  bool bSpreadDone = false;    // the spread editor has completed a creation
  HardpointEntry currentEntry; // the spread entry being fired now
  int empTurns = 0;            // turns the EMP effect lasts
  float cargoUsed = 0;         // sg², brought up to date before every capacity test
  int spreadInUse = 0;         // the slot a battle fires from, 1 to 9; 0 for none
  int destroyedUnits = 0;      // units destroyed by the overflow of the last store
  Position position;
  int SSID = 0;                // -1 for a ship built from Ship_Data
  int STID = 0;                // -1 for a ship built from Ship_Data
  std::string Location;        // "none" for a ship built from Ship_Data
  int SID = 0;                 // the Ship_Data ID the ship was built from

private:
  // Empties slot 9 and makes it the slot in use: the start of every volley.
  void startVolley();
  // ULB + UMT + URM + UHWB: the weapons a volley at a ship may draw from.
  int usedShipWeapons() const;
  // 1 to usedShipWeapons() by one roll; 0, with no roll, when there are none.
  int rollDrawCount();
  // Empties and refills the candidate lists of these kinds from the armed hardpoints.
  void fillPools(std::initializer_list<int> kinds);
  // Moves candidate `position` of a kind's list to the end of slot 9.
  void takeCandidate(int kind, std::size_t position);
  // Walks the bands (kind, highest roll) in order for roll d and takes the
  // first candidate of the band d falls in, passing an empty band's roll on
  // to the next. False when it took nothing.
  bool takeFromBand(int d, std::initializer_list<std::pair<int, int>> bands);

  // The capacity rule for n units of space `unit`: the units that may be
  // stored (0 when none), with the messages; destroyedUnits counts the rest.
  int unitsThatFit(int n, float unit, bool destroyOverflow, const std::string& name);
};

// The ship exchange at a station: the player's ship takes the stats of the
// parked ship's record and gets its empty hardpoints. The
// caller has taken the old weapons off and emptied the lists and used counts;
// SID, SSID, STID, Location, Max_Weapon_Spreads, spreads, effects and cargo stay.
void switchPlayerShip(Ship& ship, const ShipRecord& parked);

// The player surrenders his ship: name and class become " " and TLevel,
// SPoints, APoints, HPoints, MInit, WHP, LB, MT, BH, RM and HWB 0.
void clearPlayerShip(Ship& ship);

// A laser, missile, rail gun or heavy weapon is in use (by the used counts):
// what a named spread, and the battle's spread fire, needs.
bool hasNonBombWeapon(const Ship& ship);

namespace ships { extern DataStore gDataStore; }  // ships and cargo
namespace ships { extern Menu gMenu; }            // spreads, movement, cargo screens
