/*
 * Scripts answers to the weapon menus and checks the number returned, the kind written back where
 * there is one, and the console text. A new database per test supplies the messages, so a refusal
 * shows up as "msg 5" and a pilot with nothing to list as "msg 2023". Tests arm some hardpoints
 * and leave others empty, because a list number must lead to an armed hardpoint and not just to a
 * position in the list.
 */
#include "combat/WeaponPicks.h"

#include "ui/Menu.h"

#include "support/MessageFixture.h"
#include "CombatPilots.h"

#include <gtest/gtest.h>

namespace {

class WeaponPicks : public ::testing::Test {
protected:
  void SetUp() override { makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({5, 2022, 2023})); }

  // Declared first, so it is built before and destroyed after the menu and the pilot.
  TempDir dir;
  Menu menu;
  Pilot pilot = makePilot("Ace");
};

const char* const KIND_HEADING = "Please choose from the following weapon types: \n";
const char* const WEAPON_HEADING = "Please choose from the following weapons: \n";

TEST_F(WeaponPicks, WeaponTypeWalksOnFromARefusedKind)
{
  arm(pilot, {.kind = "rail", .name = "Rail"});
  addEmptyHardpoint(pilot, "laser");
  // Only the rail gun is armed, so every answer ends at 4 and `after` records the stops on the
  // way. Answer 5 is refused at heavy, wraps to the laser and the missile and reaches the rail
  // gun: three times msg 5, with no stop at the bombs.
  struct Case { const char* answer; int kind; const char* after; } cases[] = {
    {"4\n", 4, ""},
    {"1\n", 4, "msg 5\n\nmsg 5\n\n"},              // laser, then missile refused
    {"5\n", 4, "msg 5\n\nmsg 5\n\nmsg 5\n\n"},     // heavy, laser, missile
    {"3\n", 4, "msg 2022\n\nmsg 5\n\nmsg 5\n\n"},  // no bombs here; on from the laser
    {"7\n", 4, "msg 5\n\n"},                      // off the list: the first listed kind
    {"0\n", 4, "msg 5\n\n"},
    {"rail\n", 4, "msg 5\n\n"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ConsoleCapture console(c.answer);
    EXPECT_EQ(chooseBattleWeaponType(menu, pilot), c.kind);
    EXPECT_EQ(console.output(), std::string(KIND_HEADING) + "4) Rail Gun\n>\n\n" + c.after);
  }
}

TEST_F(WeaponPicks, WeaponTypeListsOnlyArmedKinds)
{
  arm(pilot, {.kind = "laser"});
  arm(pilot, {.kind = "heavy"});
  arm(pilot, {.kind = "bomb"});
  // The numbers belong to the kinds, not to list positions: heavy stays 5 though it is second.
  ConsoleCapture console("5\n");
  EXPECT_EQ(chooseBattleWeaponType(menu, pilot), 5);
  EXPECT_EQ(console.output(), std::string(KIND_HEADING) + "1) Laser\n5) Heavy Weapon\n>\n\n");
}

TEST_F(WeaponPicks, WeaponTypeWithNothingButBombs)
{
  arm(pilot, {.kind = "bomb"});
  addEmptyHardpoint(pilot, "missile");
  ConsoleCapture console;
  EXPECT_EQ(chooseBattleWeaponType(menu, pilot), -1);
  // No heading here, unlike pickInstalledWeapon and pickBomb, which print theirs before the
  // message.
  EXPECT_EQ(console.output(), "msg 2023\n");
}

TEST_F(WeaponPicks, InstalledWeaponMapsTheAnswerToAnArmedHardpoint)
{
  // An armed weapon after an empty hardpoint: the used counts alone would
  // point at the empty one.
  arm(pilot, {.kind = "laser", .name = "Red Laser"});
  addEmptyHardpoint(pilot, "laser");
  arm(pilot, {.kind = "laser", .name = "Blue Laser"});
  arm(pilot, {.kind = "missile", .name = "Dart"});
  addEmptyHardpoint(pilot, "rail");
  arm(pilot, {.kind = "heavy", .name = "Maul"});
  arm(pilot, {.kind = "bomb", .name = "Not Listed"});
  // The index counts the empty hardpoints of its own kind: answer 2 is Blue Laser, at laser
  // hardpoint 2 behind the empty 1. A refused answer takes the first entry, Red Laser.
  struct Case { const char* answer; int index; const char* kind; bool refused; } cases[] = {
    {"1\n", 0, "laser", false},
    {"2\n", 2, "laser", false},
    {"3\n", 0, "missile", false},
    {"4\n", 0, "heavy", false},
    {"5\n", 0, "laser", true},
    {"0\n", 0, "laser", true},
    {"-3\n", 0, "laser", true},
    {"x\n", 0, "laser", true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // A marker value, so a kind that was not written back would show.
    std::string kind = "unset";
    ConsoleCapture console(c.answer);
    EXPECT_EQ(pickInstalledWeapon(menu, pilot, kind), c.index);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(console.output(), std::string(WEAPON_HEADING)
      + "1) Red Laser\n2) Blue Laser\n3) Dart\n4) Maul\n>\n\n" + (c.refused ? "msg 5\n" : ""));
  }
}

TEST_F(WeaponPicks, TwoLasersAndAMissile)
{
  arm(pilot, {.kind = "laser", .name = "L1"});
  arm(pilot, {.kind = "laser", .name = "L2"});
  arm(pilot, {.kind = "missile", .name = "M1"});
  std::string kind;
  ConsoleCapture console("3\n");
  EXPECT_EQ(pickInstalledWeapon(menu, pilot, kind), 0);
  EXPECT_EQ(kind, "missile");
}

TEST_F(WeaponPicks, InstalledWeaponWithOnlyBombs)
{
  arm(pilot, {.kind = "bomb"});
  addEmptyHardpoint(pilot, "laser");
  std::string kind = "unset";
  ConsoleCapture console;
  EXPECT_EQ(pickInstalledWeapon(menu, pilot, kind), -1);
  // On -1 the caller's kind stays as it was.
  EXPECT_EQ(kind, "unset");
  EXPECT_EQ(console.output(), std::string(WEAPON_HEADING) + "msg 2023\n");
}

TEST_F(WeaponPicks, BombPicksAnArmedHold)
{
  addEmptyHardpoint(pilot, "bomb");
  arm(pilot, {.kind = "bomb", .name = "Nova"});
  arm(pilot, {.kind = "bomb", .name = "Quake"});
  arm(pilot, {.kind = "laser", .name = "Not Listed"});
  // Hold 0 is empty, so the list starts at hold 1, and a refused answer falls back to 1, the first
  // armed hold.
  struct Case { const char* answer; int index; bool refused; } cases[] = {
    {"1\n", 1, false},
    {"2\n", 2, false},
    {"3\n", 1, true},
    {"0\n", 1, true},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string kind;
    ConsoleCapture console(c.answer);
    EXPECT_EQ(pickBomb(menu, pilot, kind), c.index);
    EXPECT_EQ(kind, "bomb");
    EXPECT_EQ(console.output(), std::string(WEAPON_HEADING) + "1) Nova\n2) Quake\n>\n\n" + (c.refused ? "msg 5\n" : ""));
  }
}

TEST_F(WeaponPicks, BombWithNoBombs)
{
  arm(pilot, {.kind = "laser"});
  addEmptyHardpoint(pilot, "bomb");
  std::string kind;
  ConsoleCapture console;
  EXPECT_EQ(pickBomb(menu, pilot, kind), -1);
  EXPECT_EQ(console.output(), std::string(WEAPON_HEADING) + "msg 2023\n");
}

}
