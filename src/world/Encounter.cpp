#include "world/Encounter.h"

#include "platform/Random.h"



bool rollEncounter(int level)
{
  int d20 = kdRand() % 20 + 1;
  int d100 = kdRand() % 100 + 1;
  int threat = (level / 2) * d20;
  int value = ((d20 * level) / 10) * d100;
  // A high threat starts a battle on low values, a low one on high values;
  // exactly 60 never does.
  if(threat > 25)
    return value < 60;
  return value > 60;
}
