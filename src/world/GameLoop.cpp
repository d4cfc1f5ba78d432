#include "world/GameLoop.h"

#include "combat/ShipBattle.h"
#include "data/Database.h"
#include "pilots/NewCaptain.h"
#include "platform/Console.h"
#include "platform/Random.h"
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
// The result of the battle or the orbit of the trip being made: "Won",
// "Destroyed", "Used Clone", ... ; empty when the trip met neither.
std::string battleResult;



// "2) Continue Game": tests the save file for a saved player and says what
// it found. The main menu shows again after it, since loading a saved game
// is not part of the game yet.
void continueGame()
{
  bool failed = false;
  gSaveProbeDatabase.openSaveDatabase(failed);
  if(failed) {
    printMsg(2018);
    clearScreen(true);
    return;
  }
  int players = gSaveProbeDatabase.countRows(failed, "Player_Data");
  if(failed)
    printMsg(2018);
  else if(players == 0)
    printMsg(2017);
  else
    printMsg(2001);
  clearScreen(true);
  gSaveProbeDatabase.close(failed);
}



// "1) Show planets within 50LY": the planet slots, a pick and the trip.
void travelToPlanet()
{
  gWorld.createPlanetSlots();
  gWorld.fillPlanetSlots();
  gWorld.lastChoice = pickPlanetToVisit(world::gMenu, gWorld.nearbyPlanets, gPlayer);
  console::clear();
  if(gWorld.lastChoice != -1) {
    // On the way a ship may be met; the orbit is not part of the game yet.
    if(rollEncounter(gWorld.nearbyPlanets[gWorld.lastChoice].encounterLevel))
      battleResult = runShipBattle(nullptr, gWorld);
    else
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
    // A ship may be met on the way; the station visit comes later.
    if(rollEncounter(gWorld.stations[gWorld.lastChoice].encounterLevel))
      battleResult = runShipBattle(nullptr, gWorld);
    else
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
    battleResult.clear();
    switch(pendingChoice) {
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
      case 8:
        return;
      default:
        // Not part of the game yet.
        printMsg(2001);
        break;
    }
    // The battle has printed the end of the game; the player reads it first.
    if(battleResult == "Destroyed") {
      console::pause();
      return;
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
    continueGame();
  }
  runGameLoop();
  return 0;
}
