/*
 * Clears effects and EM state on the captain, then each wingman, refilling shields only where hull
 * points remain.
 */
#include "combat/BattleAftermath.h"

#include "pilots/Player.h"

namespace {
void recover(Ship& ship)
{
  ship.statusEffects.clear();
  ship.bEmp = false;
  ship.empTurns = 0;
  if(ship.getHPoints() > 0)
    ship.modifySPoints(ship.getMSPoints(), "set");
}
}



void recoverAfterBattle(Player& player)
{
  recover(player);
  for(Player& member : player.wingmen)
    recover(member);
}
