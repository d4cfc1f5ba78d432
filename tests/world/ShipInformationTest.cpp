/*
 * Checks the text of the short ship screen and of the detailed one, which repeats the short lines
 * and adds movement initiative and five weapon pages. The ships are built in memory: namedShip
 * gives the common values, and fit mounts weapons made by armed while keeping the hardpoint
 * counters in step with the lists. Output is captured and compared literally, so spacing, tabs and
 * page order all count. GameNumberFormat is set up before anything is printed, as the expected
 * numbers rely on its two decimals.
 */
#include "world/ShipInformation.h"

#include "ships/Ship.h"

#include "support/ConsoleCapture.h"
#include "support/GameNumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string PAUSE = "Press Enter to continue . . .\n";

// The four ranges are passed in rising order: minimum, start and end of the optimum, maximum.
// Damage type, class and technology level are the same for all weapons, which lets the test share
// one closing text.
InstalledWeapon armed(const std::string& name, int damageMin, int damageMax, int minRange, int optimumMin,
  int optimumMax, int maxRange)
{
  InstalledWeapon weapon;
  weapon.name = name;
  weapon.damageMin = damageMin;
  weapon.damageMax = damageMax;
  weapon.minRange = minRange;
  weapon.optimumMin = optimumMin;
  weapon.optimumMax = optimumMax;
  weapon.maxRange = maxRange;
  weapon.damageType = "piercing1";
  weapon.requiredShipClass = "Frigate";
  weapon.techLevel = 2;
  return weapon;
}

// Appends a hardpoint holding weapon to a kind's list, counted as built and used.
template <class Slot>
void fit(std::vector<Slot>& slots, int& count, int& used, const std::string& kind, const InstalledWeapon& weapon)
{
  // The index is the list's size before the append, so hardpoints are numbered from 0 in the order
  // they are fitted.
  slots.emplace_back(static_cast<int>(slots.size()), kind);
  slots.back().weapon = weapon;
  // The printed totals come from these counters, so they must rise together with the list.
  ++count;
  ++used;
}

Ship namedShip()
{
  Ship ship;
  ship.Name = "Arcon";
  ship.Class = "Frigate";
  // The layers are chosen for three different shares: 75 of 150 is 50%, 200 of 200 is 100%, and
  // 100.5 of 300 is 33.5%.
  ship.SPoints = 75;
  ship.MSPoints = 150;
  ship.APoints = 200;
  ship.MAPoints = 200;
  ship.HPoints = 100.5f;
  ship.MHPoints = 300;
  ship.MInit = 40;
  return ship;
}

const std::string SHIP_LINES =
  "Player Ship Information:\n"
  "Name:\t\t\t\tArcon\n"
  "Class:\t\t\t\tFrigate\n"
  "Shield Strength:\t\t50.00% (75.00 / 150.00)\n"
  "Armor Strength:\t\t\t100.00% (200.00 / 200.00)\n"
  "Hull Strength:\t\t\t33.50% (100.50 / 300.00)\n";

TEST(ShipInformation, ShowsEachLayerAsAShareOfItsMaximum)
{
  GameNumberFormat format;
  ConsoleCapture console;
  showShipInformation(namedShip());
  EXPECT_EQ(console.output(), SHIP_LINES);
}

// A blank ship (no maximum) used to print "nan%" or "inf%".
TEST(ShipInformation, AShipWithoutMaximaShowsNoShare)
{
  GameNumberFormat format;
  ConsoleCapture console;
  Ship ship;
  // Five points over a maximum of zero would be a division by zero. The share must read 0.00%
  // while the points themselves are still shown.
  ship.SPoints = 5;
  showShipInformation(ship);
  EXPECT_NE(console.output().find("Shield Strength:\t\t0.00% (5.00 / 0.00)\n"), std::string::npos);
  EXPECT_NE(console.output().find("Hull Strength:\t\t\t0.00% (0.00 / 0.00)\n"), std::string::npos);
}

