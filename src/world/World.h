#pragma once

// The game world: every planet of the universe, every station created so far,
// and the two travel lists of the game menu. The lists are slots, copies made
// afresh each time a list is opened and dropped after the trip: up to 15
// planets "within 50LY" and 25 stations "within 200LY". A station comes into
// being the first time the player picks a slot of a name no station has yet,
// so the stations grow with play.

#include "data/DataStore.h"
#include "ui/Menu.h"
#include "world/Planet.h"
#include "world/Station.h"

#include <string>
#include <vector>

struct GeneratedPlanetRow;
struct GeneratedStationRow;
struct Player;

class World {
public:
  // Appends nearbyPlanetSlotCount planets called "Default" to nearbyPlanets.
  void createPlanetSlots();
  // Fills the planet slots with copies of distinct planets that are not
  // destroyed, each with a fresh encounter level; when there are fewer such
  // planets than slots, the slots left over are dropped.
  void fillPlanetSlots();
  // Appends nearbyStationSlotCount stations called "Default" to nearbyStations.
  void createStationSlots();
  // Names every station slot after a planet and a Greek letter, taking a copy
  // of the station of that name where one exists; with too few planets for
  // that many names, the slots left over are dropped.
  void fillStationSlots();
  // Appends a new station called name, owned by a random faction; the player
  // meets the faction (a random standing) if he has not yet.
  void createStation(const std::string& name, Player& player);
  // Loading: appends the saved station, with a fresh encounter level drawn
  // as a new station gets one; its storage comes from its own rows.
  void restoreStation(const GeneratedStationRow& row);
  // Loading: appends the saved planet; its defenses, shields and belts come
  // from their own rows.
  void restorePlanet(const GeneratedPlanetRow& row);
  // Leaving a station: says goodbye and writes the visited station back to
  // stations[index], the element the visit was read from.
  void departStation(int index, const Station& visited);

  // Universe generation, once per new game.
  // Appends every name of Planet_Names to planetNames.
  void loadPlanetNames();
  // Makes one planet of each name left in planetNames, in random order.
  void generatePlanets();
  // The planet's population from three dice, for its EKS and size.
  static float rollPopulationFactor(float eks, float size);
  // Number of defenses / shields of a planet of this EKS for a d100 roll.
  static int rollDefenseCount(float eks, int d100);
  static int rollShieldCount(float eks, int d100);
  // Give planets[planetIndex] count random defenses / shields of its EKS band.
  void addPlanetDefenses(float eks, int planetIndex, int count);
  void addPlanetShields(float eks, int planetIndex, int count);
  // A size for a planet of this EKS; j from 450 to 625 asks for one outside
  // the band's usual range.
  static float rollPlanetSize(float eks, int j);

public:
  std::vector<Planet> planets;          // element k has ID k + 1
  std::vector<Planet> nearbyPlanets;    // the planet slots; empty between trips
  std::vector<Station> stations;        // element k has id k + 1
  std::vector<Station> nearbyStations;  // the station slots; empty between trips
  std::vector<std::string> planetNames; // names not yet given to a planet
  int nearbyPlanetSlotCount = 15;
  int nearbyStationSlotCount = 25;
  int lastChoice = 0;                   // the last travel pick or orbit choice
};

extern World gWorld;                              // planets, stations, travel slots
namespace world { extern DataStore gDataStore; }  // planet names, market, offices
namespace world { extern Menu gMenu; }            // travel lists, orbit, station screens
