#include "platform/Saturating.h"

#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "combat/Rewards.h"
#include "pilots/ExperienceLevel.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "pilots/PlayerMissions.h"
#include "ships/BombHold.h"
#include "ships/InstalledWeapon.h"
#include "ships/OperationWord.h"
#include "stations/CargoSpace.h"
#include "stations/Market.h"
#include "stations/MissionOffices.h"
#include "stations/Price.h"
#include "stations/RepairDocks.h"
#include "ui/Menu.h"
#include "world/AsteroidBelt.h"
#include "world/AsteroidMining.h"
#include "world/Planet.h"
#include "world/PlanetaryDefense.h"

#include "combat/RewardFixture.h"
#include "ships/ShipFixture.h"
#include "stations/StationFixture.h"
#include "support/ConsoleCapture.h"
#include "support/ScriptedRandom.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

// Held in 64 bits so that INT_TOP + 1, INT_BOTTOM - 1 and INT_TOP * 100 can be written below
// without overflowing themselves.
constexpr std::int64_t INT_TOP = std::numeric_limits<int>::max();
constexpr std::int64_t INT_BOTTOM = std::numeric_limits<int>::min();

// A "Mining" contract asking the most of two resources, handed in with a
// multiplier of 3: the Xarn it pays.
std::int64_t miningPayForTheMostAsked()
{
  StationFixture fixture;
  // The expected value is INT_TOP, so -1 makes a failed setup show up as a mismatch. The same
  // value marks missing text in spaceCostNamed.
  if(!acceptMission(5))
    return -1;
  // The amounts are changed on the mission the captain holds, as no database row asks for so much.
  // The reference must not be used after the hand-in, which removes the element from the list.
  Mission& contract = gPlayer.activeMissions.back();
  // The sum of the two is already 4294967294, twice what an int holds, before the multiplier of 3
  // is applied.
  contract.Ruby_Reward = contract.Lithium_Reward = std::numeric_limits<int>::max();
  // The captain holds exactly what is asked, so the contract is fulfilled and the payment is
  // really calculated.
  gPlayer.Rubies = gPlayer.Lithium = std::numeric_limits<int>::max();
  gPlayer.Xarn = 0;
  ScriptedRandom dice{2};
  ConsoleCapture console("2\n1\n");
  Menu menu;
  runMissionOffice(menu, Office::BOUNTY);
  return gPlayer.Xarn;
}

// Whether the captain may buy laser 1 at a station of this cost multiplier.
std::int64_t purchaseOffered(float multiplier)
{
  StationFixture fixture;
  // At a multiplier of 1e9 the laser's 150 Xarn become 1.5e11. A price that wrapped to a negative
  // number would look affordable; one held at the limit is far above the captain's 10000.
  Station station = StationFixture::station("Earth Alliance", multiplier);
  Purchase purchase{1, "Weapon", "laser", {}};
  ConsoleCapture console("1\n");
  Menu menu;
  return confirmPurchase(menu, purchase, station) ? 1 : 0;
}

// The Xarn the space-purchase screen names for a store of required sg².
std::int64_t spaceCostNamed(float required)
{
  StationFixture fixture;
  ConsoleCapture console("0\n2\n");
  Menu menu;
  buyCargoSpace(menu, 0.0f, 1000.0f, required);
  const std::string out = console.output();
  const std::string lead = "The total cost for the required space will be ";
  const std::size_t at = out.find(lead);
  // stoll reads the digits and stops at the first character after them. A 32-bit parse would
  // throw, because the expected cost of 214748364700 does not fit an int.
  return at == std::string::npos ? -1 : std::stoll(out.substr(at + lead.size()));
}

