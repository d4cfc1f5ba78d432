/*
 * Plays scripted answers into the weapon spread menus and compares the console text, the returned
 * choice and the slots left on the ship. The single screens are tested first, then
 * accessWeaponSpreadSystem, which chains them: it opens with the empty-slot screen and goes to the
 * action menu when that is cancelled or refused. Slots 1 to 8 are the spreads a player can name,
 * while slot 9 is the temporary volley and must not be offered. Notices from the database appear
 * as "msg" and their number, and the input left unread shows where a screen stopped.
 */
#include "ships/SpreadEditor.h"

#include "platform/Console.h"
#include "ships/ArmedShip.h"
#include "ships/Ship.h"
#include "support/MessageFixture.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

const std::string DUPLICATE_NOTICE =
  "This weapon has already been included in this weapon spread.  Please choose a different weapon.\n\n";

class SpreadScreens : public ::testing::Test {
protected:
  void SetUp() override
  {
    // These are the message numbers the tests expect to see. A test for a further notice needs its
    // number added here.
    makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({5, 27, 41, 2001, 2019, 2020, 2023}));
  }

  // A ship offering the nine slots, with a laser unless told otherwise.
  static Ship shipWithSlots(const Arms& arms = {{"Phaser"}})
  {
    // The outer list of arms runs laser, missile, bomb, rail gun, heavy weapon, and an empty
    // string is a hardpoint with nothing installed. For example, {{}, {""}, {}, {"Mass Driver"}}
    // gives one unarmed missile mount and one armed rail gun.
    Ship ship = armedShip(arms);
    ship.Max_Weapon_Spreads = 9;
    return ship;
  }

  static std::array<std::string, 9> slotsOf(const Ship& ship)
  {
    // Slots are numbered from 1 and the array from 0, so slot 2 is found at index 1 in the
    // expectations.
    std::array<std::string, 9> slots;
    for(int slot = 1; slot <= 9; ++slot)
      slots[static_cast<std::size_t>(slot - 1)] = describe(ship.copySpread(slot));
    return slots;
  }

  TempDir dir;
  Menu menu;
};

struct AnswerCase {
  const char* input;
  int expected;
  const char* notice;          // what follows the screen's own lines
};

TEST_F(SpreadScreens, ActionMenuOffersFourActionsAndDefaultsToCreating)
{
  const std::string screen = "Please choose from the following:\n1) Create a new weapon spread\n"
    "2) Delete a weapon spread\n3) Edit an existing weapon spread\n4) Done \n>\n\n";
  // A wrong answer is not asked again: 0, 5 and x print the notice and then count as 1, which
  // starts a creation.
  const AnswerCase cases[] = {{"4\n", 4, ""}, {"1\n", 1, ""}, {"0\n", 1, "msg 5\n"}, {"5\n", 1, "msg 5\n"},
    {"x\n", 1, "msg 5\n"}};
  for(const AnswerCase& c : cases) {
    SCOPED_TRACE(c.input);
    ConsoleCapture console(c.input);
    EXPECT_EQ(chooseSpreadAction(menu), c.expected);
    EXPECT_EQ(console.output(), screen + c.notice);
  }
}

TEST_F(SpreadScreens, WeaponTypeMenuListsTheKindsInUseAndMovesOnFromOneNotInUse)
{
  // Lasers 1, missiles 0, rails 2, heavies 0.
  const std::string screen = "Please choose from the following weapon types: \n1) Laser\n3) Rail Gun\n0) Done\n>\n\n";
  // An answer naming a kind not in use moves forward to the next one that is, so 2 becomes 3.
  // After 4 no further kind is in use and the result is 1, as it is for numbers outside the menu
  // and for letters. The caller therefore gets a usable kind or 0.
  const AnswerCase cases[] = {
    {"0\n", 0, ""},
    {"3\n", 3, ""},
    {"2\n", 3, "msg 5\n\n\n"},
    {"4\n", 1, "msg 5\n\n\n"},
    {"7\n", 1, "msg 5\n\n\n"},
    {"-2\n", 1, "msg 5\n\n\n"},
    {"x\n", 1, "msg 5\n\n\n"},
  };
  for(const AnswerCase& c : cases) {
    SCOPED_TRACE(c.input);
    ConsoleCapture console(c.input);
    EXPECT_EQ(chooseSpreadWeaponType(menu, 1, 0, 2, 0), c.expected);
    EXPECT_EQ(console.output(), screen + c.notice);
  }
}

