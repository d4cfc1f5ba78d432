#pragma once

// A ship battle: the player and his wingmen against gOpponent and its
// escorts, played in rounds over the turn order until it is over.
//
//   set-up    escorts rolled, opponents generated, turn order built, ships
//             placed, the player's first target picked
//   rounds    each entry of the turn order in turn: the player's menu on his
//             entry, the computer's decision on the others; the last entry of
//             a round checks whether the opponent side is out
//   over      the player is destroyed, surrendered or captured, has
//             retreated or paid a ransom, or the opponent side is out (bBattleOver)
//   end       rewards when the captain lives, his death handling when he does
//             not; the battle state is reset either way
//
// End of input at any prompt ends the game (console::InputClosed passes on).

#include <string>

class Planet;
class World;

// Plays one ship battle to its end. Returns "Won" (the captain lives, also
// after a retreat), "Destroyed" (the game is over) or "Used Clone" (revived
// from a clone). planet is not used; world goes to the death handling.
std::string runShipBattle(Planet* planet, World& world);

// The number of enemy vessels: gOpponent and its escorts.
int enemyVessels();
// Message 26, then the player picks his target vessel.
void chooseShipTarget();
// The player's attack on his target vessel with fire mode 1 (all weapons),
// 2 (a weapon spread), 3 (a weapon system) or 4 (specific weapons); any other
// mode does nothing. A mode he cannot fire prints "Cannot attack...".
void playerAttack(int mode);
// The check at the end of each round: marks destroyed escorts (and gOpponent,
// when it has escorts) "Destroyed" and sets bBattleOver when the opponent side
// is out: every escort out, or gOpponent out when it flies alone. A pilot is
// out when its hull is 0 or below or it has retreated or surrendered.
void endOfRoundCheck();
