#pragma once

// The clone facility's part in a battle: when the captain's ship is
// destroyed, a clone stored at a station revives him; without one the game
// is over.

class World;

// The end of a battle the captain did not survive. Returns true when the
// game is over (no clone was found: the two closing lines are printed), false
// when a stored clone revived him.
bool handlePlayerDeath(World& world);
