/*
 * Fills a planetary defense from its equipment row, changes its integrity by an operation word and
 * drops effects that have run out. The row comes through the shared defenses::gDataStore, which is
 * loaded again for each defense.
 */
#include "world/PlanetaryDefense.h"

#include "platform/Saturating.h"
#include "ships/OperationWord.h"

#include <algorithm>



void PlanetaryDefense::initFromEquipment(int id)
{
  defenses::gDataStore.loadTable(id, "Equipment_Data", "select from");
  const EquipmentDataRow& row = DataStore::first(defenses::gDataStore.equipmentRows);
  name = row.Name;
  damageType = row.DamageType;
  technologyLevel = row.TLevel;
  integrity = row.Strength;
  maxIntegrity = row.MaxStrength;
  minDamage = saturatingCast<int>(row.MinDamage);
  maxDamage = saturatingCast<int>(row.MaxDamage);
  cexpReward = row.CEXP_Reward;
  equipmentId = id;
}



void PlanetaryDefense::modifyIntegrity(float value, const std::string& op)
{
  // A set integrity is the new maximum too.
  if(applyOperationWord(integrity, value, op) && op == "set")
    maxIntegrity = value;
}



int PlanetaryDefense::purgeExpiredEffects()
{
  // Only a count of exactly 0 is dropped; an effect with a negative count would stay in the list.
  std::erase_if(statusEffects, [](const StatusEffect& effect) { return effect.turnsLeft == 0; });
  return static_cast<int>(statusEffects.size());
}
