/*
 * Runs the planet and station slots behind the two travel lists, and creates, reloads and writes
 * back the stations and planets those slots are copied from. Each list works in two steps: the
 * create method appends placeholder slots, then the fill method cuts them to the number of names
 * available and draws a different name for each. Planet slots are partial copies, while a station
 * slot is either a full copy of an existing station or just a name, which createStation can turn
 * into a station. Draws share the kdRand() sequence, so adding, dropping or reordering one changes
 * every later result.
 */
#include "world/World.h"

#include "data/Messages.h"
#include "data/ReferenceBatch.h"
#include "pilots/Player.h"
#include "platform/Random.h"
#include "world/Faction.h"
#include "world/WorldRows.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <set>

namespace {
// fillStationSlots picks an index with % 5, so that number must stay in step with the length of
// this array.
const std::array<std::string, 5> stationLetters{"Alpha", "Beta", "Chi", "Delta", "Epsilon"};

// The placeholder name of an empty slot.
const std::string defaultSlotName = "Default";

// The encounter level of a trip: 8 to 50, for planet slots and stations alike.
int rollEncounterLevel()
{
  return kdRand() % 43 + 8;
}

// How many different names the planets that pass the test carry.
template <class Test>
std::size_t countDistinctNames(const std::vector<Planet>& planets, Test passes)
{
  std::set<std::string> names;
  for(const Planet& planet : planets)
    if(passes(planet))
      names.insert(planet.getName());
  return names.size();
}

// Whether the planet slots can show a planet: not destroyed, and not called
// like an empty slot (such a planet always matches a placeholder).
bool isShownInPlanetSlots(const Planet& planet)
{
  return !planet.isDestroyed() && planet.getName() != defaultSlotName;
}

bool nameTaken(const std::vector<Planet>& slots, const std::string& name)
{
  return std::any_of(slots.begin(), slots.end(),
    [&name](const Planet& slot) { return slot.getName() == name; });
}

bool nameTaken(const std::vector<Station>& slots, std::size_t filled, const std::string& name)
{
  return std::any_of(slots.begin(), slots.begin() + static_cast<long>(filled),
    [&name](const Station& slot) { return slot.getName() == name; });
}

// A slot shows the planet as the player's sensors see it from afar: its own
// installations at full strength, no belts.
void fillSlotFrom(Planet& slot, const Planet& planet)
{
  // The ID leads from the copy back to its planet, at index ID - 1 in planets.
  slot.ID = planet.getId();
  slot.Name = planet.getName();
  slot.Disposition = planet.getDisposition();
  slot.Affiliation = planet.getAffiliation();
  slot.Race = planet.getRace();
  slot.EKS = planet.getEks();
  slot.Planet_Size = planet.getPlanetSize();
  slot.modifyCurrentPop(planet.getCurrentPop(), "set");
  slot.modifyMaxPop(planet.getMaxPop(), "set");
  // Installations are added anew from their ids instead of being copied, so damage to the planet's
  // own ones does not carry over.
  for(const PlanetaryDefense& defense : planet.defenses)
    slot.addInstallation(true, defense.getEquipmentId(), false, 0);
  for(const PlanetaryShield& shield : planet.shields)
    slot.addInstallation(false, 0, true, shield.getId());
}
}



void World::createPlanetSlots()
{
  // Appends without clearing: a second call before the slots are dropped would leave 30 of them.
  for(int s = 0; s < nearbyPlanetSlotCount; ++s) {
    nearbyPlanets.emplace_back();
    nearbyPlanets.back().Name = defaultSlotName;
  }
}



void World::fillPlanetSlots()
{
  // A read for every installation of every slot, before the list is shown.
  ReferenceBatch batch;
  // The draw below repeats until it finds an unused name, so there may be no more slots than
  // distinct names or it would never end. With 9 such names, 15 slots shrink to 9; with none, the
  // loop is skipped and % count never sees 0.
  std::size_t fill = std::min(nearbyPlanets.size(), countDistinctNames(planets, isShownInPlanetSlots));
  nearbyPlanets.resize(fill);
  int count = static_cast<int>(planets.size());
  for(Planet& slot : nearbyPlanets) {
    const Planet* planet = nullptr;
    while(!planet) {
      const Planet& drawn = planets[static_cast<std::size_t>(kdRand() % count)];
      // Slots not yet filled take part in this test under their placeholder name, which is why
      // isShownInPlanetSlots leaves planets of that name out of the count.
      if(!drawn.isDestroyed() && !nameTaken(nearbyPlanets, drawn.getName()))
        planet = &drawn;
    }
    fillSlotFrom(slot, *planet);
    slot.encounterLevel = rollEncounterLevel();
  }
}



