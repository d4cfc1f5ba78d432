/*
 * Looks up a faction's standing with the captain, creating it on first request.
 */
#include "pilots/Player.h"
#include "pilots/PlayerRelationships.h"

#include "pilots/Relationship.h"
#include "platform/Random.h"



int getAffinity(const std::string& faction)
{
  for(const Relationship& relationship : gPlayer.relationships)
    if(relationship.name == faction)
      return relationship.affinity;

  Relationship met = gBlankRelationship;
  met.name = faction;
  // A roll of 100 leaves 18, giving -2; storing it keeps later answers the same.
  met.affinity = kdRand() % 41 - 20;
  gPlayer.addRelationship(met);
  return met.affinity;
}



void restoreRelationship(const Relationship& relationship)
{
  gPlayer.addRelationship(relationship);
}