// What a bomb's damage leaves of a planet of 1000 people.
std::int64_t populationAfterBomb(float damage)
{
  FireControl fire;
  Pilot bomber;
  Planet vesta{1, "Vesta", "Hostile", "Union", "Human"};
  vesta.modifyCurrentPop(1000, "set");
  fire.damageToApply = damage;
  ConsoleCapture console;
  fire.reportPopulationDamage(FireSource{.pilot = &bomber}, FireTarget{.planet = &vesta});
  return vesta.getCurrentPop();
}

// The units of ore one mining cycle puts in a hold with room for 2, from an
// asteroid holding `ore` by a laser that mines as much each cycle.
std::int64_t oreStoredFrom(float ore)
{
  TempDir dir;
  makeShipDb();
  resetCaptainAndBattle();
  gPlayer.MCSpace = 1.0f;
  AsteroidBelt belt{"Vega Asteroid Belt I", true, 1000};
  belt.addAsteroid(5, 0, 0, 0, "Rock", "Veld", "A rock", 12.5f, ore);
  gMiningTarget = 0;
  gOrePerCycle = ore;
  ConsoleCapture console;
  transferMinedOre(belt);
  std::int64_t units = 0;
  for(const InventoryItem& item : gPlayer.cargoHold)
    units += item.amount;
  resetCaptainAndBattle();
  gMiningTarget = -1;
  return units;
}

// The Xarn paid for two destroyed frigates whose row costs the most Xarn.
std::int64_t lootOfTwoCostliestWrecks()
{
  TempDir dir;
  makeDb("kdDatabase.sqlite",
    referenceSchema() + LOOT_SHIP_ROWS + "UPDATE Ship_Data SET XarnCost = 2147483647 WHERE ID = 1;");
  resetCaptainAndBattle();
  gOpponent.Class = "Frigate";
  gOpponent.lootShipId = 1;
  gOpponent.escorts = {gOpponent};
  gBattleState.escortCount = 1;
  ScriptedRandom dice{};
  for(int draw = 0; draw < 2 * (3 + 10); ++draw)  // each: loot roll, two loot bases, ten whole shares
    dice.add({0});
  ConsoleCapture console;
  awardShipBattleRewards();
  const std::int64_t xarn = gPlayer.Xarn;
  resetCaptainAndBattle();
  return xarn;
}

// The whole damage of a weapon whose row gives it damage.
std::int64_t weaponDamageOf(float damage)
{
  WeaponDataRow row;
  row.MinDamage = row.MaxDamage = damage;
  InstalledWeapon weapon;
  weapon.loadLaserData(row);
  return weapon.damageMax;
}

// The weight of a bomb hold whose row weighs weight.
std::int64_t bombWeightOf(float weight)
{
  WeaponDataRow row;
  row.Weight = weight;
  BombHold hold;
  hold.loadWeapon(row);
  return hold.weight;
}

// The least damage of defense 101 when its row gives it damage.
std::int64_t defenseDamageOf(double damage)
{
  WorldFixture fixture({"Vesta"}, "UPDATE Equipment_Data SET MinDamage = " + std::to_string(damage)
    + ", MaxDamage = " + std::to_string(damage) + " WHERE ID = 101;");
  PlanetaryDefense defense;
  defense.initFromEquipment(101);
  return defense.minDamage;
}

