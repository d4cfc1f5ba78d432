#include "world/PlanetaryDefense.h"

#include "platform/Saturating.h"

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
  if(op == "add")
    integrity += value;
  else if(op == "sub")
    integrity -= value;
  else if(op == "set") {
    integrity = value;
    maxIntegrity = value;
  }
}



int PlanetaryDefense::purgeExpiredEffects()
{
  std::erase_if(statusEffects, [](const StatusEffect& effect) { return effect.turnsLeft == 0; });
  return static_cast<int>(statusEffects.size());
}
