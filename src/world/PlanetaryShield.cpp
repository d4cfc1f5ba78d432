/*
 * Sets up a planetary shield from its equipment row, read through the same store as the planetary
 * defenses, and changes its strength by an operation word.
 */
#include "world/PlanetaryDefense.h"
#include "world/PlanetaryShield.h"

#include "ships/OperationWord.h"



void PlanetaryShield::initFromEquipment(int id)
{
  defenses::gDataStore.loadTable(id, "Equipment_Data", "select from");
  const EquipmentDataRow& row = DataStore::first(defenses::gDataStore.equipmentRows);
  equipmentId = id;
  strength = row.Strength;
  maxStrength = row.MaxStrength;
  regenerationRate = row.Regeneration;
  name = row.Name;
  technologyLevel = row.TLevel;
  bDisabled = false;
}



void PlanetaryShield::modifyStrength(float value, const std::string& op)
{
  // maxStrength stays as it is even for "set", unlike the maximum of a defense's integrity.
  applyOperationWord(strength, value, op);
}