// Each row drives one conversion past the range of its field; reverting
// that conversion to a plain cast fails its row (or stops the sanitized run
// at it). Four cannot leave their fields, so no row can tell them from
// plain casts: the loot share (a whole number times a share of at most 1),
// a planet's plunder (at most (14400 + 180) x 0.255), the tax on a price (a
// quarter of a whole number) and a battle's Combat EXP total (a few ships of
// at most 4560 each). The reach to an asteroid is not driven here.
TEST(GameArithmetic, AFloatBeyondAWholeNumberFieldStopsAtItsLimitAndNaNIsNothing)
{
  struct Case {
    const char* what;
    std::function<std::int64_t()> compute;
    std::int64_t expected;
  };
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const float INF = std::numeric_limits<float>::infinity();
  const Case cases[] = {
    // The conversion itself.
    {"NaN", [&] { return saturatingCast<int>(NaN); }, 0},
    {"infinity", [&] { return saturatingCast<int>(INF); }, INT_TOP},
    {"minus infinity", [&] { return saturatingCast<int>(-INF); }, INT_BOTTOM},
    {"2^31, one past the top", [] { return saturatingCast<int>(2147483648.0f); }, INT_TOP},
    {"the largest float below 2^31", [] { return saturatingCast<int>(2147483520.0f); }, 2147483520},
    {"-2^31 exactly", [] { return saturatingCast<int>(-2147483648.0f); }, INT_BOTTOM},
    {"a fraction below -2^31 cuts onto it", [] { return saturatingCast<int>(-2147483648.9); }, INT_BOTTOM},
    {"-2^31 - 1", [] { return saturatingCast<int>(-2147483649.0); }, INT_BOTTOM},
    {"toward zero from below", [] { return saturatingCast<int>(-0.99f); }, 0},
    {"toward zero from above", [] { return saturatingCast<int>(2.99f); }, 2},
    {"a 64-bit sum above the top", [] { return saturatingCast<int>(INT_TOP + 1); }, INT_TOP},
    {"a 64-bit sum below the bottom", [] { return saturatingCast<int>(INT_BOTTOM - 1); }, INT_BOTTOM},
    {"a population hit by a huge bomb", [] { return saturatingCast<std::int64_t>(1e30f); },
      std::numeric_limits<std::int64_t>::max()},
    // Prices and sales.
    {"a cost multiplier of 1e9", [] { return stationPrice(1000, 1e9f); }, INT_TOP},
    {"a NaN cost multiplier", [&] { return stationPrice(1000, NaN); }, 0},
    {"the tax on the largest price", [] { return taxedXarn(std::numeric_limits<int>::max()); }, INT_TOP},
    {"a taxed price of a huge multiplier", [] { return stationPrices(Price{{150}}, 1e9f, true)[XARN]; }, INT_TOP},
    {"no purchase at a price past every purse", [] { return purchaseOffered(1e9f); }, 0},
    {"a stack of a billion lasers sold", [] { return saleValue(150, 1000000000); }, INT_TOP},
    // Repairs, rewards, storage space.
    {"armor far above its maximum needs no repair", [] { return repairPoints(1e30f, 1.0f); }, 0},
    {"armor far below zero needs all of it", [] { return repairPoints(-1e30f, 1.0f); }, 100},
    {"a mining contract of the largest amounts", miningPayForTheMostAsked, INT_TOP},
    {"the space for a store of 1e30 sg²", [] { return spaceCostNamed(1e30f); }, INT_TOP * 100},
    // Battles, mining, experience, the ship's counters and the weapon rows.
    {"a bomb of NaN damage kills no one", [&] { return populationAfterBomb(NaN); }, 1000},
    {"an asteroid of 1e30 ore fills the hold", [] { return oreStoredFrom(1e30f); }, 2},
    {"the loot of two wrecks of the largest cost", lootOfTwoCostliestWrecks, INT_TOP},
    {"the experience for the last level", [] { return levelThreshold(std::numeric_limits<std::int32_t>::max()); },
      INT_TOP},
    {"a counter at its top given one more", [] { int field = INT_TOP; applyOperationWord(field, 1, "add"); return field; },
      INT_TOP},
    {"a counter at its bottom given one less", [] { int field = INT_BOTTOM; applyOperationWord(field, 1, "sub"); return field; },
      INT_BOTTOM},
    {"a weapon row of 1e30 damage", [] { return weaponDamageOf(1e30f); }, INT_TOP},
    {"a bomb row of 1e30 weight", [] { return bombWeightOf(1e30f); }, INT_TOP},
    {"a defense row of 1e30 damage", [] { return defenseDamageOf(1e30); }, INT_TOP},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.compute(), c.expected);
  }
}

}
