#include "game/GameLoop.h"

#include "combat/ShipBattle.h"
#include "data/Database.h"
#include "data/Messages.h"
#include "game/MainMenu.h"
#include "game/PlanetOrbit.h"
#include "pilots/NewCaptain.h"
#include "pilots/Player.h"
#include "platform/Console.h"
#include "platform/Random.h"
#include "saves/SaveGame.h"
#include "stations/CloneFacility.h"
#include "stations/StationVisit.h"
#include "ui/Menu.h"
#include "world/Encounter.h"
#include "world/PlayerDatabase.h"
#include "world/TravelLists.h"
#include "world/World.h"

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {
// The result of the battle or the orbit of the trip being made: "Won",
// "Destroyed", "Used Clone", ... ; empty when the trip met neither.
std::string battleResult;



// "2) Continue Game": tests the save file for a saved player and loads it.
// True when the game was loaded and the game loop is to run on it; a file
// without a save, one that cannot be read and a load that failed all lead
// back to the main menu with the game as it was.
bool continueGame()
{
  bool failed = false;
  gSaveProbeDatabase.openSaveDatabase(failed);
  if(failed) {
    printMsg(msg::SAVE_UNREADABLE);
    clearScreen(true);
    return false;
  }
  int players = gSaveProbeDatabase.countRows(failed, "Player_Data");
  gSaveProbeDatabase.close(failed);
  if(failed)
    printMsg(msg::SAVE_UNREADABLE);
  else if(players == 0)
    printMsg(msg::NO_SAVED_GAME);
  else
    return loadGame(gWorld);
  clearScreen(true);
  return false;
}



// Whether index names an element of list. A pick, and an ID that came
// from a save, are checked before they index the world's lists.
template <class T>
bool holds(const std::vector<T>& list, int index)
{
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}



// "1) Show planets within 50LY": the planet slots, a pick and the trip.
void travelToPlanet()
{
  gWorld.createPlanetSlots();
  gWorld.fillPlanetSlots();
  gWorld.lastChoice = pickPlanetToVisit(world::gMenu, gWorld.nearbyPlanets, gPlayer);
  console::clear();
  if(holds(gWorld.nearbyPlanets, gWorld.lastChoice)) {
    const Planet& slot = gWorld.nearbyPlanets[static_cast<std::size_t>(gWorld.lastChoice)];
    // The slot keeps its planet's ID; the planet of ID k is element k - 1.
    const int planet = slot.getId() > 0 ? slot.getId() - 1 : -1;
    // On the way a ship may be met; otherwise the planet is orbited.
    if(holds(gWorld.planets, planet)) {
      if(rollEncounter(slot.encounterLevel))
        battleResult = runShipBattle(nullptr, gWorld);
      else
        battleResult = orbitPlanet(gWorld, planet, slot.encounterLevel);
    }
  }
  gWorld.nearbyPlanets.clear();
}



// "2) Show stations within 200LY": the station slots, a pick and the trip.
void travelToStation()
{
  gWorld.createStationSlots();
  gWorld.fillStationSlots();
  gWorld.lastChoice = pickStationToVisit(world::gMenu, gWorld.nearbyStations, gPlayer, gWorld);
  console::clear();
  if(holds(gWorld.stations, gWorld.lastChoice)) {
    // A ship may be met on the way; without one the player docks.
    if(rollEncounter(gWorld.stations[static_cast<std::size_t>(gWorld.lastChoice)].encounterLevel))
      battleResult = runShipBattle(nullptr, gWorld);
    else
      visitStation(gWorld, gWorld.lastChoice);
  }
  gWorld.nearbyStations.clear();
}



// The game menu's choice being carried out, and whether the next pass
// carries it out without showing the menu.
struct LoopState {
  int pendingChoice = 0;
  bool bSkipMenu = false;
};

// The revival step, never offered by the menu: the pass after a battle the
// captain survived through a clone.
constexpr int REVIVAL_STEP = 9;

// What the result of a battle of this trip asks of the loop: after "Used
// Clone" the next pass runs the revival step once.
void actOnResult(const std::string& result, LoopState& state)
{
  if(result == "Used Clone") {
    state.pendingChoice = REVIVAL_STEP;
    state.bSkipMenu = true;
  }
}



// Shows the game menu and carries out each choice until the player quits.
void runGameLoop()
{
  LoopState state;
  for(;;) {
    if(state.bSkipMenu)
      state.bSkipMenu = false;
    else {
      state.pendingChoice = chooseGameMenuOption(mainmenu::gMenu);
      console::clear();
    }
    battleResult.clear();
    switch(state.pendingChoice) {
      case 1:
        travelToPlanet();
        break;
      case 2:
        travelToStation();
        break;
      case 3:
        // Ships are found by the player's own movement initiative.
        if(rollEncounter(gPlayer.MInit))
          battleResult = runShipBattle(nullptr, gWorld);
        else
          std::cout << "No ships found\n";
        break;
      case 4:
        browsePlayerDatabase(mainmenu::gMenu, gWorld);
        break;
      case 6:
        saveGame(gWorld);
        break;
      case 8:
        return;
      case REVIVAL_STEP:
        runRevivalStep(gWorld, gPlayer);
        break;
    }
    // The battle has printed the end of the game; the player reads it first.
    if(battleResult == "Destroyed") {
      console::pause();
      return;
    }
    actOnResult(battleResult, state);
  }
}
}



int runGame()
{
  kdSrand(startSeed());
  std::cout << std::fixed << std::setprecision(2);

  std::string problem = referenceDatabaseProblem();
  if(!problem.empty()) {
    std::error_code ignored;
    std::cerr << "Kestrevaldine cannot start: the reference database kdDatabase.sqlite in "
      << std::filesystem::current_path(ignored).string() << " cannot be read (" << problem << ")." << std::endl;
    return 1;
  }
  std::cout << "\n";

  for(;;) {
    int choice = chooseMainMenuOption(mainmenu::gMenu);
    console::clear();
    if(choice == 3)
      return 0;
    if(choice == 1) {
      createNewPlayer(gPlayer);
      gWorld.loadPlanetNames();
      gWorld.generatePlanets();
      break;
    }
    if(continueGame())
      break;
  }
  runGameLoop();
  return 0;
}
