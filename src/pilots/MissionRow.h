#pragma once

// Whether a Mission_Data load found its row: the reader answers a number
// without a row with a blank row, which must never become a mission.

#include "data/DataStore.h"

inline bool hasMissionRow(const DataStore& store)
{
  const MissionDataRow& row = DataStore::first(store.missionRows);
  return row.ID != 0 || !row.Name.empty();
}