TEST(ShipInformation, DetailedPagesShowEveryArmedHardpointByKind)
{
  Ship ship = namedShip();
  ship.LB = 1;
  // One empty laser bank is in place before the armed one is fitted. This gives two built and one
  // used, and the empty bank adds no entry to the page.
  ship.laserBanks = {LaserBank(0, "laser")};
  fit(ship.laserBanks, ship.LB, ship.ULB, "laser", armed("Low-Tech Phaser Array", 10, 20, 5, 10, 20, 30));
  // A missile prints its maximum range alone, here 4 KM, so the other three ranges are left at
  // zero.
  fit(ship.missileTurrets, ship.MT, ship.UMT, "missile", armed("Destructor", 50, 80, 0, 0, 0, 4));
  fit(ship.bombHolds, ship.BH, ship.UBH, "bomb", armed("Calamity Lite Standard", 30, 40, 0, 0, 0, 0));
  // Bombs show a weight where other weapons show a range. The weight belongs to the hold, not the
  // weapon, so it is set after fitting.
  ship.bombHolds[0].weight = 3;
  fit(ship.railgunMounts, ship.RM, ship.URM, "rail", armed("Mass Driver", 20, 25, 10, 15, 25, 40));
  fit(ship.heavyWeaponsBays, ship.HWB, ship.UHWB, "heavy", armed("Siege Cannon", 90, 120, 20, 25, 35, 50));

  GameNumberFormat format;
  ConsoleCapture console;
  showDetailedShipInformation(ship);
  const std::string tail = "Damage Type:\t\t\t\tpiercing1\nClass:\t\t\t\t\tFrigate\nTechnology Level:\t\t\t2\n\n";
  // Ranges read as minimum(optimum start)-maximum(optimum end): the laser's 5, 10, 20 and 30
  // become "5(10)-30(20)".
  EXPECT_EQ(console.output(), SHIP_LINES
    + "Movement Initiative:\t\t40\n\n" + PAUSE + "Weapon Information: \n"
    "1 laser banks used out of 2 used.\n\nInstalled laser weapons:\n"
    "Name:\t\t\t\t\tLow-Tech Phaser Array\nDamage:\t\t\t\t\t10-20\nRange:\t\t\t\t\t5(10)-30(20) KM\n" + tail
    + PAUSE
    + "1 missile turrets used out of 1 used.\n\nInstalled missile weapons:\n"
    "Name:\t\t\t\t\tDestructor\nDamage:\t\t\t\t\t50-80\nRange:\t\t\t\t\t4 KM\n" + tail
    + PAUSE
    + "1 bomb holds used out of 1 used.\n\nInstalled bomb weapons:\n"
    "Name:\t\t\t\t\tCalamity Lite Standard\nDamage:\t\t\t\t\t30-40\nWeight:\t\t\t\t\t3\n" + tail
    + PAUSE
    + "1 railgun mounts used out of 1 used.\n\nInstalled railgun weapons:\n"
    "Name:\t\t\t\t\tMass Driver\nDamage:\t\t\t\t\t20-25\nRange:\t\t\t\t\t10(15)-40(25) KM\n" + tail
    + PAUSE
    + "1 heavy weapons bays used out of 1 used.\n\nInstalled heavy weapons weapons:\n"
    "Name:\t\t\t\t\tSiege Cannon\nDamage:\t\t\t\t\t90-120\n"
    "Damage Intensity:\t\t\t20(25)-50(35)\nRange:\t\t\t\t\t20(25)-50(35)\n" + tail
    + PAUSE);
}

// Each kind ends its page with a pause, the kinds without hardpoints too, so
// every page stays on the screen until the player has read it.
TEST(ShipInformation, AShipWithoutWeaponsStillGetsFivePages)
{
  GameNumberFormat format;
  ConsoleCapture console;
  Ship ship = namedShip();
  // Two railgun mounts without weapons: they count as built but list nothing, so the page reads 0
  // of 2.
  ship.RM = 2;
  ship.railgunMounts = {WeaponSlot(0, "rail"), WeaponSlot(1, "rail")};
  showDetailedShipInformation(ship);
  const std::string out = console.output();
  // 21 is the length of the searched heading with its line break, so the text kept starts at the
  // first weapon page.
  const std::string pages = out.substr(out.find("Weapon Information: \n") + 21);
  EXPECT_EQ(pages,
    "0 laser banks used out of 0 used.\n\nInstalled laser weapons:\n" + PAUSE
    + "0 missile turrets used out of 0 used.\n\nInstalled missile weapons:\n" + PAUSE
    + "0 bomb holds used out of 0 used.\n\nInstalled bomb weapons:\n" + PAUSE
    + "0 railgun mounts used out of 2 used.\n\nInstalled railgun weapons:\n" + PAUSE
    + "0 heavy weapons bays used out of 0 used.\n\nInstalled heavy weapons weapons:\n" + PAUSE);
}

}
