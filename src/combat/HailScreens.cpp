/*
 * Shows the hail dialogs on the console and turns the player's answers into booleans, changing no
 * battle state. The three two-option screens differ only in message and labels and share one
 * helper. The ransom screen prints its own list and asks yes or no.
 */
#include "combat/HailScreens.h"

#include "data/Messages.h"
#include "ui/Menu.h"

#include <iostream>
#include <string>

namespace {
// The message, the two options and the answer; true for the second option.
bool askTwoOptions(Menu& menu, int message, const std::string& first, const std::string& second)
{
  printMsg(message);
  printOption(1, first);
  printOption(2, second);
  // A slip of the finger must not give the ship away: anything but 2 is 1.
  bool answer = menu.readChoiceInRange(">", 1, 2, 1) == 2;
  clearScreen(true);
  return answer;
}

// Paired by index with the amounts given to askPayRansom, so reordering one without the other
// would mislabel resources.
const char* const RANSOM_LABELS[9] = {"Xarn: ", "Rubies: ", "Diamonds: ", "Draconic: ", "Lithium: ",
  "Platinum: ", "Uranium: ", "Plutonium: ", "Nuclear Waste: "};
}



bool chooseHailResponse(Menu& menu)
{
  return askTwoOptions(menu, msg::INCOMING_HAIL, "Ignore it", "Answer the hail");
}



bool chooseDemandResponse(Menu& menu)
{
  return askTwoOptions(menu, msg::SURRENDER_DEMANDED, "Tell them to go to hell", "Accept their terms...");
}



bool chooseBoardingDemand(Menu& menu)
{
  return askTwoOptions(menu, msg::SURRENDER_OFFERED, "Ask them to retransmit their message",
    "Demand that they cease hostile activities and prepare to be boarded");
}



bool askPayRansom(Menu& menu, const std::array<int, 9>& amounts)
{
  printMsg(msg::RANSOM_OFFER);
  std::cout << "Ransom:\n";
  // Nine zeros leave the list empty, yet the question is still asked.
  for(std::size_t i = 0; i < amounts.size(); ++i)
    if(amounts[i] != 0)
      std::cout << RANSOM_LABELS[i] << amounts[i] << "\n";
  std::cout << "\n\nPay the ransom?\n";
  bool pay = menu.readYesNo("(y)es/(n)o:>");
  clearScreen(true);
  return pay;
}
