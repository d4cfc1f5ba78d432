/*
 * Prints the rewards line by line with a wait after each, pairing the totals with the reward lists
 * by index. The current values come straight from gPlayer, so the table has to be shown before the
 * rewards are paid.
 */
#include "combat/RewardTable.h"

#include "combat/RewardKinds.h"
#include "pilots/Player.h"
#include "platform/Clock.h"
#include "ships/ShipClass.h"
#include "ui/Menu.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>

namespace {

constexpr std::int64_t LINE_WAIT_MS = 650;
constexpr std::int64_t CEXP_WAIT_MS = 850;

// One line, "label current -> new(+added)"; the new value is what the
// modifier will leave, which stops at the 32-bit limits.
void printRewardLine(const char* label, int current, int added, std::int64_t waitMs)
{
  // Added in 64 bits so the sum cannot overflow before the clamp: 2147483600 with 100 added shows
  // 2147483647, while the bracket still says +100.
  const std::int64_t sum = std::clamp<std::int64_t>(std::int64_t{current} + added,
    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  std::cout << label << current << " -> " << sum << "(+" << added << ")\n";
  sleepMs(waitMs);
}

}



void showRewardTable(Menu&, const std::array<int, 10>& totals, const std::array<int, 7>& kills,
  bool bPlanet)
{
  std::cout << "Reward Name:\t" << "Current Value\t" << "->" << " New Value (Added Value)" << "\n";
  sleepMs(LINE_WAIT_MS);
  for(std::size_t i = 0; i < RESOURCE_KINDS.size(); ++i)
    printRewardLine(RESOURCE_KINDS[i].label, gPlayer.*RESOURCE_KINDS[i].held, totals[i], LINE_WAIT_MS);
  // The CEXP total sits right after the nine resources, at index 9.
  printRewardLine("Combat EXP: ", gPlayer.CEXP, totals[RESOURCE_KIND_COUNT], CEXP_WAIT_MS);
  if(!bPlanet)
    for(std::size_t i = 0; i < KILL_KINDS.size(); ++i)
      printRewardLine(allShipClasses()[i].killLabel, gPlayer.*KILL_KINDS[i].held, kills[i], LINE_WAIT_MS);
  clearScreen(true);
}
