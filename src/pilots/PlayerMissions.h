#pragma once

// The captain's missions: taking one, completing it, and putting saved ones
// back. They act on gPlayer's mission lists.

#include "pilots/Mission.h"

// Takes Mission_Data row `id` as a new active mission (state "In Progress").
// When an active mission has the same name, prints message 21 and adds
// nothing; a number without a row prints message 5 and adds nothing.
// Completed missions are not compared: a completed mission can be taken
// again. Returns whether a mission was added.
bool acceptMission(int id);

// Marks active mission `index` completed (state 2) and moves it to the end
// of the completed list; the later active missions move up. An index outside
// the active list changes nothing.
void completeMission(int index);

// Loading: append a saved mission, every field as saved.
void restoreActiveMission(const Mission& mission);
void restoreCompletedMission(const Mission& mission);
