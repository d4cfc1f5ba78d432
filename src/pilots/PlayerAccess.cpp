/*
 * Serves callers that need parts of the captain's record, working directly on the global gPlayer.
 */
#include "pilots/Player.h"
#include "pilots/PlayerAccess.h"




std::string getPlayerAffiliation()
{
  return gPlayer.affiliation;
}



int getWingmenCount()
{
  return static_cast<int>(gPlayer.wingmen.size());
}



void addToWingmen()
{
  gPlayer.wingmen.emplace_back();
}



std::string getCloneStationName()
{
  return gPlayer.cloneStationName;
}