TEST_F(SpreadScreens, WeaponTypeMenuWithNoKindInUseGivesDone)
{
  // The answer 1 would normally choose lasers. With every count at zero the result must still be
  // 0, or the editor would go on to a kind that has no weapons.
  ConsoleCapture console("1\n");
  EXPECT_EQ(chooseSpreadWeaponType(menu, 0, 0, 0, 0), 0);
}

TEST_F(SpreadScreens, ConfirmShowsTheWeaponAndTakesOnlyYesAsYes)
{
  InstalledWeapon weapon;
  weapon.name = "Mass Driver";
  weapon.damageMin = 20;
  weapon.damageMax = 25;
  weapon.minRange = 10;
  weapon.maxRange = 40;
  weapon.optimumMin = 15;
  weapon.optimumMax = 25;
  weapon.damageType = "piercing2";
  const std::string screen = "Weapon Name: Mass Driver\nWeapon Damage Range: 20-25\n"
    "Weapon Min/Max Range: 10KM - 40\nWeapon Min/Max Optimum Range: 15KM - 25\n"
    "Weapon Damage Type: piercing2\n\nDo you want to use this weapon in your weapon spread?\n"
    "(Y/y)es|(N/n)o\n>";
  // The yes comes back in the case it was typed, so callers have to accept both y and Y, whereas
  // anything else is turned into n.
  const std::pair<const char*, char> cases[] = {{"y", 'y'}, {"Y", 'Y'}, {"n", 'n'}, {"x", 'n'}};
  for(const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    ConsoleCapture console(input);
    EXPECT_EQ(confirmSpreadWeapon(menu, weapon), expected);
    // A refusal adds one more line break after the prompt; an acceptance adds nothing.
    EXPECT_EQ(console.output(), screen + (expected == 'n' ? "\n" : ""));
  }
}

TEST_F(SpreadScreens, EmptySlotsOfANewGameListNothing)
{
  const AnswerCase cases[] = {{"0\n", 0, ""}, {"1\n", 0, "msg 5\n"}};
  for(const AnswerCase& c : cases) {
    SCOPED_TRACE(c.input);
    // armedShip alone leaves the number of offered slots at 0, as on a new ship, so the list is
    // empty and even slot 1 is refused.
    Ship ship = armedShip({{"Phaser"}});
    ConsoleCapture console(c.input);
    EXPECT_EQ(pickEmptySpread(menu, ship, ship.Max_Weapon_Spreads), c.expected);
    EXPECT_EQ(console.output(), std::string("Please choose one of the following empty weapon spreads: \n\n>\n\n") + c.notice);
  }
}

TEST_F(SpreadScreens, EmptySlotsListAndAcceptOneToEightOnly)
{
  // Slot 9 was accepted though never listed, and a new spread went into the temporary volley.
  const AnswerCase cases[] = {
    {"3\n", 3, ""}, {"8\n", 8, ""}, {"0\n", 0, ""},
    {"2\n", 0, "msg 5\n"}, {"9\n", 0, "msg 5\n"}, {"-1\n", 0, "msg 5\n"}, {"x\n", 0, "msg 5\n"},
  };
  for(const AnswerCase& c : cases) {
    SCOPED_TRACE(c.input);
    Ship ship = shipWithSlots();
    // An occupied slot drops out of the list and is refused when typed, which keeps a new spread
    // from being mixed into an existing one.
    ship.appendToSpread(2, "laser", 0);
    ConsoleCapture console(c.input);
    // The ship offers nine slots, yet the list ends at 8, because the last one is kept for the
    // temporary volley.
    EXPECT_EQ(pickEmptySpread(menu, ship, ship.Max_Weapon_Spreads), c.expected);
    EXPECT_EQ(console.output(), "Please choose one of the following empty weapon spreads: \n\n"
      "1) Weapon Spread 1\n3) Weapon Spread 3\n4) Weapon Spread 4\n5) Weapon Spread 5\n"
      "6) Weapon Spread 6\n7) Weapon Spread 7\n8) Weapon Spread 8\n0) Cancel\n>\n\n" + std::string(c.notice));
  }
}

