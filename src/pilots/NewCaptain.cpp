#include "pilots/Mission.h"
#include "pilots/NewCaptain.h"

#include "data/Messages.h"
#include "pilots/ExperienceLevel.h"
#include "pilots/Player.h"
#include "pilots/Relationship.h"
#include "platform/Console.h"
#include "ui/Menu.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
// The options of one starting pick, numbered on from the first ID, and its
// prompt. The first option is also the default. (Each screen prints its own
// heading message before them.)
struct StartingPick {
  int firstId;
  std::vector<std::string> options;
  std::string prompt;
};

const StartingPick shipPick{1,
  {"Arcon", "Osprey", "Rifter", "Incurses", "Morgul"}, ">"};
const StartingPick laserPick{1,
  {"Low-Tech Phaser Array", "Ion-Particle Blaster", "50mm Suspended Coil Laser Cannon",
   "50mm Omega Cannon Prototype", "50mm High-Output Ion Blaster", "Lightron Blaster"}, "> "};
const StartingPick missilePick{31,
  {"Calamity Lite Standard", "Ravager Lite", "Cruise Missile", "Warhawk Advanced Lite",
   "Bloodhawk Lite", "Serpent Lite"}, ">"};
const StartingPick bombPick{102,
  {"Destructor", "Neopryte", "Lite Gettysburg", "Nako Advanced"}, ">"};



// Prints the options and reads the pick.
int runPick(Menu& menu, const StartingPick& pick)
{
  printOptions(pick.options, pick.firstId);
  int lastId = pick.firstId + static_cast<int>(pick.options.size()) - 1;
  return menu.readChoiceInRange(pick.prompt, pick.firstId, lastId, pick.firstId);
}



// The name is the first word of the line typed; the whole line is taken from
// the input, so a second word is not read as the answer to the ship pick.
std::string askName()
{
  std::cout << "Please enter your name: \n> ";
  std::istringstream line(console::readLine());
  std::string name;
  line >> name;
  std::cout << "\n\n";
  return name;
}
}



void createNewPlayer(Player& player)
{
  Menu& menu = player::gMenu;
  player.name = askName();

  int shipId = pickStartingShipClass(menu);
  clearScreen(false);
  player.loadFromShipData(shipId);

  int laserId = pickStartingLaser(menu);
  clearScreen(false);
  player.installWeapon(laserId, "laser");

  int missileId = pickStartingMissile(menu);
  clearScreen(false);
  player.installWeapon(missileId, "missile");

  int bombId = pickStartingBomb(menu);
  clearScreen(false);
  player.installWeapon(bombId, "bomb");

  player.Xarn = 200;
  player.Rubies = 120;
  player.Diamonds = 100;
  player.Draconic = 200;
  player.Lithium = 160;
  player.Uranium = 40;
  player.Plutonium = 25;
  player.Nuclear_Waste = 10;

  // From CEXP 0 and no threshold yet: level 1, next level at 4599.
  applyLevelStep(player.CEXPLvl, player.CEXP, player.CEXPTNL);

  Mission firstMission = gBlankMission;
  if(firstMission.loadFromRef(3))
    player.activeMissions.push_back(firstMission);

  for(const auto& [faction, affinity] : {std::pair{"Earth Alliance", 80},
      std::pair{"Juslorth Empire", -100}, std::pair{"Sluikan Imperium", -85}}) {
    Relationship relationship = gBlankRelationship;
    relationship.name = faction;
    relationship.affinity = affinity;
    player.addRelationship(relationship);
  }
}



int pickStartingShipClass(Menu& menu)
{
  printMsg(msg::CHOOSE_STARTING_SHIP);
  return runPick(menu, shipPick);
}



int pickStartingLaser(Menu& menu)
{
  printMsg(msg::CHOOSE_LASER);
  return runPick(menu, laserPick);
}



int pickStartingMissile(Menu& menu)
{
  printMsg(msg::CHOOSE_MISSILE);
  return runPick(menu, missilePick);
}



int pickStartingBomb(Menu& menu)
{
  printMsg(msg::CHOOSE_BOMB);
  return runPick(menu, bombPick);
}
