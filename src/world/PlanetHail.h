#pragma once

// Hailing a planet from orbit. Whether the planet answers, and what it says,
// depends on the captain's affinity with the planet's faction and on a die;
// every answer is a numbered message drawn from a block of consecutive
// message numbers, one block per affinity band, request and outcome.

class Menu;
class Planet;
class World;

// The three affinity bands of a hail: friendly (26 and above), neutral (-22
// to 25) and hostile (-23 and below).
enum class HailBand { Friendly, Neutral, Hostile };
HailBand hailBandOf(int affinity);

// The first message number and the size of one block of answers.
struct MessageBlock {
  int first = 0;
  int count = 0;
};

// The block the planet's answer to a hail comes from.
MessageBlock hailAnswerBlock(HailBand band, bool answered);
// The block of the reply to hail option `choice` (1 to 5); option 5 is
// always granted.
MessageBlock hailReplyBlock(HailBand band, int choice, bool granted);

// Whether the planet answers the hail (a d300 kept in the menu's
// secondChoice); prints the answer on its own line.
bool answerHail(Menu& menu, int affinity);

// The hail menu: "2) Check for enemies in the area" only at affinity 78 and
// above, "3) Demand surrender" only at -74 and below. Returns the choice; an
// answer not offered prints message 5 and gives 1. Pauses and clears the
// screen after the answer.
int choosePlanetHailOption(Menu& menu, int affinity);

// Whether the request is granted (choices 1 to 4 on a d200 kept in the
// menu's secondChoice; choice 5 always); prints the reply on its own line.
// Any other choice is refused with no reply and no roll.
bool replyToPlanetHail(Menu& menu, int affinity, int choice);

// The whole hail of a planet from orbit, on the world's menu. A faction the
// captain has not met yet is met now.
void hailPlanet(World& world, Planet& planet);