TEST_F(SpreadScreens, SpreadPickNeedsAWeaponAndAnOfferedSlot)
{
  {
    SCOPED_TRACE("only bombs");
    // One unarmed laser mount and one bomb: neither counts as a weapon for a named spread.
    Ship ship = shipWithSlots({{""}, {}, {"Destructor"}});
    ConsoleCapture console("1\n");
    // The result -1 means that the ship lacks a suitable weapon, while 0 means that no spread was
    // chosen. Callers must not treat the two alike.
    EXPECT_EQ(pickWeaponSpread(menu, ship, 9), -1);
    EXPECT_EQ(console.output(), "msg 2023\n");
    // The check comes before any prompt, so the answer is still waiting in the input.
    EXPECT_EQ(console.remainingInput(), "1\n");
  }
  {
    SCOPED_TRACE("a new game's ship offering no slot");
    Ship ship = armedShip({{"Phaser"}});
    ConsoleCapture console("1\n");
    EXPECT_EQ(pickWeaponSpread(menu, ship, ship.Max_Weapon_Spreads), 0);
    EXPECT_EQ(console.output(), "msg 2020\n");
  }
}

TEST_F(SpreadScreens, SpreadPickListsTheNamedSpreadsAndNeverTheTemporaryVolley)
{
  // Answering 9 fired the last volley again.
  const AnswerCase cases[] = {
    {"5\n", 5, ""}, {"0\n", 0, ""}, {"3\n", 0, "msg 2019\n"}, {"9\n", 0, "msg 2019\n"}, {"10\n", 0, "msg 2019\n"},
  };
  for(const AnswerCase& c : cases) {
    SCOPED_TRACE(c.input);
    Ship ship = shipWithSlots();
    ship.appendToSpread(2, "laser", 0);
    ship.appendToSpread(5, "laser", 0);
    // Slot 9 is filled on purpose: it must be missing from the list because of its role, not
    // because it is empty.
    ship.appendToSpread(9, "laser", 0);
    ConsoleCapture console(c.input);
    EXPECT_EQ(pickWeaponSpread(menu, ship, ship.Max_Weapon_Spreads), c.expected);
    EXPECT_EQ(console.output(), "Please choose one of the following weapon spreads: \n\n0) Cancel\n"
      "2) Weapon Spread 2\n5) Weapon Spread 5\n>\n\n" + std::string(c.notice));
  }
}

TEST_F(SpreadScreens, DeletionShowsTheSpreadsWeaponsAndWantsAYes)
{
  const std::string list = "Please choose a spread to clear:\n0) Cancel\n3) Weapon Spread 3\n>\n\n";
  const std::string question = "Are you sure you wish to delete this weapon spread?\n\n"
    "Weapons in this spread: Beam, No Weapon Installed, \n\n(Y/y)es|(N/n)o\n>";
  const std::string cancel = "Canceling deletion...\n\n";
  struct Case { const char* input; int expected; std::string after; };
  // Only a listed spread leads to the question. A number that is not listed prints the notice and
  // cancels at once, so no yes or no is read.
  const Case cases[] = {
    {"3\ny\n", 3, question},
    {"3\nn\n", 0, question + cancel},
    {"0\n", 0, cancel},
    {"4\n", 0, "msg 5\n" + cancel},
    {"9\n", 0, "msg 5\n" + cancel},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Ship ship = shipWithSlots({{"Phaser", "Beam"}});
    // The second entry names a laser bank the ship no longer has.
    ship.appendToSpread(3, "laser", 1);
    // The ship has two lasers, so index 4 points past them. The screen must name such an entry "No
    // Weapon Installed" and still allow the deletion.
    ship.appendToSpread(3, "laser", 4);
    ConsoleCapture console(c.input);
    EXPECT_EQ(pickSpreadToDelete(menu, ship, ship.Max_Weapon_Spreads), c.expected);
    EXPECT_EQ(console.output(), list + c.after);
  }
}