void World::createStationSlots()
{
  for(int s = 0; s < nearbyStationSlotCount; ++s) {
    nearbyStations.emplace_back();
    nearbyStations.back().name = defaultSlotName;
  }
}



void World::fillStationSlots()
{
  // Destroyed planets count here because the draw below accepts them too. Four distinct planet
  // names give 20 station names, so 5 of 25 slots are dropped.
  std::size_t names = countDistinctNames(planets, [](const Planet&) { return true; }) * stationLetters.size();
  std::size_t fill = std::min(nearbyStations.size(), names);
  nearbyStations.resize(fill);
  int count = static_cast<int>(planets.size());
  for(std::size_t s = 0; s < fill; ++s) {
    std::string name;
    do {
      int p = kdRand() % count + 1;
      int g = kdRand() % 5;
      name = planets[static_cast<std::size_t>(p - 1)].getName() + " " + stationLetters[static_cast<std::size_t>(g)];
    } while(nameTaken(nearbyStations, s, name));

    auto existing = std::find_if(stations.begin(), stations.end(),
      [&name](const Station& station) { return station.getName() == name; });
    if(existing != stations.end())
      nearbyStations[s] = *existing;
    else
      nearbyStations[s].name = name;
  }
}



void World::createStation(const std::string& name, Player& player)
{
  // Appending can move the whole vector, so references to stations taken before this call become
  // invalid.
  stations.emplace_back();
  const std::string& faction = gFactions[static_cast<std::size_t>(kdRand() % 7)].affiliation;

  auto found = std::find_if(player.relationships.begin(), player.relationships.end(),
    [&faction](const Relationship& relation) { return relation.getRecordName() == faction; });
  std::string disposition;
  if(found != player.relationships.end())
    disposition = found->getAffinityName();
  else {
    Relationship met;
    met.name = faction;
    // From -20 (a remainder of 0) to 20 (a remainder of 40). This draw happens only for a faction
    // the player has not met.
    met.affinity = kdRand() % 41 - 20;
    player.addRelationship(met);
    disposition = met.getAffinityName();
  }

  StationTemplate identity;
  // Counted after the append, so the first station gets id 1 at index 0.
  identity.id = static_cast<int>(stations.size());
  identity.name = name;
  identity.tLevel = kdRand() % 10 + 1;
  identity.sLevel = kdRand() % 20 + 1;
  identity.costMultiplier = 1.0f;
  identity.disposition = disposition;
  identity.affiliation = faction;
  // Drawn after the levels, so the draws before it stay those of a station
  // without one.
  stations.back().encounterLevel = rollEncounterLevel();
  stations.back().assignFromTemplate(identity);
}



void World::restoreStation(const GeneratedStationRow& row)
{
  // The id comes from the row, so rows must arrive in ID order, starting with an empty vector, for
  // element k to have id k + 1.
  Station& station = stations.emplace_back();
  station.id = row.ID;
  station.name = row.Name;
  station.affiliation = row.Affiliation;
  station.disposition = row.Disposition;
  station.tLevel = row.TLevel;
  station.sLevel = row.SLevel;
  station.modifyMaxPlayerStorageSpace("set", row.Max_Player_Storage_Space);
  station.costMultiplier = row.Cost_Multiplier;
  station.encounterLevel = rollEncounterLevel();
}



void World::restorePlanet(const GeneratedPlanetRow& row)
{
  Planet& planet = planets.emplace_back(row.ID, row.Name, row.Disposition, row.Affiliation, row.Race);
  planet.Player_Owned = row.Player_Owned != 0;
  planet.Is_Destroyed = row.Is_Destroyed != 0;
  planet.EKS = row.EKS;
  planet.Planet_Size = row.Planet_Size;
  planet.modifyCurrentPop(row.Current_Pop, "set");
  planet.modifyMaxPop(row.Max_Pop, "set");
}



void World::departStation(int index, const Station& visited)
{
  std::cout << getMsgText(msg::UNDOCKING_FROM) << visited.getName() << ".  " << getMsgText(msg::SAFE_TRAVELS) << "\n";
  // An index outside the vector, such as -1, still prints the farewell but stores nothing.
  // Otherwise the whole station is replaced, its storage included.
  if(index >= 0 && index < static_cast<int>(stations.size()))
    stations[static_cast<std::size_t>(index)] = visited;
}
