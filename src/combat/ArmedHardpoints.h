#pragma once

// Finding the weapons a ship can fire. A spread entry names a hardpoint by
// its kind text and its index within the kind; the entry may be stale (the
// ship was exchanged) or point at an empty hardpoint, so every shot and every
// pick screen looks the weapon up here and finds nothing rather than reading
// past a list.

#include "ships/HardpointEntry.h"

#include <initializer_list>
#include <string>
#include <vector>

struct Ship;
struct WeaponSlot;

// The hardpoint of kind ("laser", "missile", "bomb", "rail" or "heavy") at
// index when it holds a weapon; null for any other kind text, an index outside
// the kind's list, or an empty hardpoint.
const WeaponSlot* armedHardpoint(const Ship& ship, const std::string& kind, int index);

// Every hardpoint holding a weapon, kind by kind in the order given and by
// index within a kind, as spread entries.
std::vector<HardpointEntry> armedHardpoints(const Ship& ship, std::initializer_list<const char*> kinds);
