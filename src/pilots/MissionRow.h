#pragma once

// Whether a Mission_Data load of number `id` found that mission's row. The
// reader answers a number without a row with a blank row, and 0 with the
// table's first row; neither may become a mission.

#include "data/DataStore.h"

inline bool hasMissionRow(const DataStore& store, int id)
{
  return id > 0 && DataStore::first(store.missionRows).ID == id;
}
