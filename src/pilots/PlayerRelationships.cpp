#include "pilots/PlayerRelationships.h"

#include "platform/Random.h"
#include "world/Globals.h"



int getAffinity(const std::string& faction)
{
  for(const Relationship& relationship : gPlayer.relationships)
    if(relationship.name == faction)
      return relationship.affinity;

  Relationship met = gBlankRelationship;
  met.name = faction;
  met.affinity = kdRand() % 41 - 20;
  gPlayer.addRelationship(met);
  return met.affinity;
}



void restoreRelationship(const Relationship& relationship)
{
  gPlayer.addRelationship(relationship);
}
