/*
 * Holds a conversation with a planet: the captain's affinity picks a band, a die picks the
 * outcome, and the two together select a block of message numbers from constant tables, from which
 * one message is drawn. hailPlanet joins the steps: the answer roll comes first and ends the hail
 * when it fails, then comes the menu, then the reply roll for the options that have one. Both
 * rolls are kept in the menu's secondChoice, so the second overwrites the first.
 */
#include "world/PlanetHail.h"

#include "data/Messages.h"
#include "pilots/PlayerRelationships.h"
#include "platform/Random.h"
#include "ui/Menu.h"
#include "world/Planet.h"
#include "world/World.h"

#include <array>
#include <cstddef>
#include <iostream>

namespace {
// The answer to a hail, by band: answered, not answered.
constexpr std::array<std::array<MessageBlock, 2>, 3> ANSWERS{{
  {{{47, 4}, {57, 4}}},
  {{{67, 4}, {77, 4}}},
  {{{87, 4}, {97, 4}}},
}};

// The reply to options 1 to 4 (ask for information, check for enemies,
// demand surrender, ask for trade), by band: granted, refused.
constexpr std::array<std::array<std::array<MessageBlock, 2>, 3>, 4> REPLIES{{
  {{{{{107, 3}, {117, 2}}}, {{{127, 2}, {137, 3}}}, {{{147, 2}, {157, 3}}}}},
  {{{{{167, 3}, {177, 2}}}, {{{187, 2}, {197, 3}}}, {{{207, 2}, {217, 3}}}}},
  {{{{{227, 3}, {237, 2}}}, {{{247, 2}, {257, 3}}}, {{{267, 2}, {277, 3}}}}},
  {{{{{287, 3}, {297, 2}}}, {{{307, 2}, {317, 3}}}, {{{327, 2}, {337, 3}}}}},
}};

// The parting words of option 5, by band.
constexpr std::array<MessageBlock, 3> PARTINGS{{{347, 5}, {367, 5}, {397, 5}}};

// The tables are laid out in the order of the enumerators, Friendly 0, Neutral 1, Hostile 2, so
// reordering HailBand would swap the messages without an error.
std::size_t bandIndex(HailBand band)
{
  return static_cast<std::size_t>(band);
}

// Prints one message of the block, drawn at random.
void printFromBlock(const MessageBlock& block)
{
  // The remainder is an offset below count, so {47, 4} gives messages 47 to 50; a block with a
  // count of 0 would divide by zero.
  printMsg(block.first + kdRand() % block.count);
}

bool offersEnemyCheck(int affinity)
{
  return affinity >= 78;
}

bool offersSurrenderDemand(int affinity)
{
  return affinity <= -74;
}
}



HailBand hailBandOf(int affinity)
{
  if(affinity >= 26)
    return HailBand::Friendly;
  if(affinity >= -22)
    return HailBand::Neutral;
  return HailBand::Hostile;
}



MessageBlock hailAnswerBlock(HailBand band, bool answered)
{
  return ANSWERS[bandIndex(band)][answered ? 0 : 1];
}



MessageBlock hailReplyBlock(HailBand band, int choice, bool granted)
{
  // Option 5 has to be caught here: choice - 1 would be 4, past the four rows of REPLIES.
  if(choice == 5)
    return PARTINGS[bandIndex(band)];
  return REPLIES[static_cast<std::size_t>(choice - 1)][bandIndex(band)][granted ? 0 : 1];
}



bool answerHail(Menu& menu, int affinity)
{
  menu.secondChoice = kdRand() % 300 + 1;
  // The planet answers on 1 to 179, since 2 x 179 = 358 passes and 2 x 180 = 360 does not, a
  // little under 60 percent of the rolls.
  bool answered = 2 * menu.secondChoice < 360;
  printFromBlock(hailAnswerBlock(hailBandOf(affinity), answered));
  return answered;
}



int choosePlanetHailOption(Menu& menu, int affinity)
{
  printMsg(msg::CHOOSE_ONE);
  printOption(1, "Ask for Information");
  if(offersEnemyCheck(affinity))
    printOption(2, "Check for enemies in the area");
  if(offersSurrenderDemand(affinity))
    printOption(3, "Demand surrender");
  printOption(4, "Ask for trade");
  printOption(5, "Nothing");
  // Repeats the conditions under which options 2 and 3 were printed, so typing a hidden number
  // does not reach it.
  int choice = menu.readChoice(">", [affinity](int n) {
    return n == 1 || n == 4 || n == 5 || (n == 2 && offersEnemyCheck(affinity))
      || (n == 3 && offersSurrenderDemand(affinity));
  }, 1);
  std::cout << "\n";
  clearScreen(true);
  return choice;
}



bool replyToPlanetHail(Menu& menu, int affinity, int choice)
{
  if(choice < 1 || choice > 5)
    return false;
  bool granted = true;
  if(choice != 5) {
    menu.secondChoice = kdRand() % 200 + 1;
    // The limit is that of the hail itself, but on a d200 it grants 179 rolls of 200, about nine
    // in ten.
    granted = 2 * menu.secondChoice < 360;
  }
  printFromBlock(hailReplyBlock(hailBandOf(affinity), choice, granted));
  return granted;
}



void hailPlanet(World& world, Planet& planet)
{
  int affinity = getAffinity(planet.getAffiliation());
  if(!answerHail(world::gMenu, affinity))
    return;
  world.lastChoice = choosePlanetHailOption(world::gMenu, affinity);
  if(world.lastChoice == 1 || world.lastChoice == 2) {
    if(replyToPlanetHail(world::gMenu, affinity, world.lastChoice))
      printMsg(msg::FEATURE_NOT_AVAILABLE);
  }
  else {
    if(world.lastChoice == 3)
      replyToPlanetHail(world::gMenu, affinity, 3);
    printMsg(msg::FEATURE_NOT_AVAILABLE);
  }
}
