#pragma once

// The encounter roll of every trip and ship search: whether a ship battle
// starts on the way, for an encounter level (a planet slot's, a station's, or
// the player's movement initiative). Rolls d20 and then d100.
bool rollEncounter(int level);
