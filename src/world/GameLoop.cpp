#include "world/GameLoop.h"

#include "data/Database.h"
#include "pilots/NewCaptain.h"
#include "platform/Console.h"
#include "platform/Random.h"
#include "saves/SaveGame.h"
#include "ui/Menu.h"
#include "world/Encounter.h"
#include "world/Globals.h"
#include "world/MainMenu.h"
#include "world/TravelLists.h"
#include "world/World.h"

#include <filesystem>
#include <iomanip>
#include <iostream>

namespace {
// "2) Continue Game": tests the save file for a saved player and loads it.
// True when the game was loaded and the game loop is to run on it; a file
// without a save, one that cannot be read and a load that failed all lead
// back to the main menu with the game as it was.
bool continueGame()
{
  bool failed = false;
  gSaveProbeDatabase.openSaveDatabase(failed);
  if(failed) {
    printMsg(2018);
    clearScreen(true);
    return false;
  }
  int players = gSaveProbeDatabase.countRows(failed, "Player_Data");
  gSaveProbeDatabase.close(failed);
  if(failed)
    printMsg(2018);
  else if(players == 0)
    printMsg(2017);
  else
    return loadGame(gWorld);
  clearScreen(true);
  return false;
}



// "1) Show planets within 50LY": the planet slots, a pick and the trip.
void travelToPlanet()
{
  gWorld.createPlanetSlots();
  gWorld.fillPlanetSlots();
  gWorld.lastChoice = pickPlanetToVisit(world::gMenu, gWorld.nearbyPlanets, gPlayer);
  console::clear();
  if(gWorld.lastChoice != -1) {
    // On the way a ship may be met; either way what happens there (a battle
    // or the orbit) is not part of the game yet.
    rollEncounter(gWorld.nearbyPlanets[gWorld.lastChoice].encounterLevel);
    printMsg(2001);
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
  if(gWorld.lastChoice != -1) {
    // A battle on the way or the station visit come later.
    rollEncounter(gWorld.stations[gWorld.lastChoice].encounterLevel);
    printMsg(2001);
  }
  gWorld.nearbyStations.clear();
}



// Shows the game menu and carries out each choice until the player quits.
void runGameLoop()
{
  for(;;) {
    int pendingChoice = chooseGameMenuOption(mainmenu::gMenu);
    console::clear();
    switch(pendingChoice) {
      case 1:
        travelToPlanet();
        break;
      case 2:
        travelToStation();
        break;
      case 3:
        // Ships are found by the player's own movement initiative; fighting
        // them is not part of the game yet.
        if(rollEncounter(gPlayer.MInit))
          printMsg(2001);
        else
          std::cout << "No ships found\n";
        break;
      case 6:
        saveGame(gWorld);
        break;
      case 8:
        return;
      default:
        // Not part of the game yet.
        printMsg(2001);
        break;
    }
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
