// The automatic player's reading of its resources from the information screens.

#include "autoplay/ResourceLedger.h"

#include <gtest/gtest.h>

namespace {

std::string resources(int xarn, int rubies)
{
  // Lists two of the nine resources; the pause line then ends the block.
  return "Player Resources:\nXarn:\t\t\t\t\t" + std::to_string(xarn) + "\nRubies:\t\t\t\t\t" + std::to_string(rubies)
    + "\nPress Enter to continue . . .\n";
}

// One ledger runs through all the steps, so each result depends on the readings before it.
TEST(AutoplayResourceLedger, AResourceThatWentUpBetweenTwoReadingsIsEarned)
{
  ResourceLedger ledger;
  EXPECT_FALSE(ledger.read(resources(200, 120))) << "the first reading has nothing to compare with";
  EXPECT_FALSE(ledger.read(resources(100, 120))) << "spending earns nothing";
  // Without the heading nothing is stored either, so Xarn stays at 100 for the next comparison.
  EXPECT_FALSE(ledger.read("Player Ship Information:\nXarn:\t\t9999\n")) << "not the resources screen";
  EXPECT_TRUE(ledger.read(resources(100, 121)));
  EXPECT_FALSE(ledger.read(resources(100, 121)));
}

}
