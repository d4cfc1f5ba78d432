/*
 * Runs the save and load commands and prints their outcome. Saving first checks that the save file
 * opens, then passes the gathered rows to the writer. Loading fills separate records and moves
 * them into the running game only on success.
 */
#include "pilots/Player.h"
#include "saves/SaveGame.h"

#include "saves/SaveFile.h"
#include "saves/SaveGather.h"
#include "saves/SaveLoader.h"
#include "saves/SaveWriter.h"
#include "ui/Menu.h"

#include <iostream>

void saveGame(World& world)
{
  std::cout << "Beginning saving process..." << "\n" << "Opening save database..." << "\n";
  bool saved = false;
  SaveFile probe;
  if(!probe.open())
    reportFailure("saving data");
  else {
    // The probe only tests that the file opens; it is closed before the write, and no rows are
    // gathered if it fails.
    probe.close();
    saved = writeSaveRows(gatherSaveRows(gPlayer, world));
  }
  if(saved)
    std::cout << "Player data saved successfully!" << "\n\n";
  else
    std::cout << "Saving did not complete successfully.  Check game log for more details" << "\n";
  clearScreen(true);
}



bool loadGame(World& world)
{
  std::cout << "Beginning loading process..." << "\n" << "Opening the save database..." << "\n";
  LoadedGame loaded;
  bool restored = loadSaveInto(loaded);
  if(restored) {
    gPlayer = std::move(loaded.player);
    // Only the two lists are moved, so whatever else world holds stays as it was.
    world.planets = std::move(loaded.world.planets);
    world.stations = std::move(loaded.world.stations);
    std::cout << "Player data loaded successfully!" << "\n\n";
  }
  else
    std::cout << "Loading did not complete successfully.  Check game log for more details" << "\n";
  clearScreen(true);
  return restored;
}



void reportFailure(const std::string& what)
{
  std::cout << "A problem occured while " << what << ".  The operation was not carried out due to errors or no "
    "data (note that in certain cases no data is normal).  Check log for more details and information for bug "
    "report submission." << "\n";
}