TEST_F(SpreadScreens, EditorOfANewGameOffersNoSlotAndLeavesOnDone)
{
  Ship ship = armedShip({{"Phaser"}});
  // The 1 goes to the empty-slot screen, which offers nothing and refuses it; the 4 is then Done
  // in the action menu.
  ConsoleCapture console("1\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_EQ(slotsOf(ship), (std::array<std::string, 9>{}));
  // Reading a number leaves its line break behind, so a single one remaining means that the editor
  // stopped right after the 4.
  EXPECT_EQ(console.remainingInput(), "\n");
}

TEST_F(SpreadScreens, EditorTakesAWeaponOnceAndEndsWithTheCompletedSpread)
{
  Ship ship = shipWithSlots({{"Phaser", "Strip Miner"}});
  ship.laserBanks[1].weaponType = "mining laser";
  // Slot 1; lasers: yes to the first; lasers again: yes to the first (already
  // in), yes to the second; done.
  ConsoleCapture console("1\n1\ny\n1\ny\ny\n0\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  // The duplicate notice is followed by the next laser, not by the type menu, which is how the
  // last y reaches laser 1. The mining laser is stored under the plain word "laser".
  EXPECT_EQ(describe(ship.copySpread(1)), "laser 0, laser 1");
  const std::string out = console.output();
  EXPECT_NE(out.find(DUPLICATE_NOTICE), std::string::npos);
  // The first and the last occurrence are at the same place, so the notice was printed exactly
  // once.
  EXPECT_EQ(out.find(DUPLICATE_NOTICE), out.rfind(DUPLICATE_NOTICE));
  EXPECT_NE(out.find("Completing weapon spread creation...\n"), std::string::npos);
  EXPECT_TRUE(ship.bSpreadDone);
  EXPECT_EQ(ship.spreadInUse, 1);
  // The editor ends with the completed creation.
  EXPECT_EQ(console.remainingInput(), "\n4\n");
}

// The docks clear the screen as soon as the editor returns: the completion
// notice used to vanish before it could be read.
TEST_F(SpreadScreens, EditorWaitsOnTheCompletionNoticeBeforeItCloses)
{
  Ship ship = shipWithSlots();
  ConsoleCapture console("1\n1\ny\n0\n");
  accessWeaponSpreadSystem(menu, ship);
  const std::string out = console.output();
  const std::size_t notice = out.find("Completing weapon spread creation...\n");
  ASSERT_NE(notice, std::string::npos);
  // Searching from the notice onward makes sure that the pause comes after it; a pause printed
  // earlier would not keep the text on the screen.
  EXPECT_NE(out.find("Press Enter to continue . . .", notice), std::string::npos);
  // Leaving with "4) Done " says nothing, so it does not wait.
  Ship other = shipWithSlots();
  ConsoleCapture leave("0\n4\n");
  accessWeaponSpreadSystem(menu, other);
  EXPECT_EQ(leave.output().find("Press Enter"), std::string::npos);
}



TEST_F(SpreadScreens, EditorNamesARailGunTwiceWithItsOwnNotice)
{
  Ship ship = shipWithSlots({{}, {}, {}, {"Mass Driver"}});
  // The answers are slot 1, rail guns, yes, rail guns again, yes to the same gun, and done.
  ConsoleCapture console("1\n3\ny\n3\ny\n0\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_EQ(describe(ship.copySpread(1)), "rail 0");
  EXPECT_NE(console.output().find("msg 41\n\n"), std::string::npos);
  EXPECT_EQ(console.output().find(DUPLICATE_NOTICE), std::string::npos);
}

TEST_F(SpreadScreens, EditorMovesFromMissilesNotInUseToTheRailGuns)
{
  Ship ship = shipWithSlots({{}, {""}, {}, {"Mass Driver", "Gauss"}});
  // The 2 asks for missiles, but the only missile mount is unarmed. The choice moves on to the
  // rail guns, so the y confirms the first of them without a second menu answer.
  ConsoleCapture console("4\n2\ny\n0\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_EQ(describe(ship.copySpread(4)), "rail 0");
  // The refusal and the first gun's details must follow each other directly, which shows that the
  // type menu was not displayed again in between.
  EXPECT_NE(console.output().find("0) Done\n>\n\nmsg 5\n\n\nWeapon Name: Mass Driver\n"), std::string::npos);
}

TEST_F(SpreadScreens, EditorDoneTouchesNoSlot)
{
  Ship ship = shipWithSlots({{"Phaser", "Beam"}});
  ship.appendToSpread(2, "laser", 0);
  ship.appendToSpread(3, "laser", 1);
  ship.appendToSpread(9, "laser", 1);
  // A value other than 0 is needed here, so that an editor resetting the slot in use on its way
  // out would be caught.
  ship.spreadInUse = 2;
  const std::array<std::string, 9> before = slotsOf(ship);
  ConsoleCapture console("0\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_EQ(slotsOf(ship), before);
  EXPECT_EQ(ship.spreadInUse, 2);
  EXPECT_EQ(console.remainingInput(), "\n");
}

TEST_F(SpreadScreens, EditorDeletesOnlyTheConfirmedSpread)
{
  Ship ship = shipWithSlots({{"Phaser", "Beam"}});
  ship.appendToSpread(2, "laser", 0);
  ship.appendToSpread(3, "laser", 1);
  ship.appendToSpread(3, "laser", 0);
  // Cancel the creation; delete 3 with yes; delete 2 with no; done.
  ConsoleCapture console("0\n2\n3\ny\n2\n2\nn\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  std::array<std::string, 9> expected{};
  expected[1] = "laser 0";
  EXPECT_EQ(slotsOf(ship), expected);
  EXPECT_NE(console.output().find("Canceling deletion..."), std::string::npos);
}

TEST_F(SpreadScreens, EditorCompletingWithNoWeaponKeepsTheOtherSpreadsInSight)
{
  // Completing an empty spread hid every named spread, and a save then dropped them.
  Ship ship = shipWithSlots();
  ship.appendToSpread(2, "laser", 0);
  ConsoleCapture console("1\n0\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_EQ(ship.Max_Weapon_Spreads, 9);
  // With nothing chosen the slot in use becomes 0, unlike a filled creation, which leaves its own
  // number there. bSpreadDone is set in both cases, so it does not tell whether a spread exists.
  EXPECT_EQ(ship.spreadInUse, 0);
  EXPECT_EQ(ship.getSpreadSize(1), 0);
  EXPECT_EQ(describe(ship.copySpread(2)), "laser 0");
  EXPECT_TRUE(ship.bSpreadDone);
}

TEST_F(SpreadScreens, EditorWithOnlyBombsSaysANamedSpreadNeedsAWeapon)
{
  Ship ship = shipWithSlots({{""}, {}, {"Destructor"}});
  ConsoleCapture console("1\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  // Slot 1 is accepted first, and only then does the editor look for a usable weapon. It prints
  // the notice and goes on to the action menu, where the 4 ends it.
  EXPECT_NE(console.output().find(">\n\nmsg 27\n\nPlease choose from the following:\n"), std::string::npos);
  EXPECT_EQ(slotsOf(ship), (std::array<std::string, 9>{}));
}

TEST_F(SpreadScreens, EditorEditShowsTheSpreadsAndChangesNothing)
{
  Ship ship = shipWithSlots();
  ship.appendToSpread(2, "laser", 0);
  // The answers cancel the creation, choose editing, pick spread 2 and leave. The editing choice
  // lists the spreads and prints its notice, but the entry must stay as it was.
  ConsoleCapture console("0\n3\n2\n4\n");
  accessWeaponSpreadSystem(menu, ship);
  EXPECT_NE(console.output().find("2) Weapon Spread 2\n>\n\nmsg 2001\n"), std::string::npos);
  EXPECT_EQ(describe(ship.copySpread(2)), "laser 0");
}

TEST_F(SpreadScreens, EditorEndsWhenTheInputDoes)
{
  Ship ship = shipWithSlots();
  // The only laser is declined and then the input runs out. The exception has to leave the editor,
  // as a menu that took the end of input for a wrong answer would go on asking.
  ConsoleCapture console("1\n1\nn\n");
  EXPECT_THROW(accessWeaponSpreadSystem(menu, ship), console::InputClosed);
}

}
