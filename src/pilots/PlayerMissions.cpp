/*
 * Keeps gPlayer's two mission lists, which hold missions by value. Accepting loads the row into
 * the shared data store and appends only once the row is known to exist and its name is not
 * already active. Completing moves an entry from one list to the other, while restoring appends
 * without these tests.
 */
#include "pilots/Mission.h"
#include "pilots/Player.h"
#include "pilots/PlayerMissions.h"

#include "data/Messages.h"
#include "pilots/MissionRow.h"

#include <algorithm>



bool acceptMission(int id)
{
  DataStore& store = player::gDataStore;
  store.loadTable(id, "Mission_Data", "select from");
  // A typed number need not name a mission; a blank row must not become a
  // nameless mission that is then saved with the game.
  if(!hasMissionRow(store, id)) {
    printMsg(msg::INVALID_CHOICE);
    return false;
  }

  std::string name = store.getMissionName();
  bool isTaken = std::any_of(gPlayer.activeMissions.begin(), gPlayer.activeMissions.end(),
    [&name](const Mission& mission) { return mission.Name == name; });
  if(isTaken) {
    printMsg(msg::MISSION_ALREADY_TAKEN);
    return false;
  }

  Mission mission = gBlankMission;
  if(!mission.loadFromRef(id)) {
    printMsg(msg::INVALID_CHOICE);
    return false;
  }
  gPlayer.activeMissions.push_back(mission);
  return true;
}



void completeMission(int index)
{
  auto& active = gPlayer.activeMissions;
  if(index < 0 || index >= static_cast<int>(active.size()))
    return;
  Mission mission = active[index];
  mission.Mission_State = 2;
  gPlayer.completedMissions.push_back(mission);
  // Later entries shift down by one: with three active, completing index 0 turns 1 and 2 into 0
  // and 1, so earlier indexes go stale.
  active.erase(active.begin() + index);
}



void restoreActiveMission(const Mission& mission)
{
  gPlayer.activeMissions.push_back(mission);
}



void restoreCompletedMission(const Mission& mission)
{
  gPlayer.completedMissions.push_back(mission);
}
