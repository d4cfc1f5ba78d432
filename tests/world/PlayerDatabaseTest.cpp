/*
 * Walks the player database menu with scripted answers and compares the printed screens, mostly as
 * whole texts. Every test goes through browse, which runs the menu loop until the script's closing
 * 9 and returns all that was printed. Expected output is put together from shared pieces: the
 * menu, the section's text, the pause line, and the menu again. What the screens show comes from
 * the global gPlayer, the fixture's own World, and a small database that supplies item names.
 * Setup builds both the database and the player anew for each test.
 */
#include "world/PlayerDatabase.h"

#include "pilots/Player.h"
#include "ui/Menu.h"
#include "world/World.h"

#include "ships/ShipFixture.h"
#include "support/GameNumberFormat.h"
#include "support/MessageFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pause prints this line but uses up no answer, so a script needs only the menu choices.
const std::string PAUSE = "Press Enter to continue . . .\n";

const std::string MENU =
  "Select one of the following options:\n"
  "1) Basic Player Information\n2) Basic Player Ship Information\n3) Detailed Player Information\n"
  "4) Detailed Ship Information\n5) Relationships\n6) Active Missions\n7) Inactive Missions\n"
  "8) Player Assets\n9) Leave Information Database\n>";

// Shared by the basic and the detailed player section, since the detailed one starts with the same
// lines.
const std::string PLAYER_LINES =
  "Player Status Information:\n"
  "Name:\t\t\t\t\tZed\nRank:\t\t\t\t\tPrivate\nC.E. Level:\t\t\t\t1\nCEXP:\t\t\t\t\t120\n"
  "CXP to Next Level:\t\t\t250\n";

class PlayerDatabase : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Message 5 is the refusal text for a wrong answer, and equipment 201 is the clone that the
    // stored goods test looks up by ID.
    makeDb("kdDatabase.sqlite", referenceSchema() + messageRows({5}) + SHIP_ROWS
      + "INSERT INTO Equipment_Data (ID, Name, Description, UnitSize) VALUES (201, 'Basic Clone', '', 1);");
    // gPlayer is global, so it is replaced as a whole before the known values go in; otherwise
    // missions or kills from an earlier test could appear on a screen.
    gPlayer = Player();
    gPlayer.name = "Zed";
    gPlayer.rank = "Private";
    gPlayer.CEXPLvl = 1;
    gPlayer.CEXP = 120;
    gPlayer.CEXPTNL = 250;
  }
  // Leaves a blank player behind, so tests outside this fixture do not inherit Zed.
  void TearDown() override { gPlayer = Player(); }

  // The screens' output for a script of answers; each script ends with 9.
  std::string browse(const std::string& script)
  {
    ConsoleCapture console(script);
    browsePlayerDatabase(menu, world);
    // Leftover input would mean that the menu closed too early or that a section read fewer
    // answers than the script meant for it.
    EXPECT_EQ(console.remainingInput(), "") << "the database left on 9";
    return console.output();
  }

  // Only the name, type and state vary between missions. The other values are fixed because
  // missionBlock and rewards spell them out as text, so a change here must be made there too.
  static Mission mission(const std::string& name, const std::string& type, int state)
  {
    Mission m;
    m.Name = name;
    m.Type = type;
    m.Mission_State = state;
    m.Duration = 12;
    m.Difficulty = "Hard";
    m.CBE_Lvl_Req = 3;
    m.Ship_Class_Req = "Any";
    m.Item_Req = "No Information";
    m.Locale_Sector = "Groz Wastes";
    m.Locale_System = "Gorran";
    m.Target_Name = "No Information";
    m.Target_Ship_Class = "No Information";
    m.Bounty = 900;
    m.Xarn_Reward = 500;
    // The resource rewards run from 1 to 8 without repeats, so two swapped lines on the screen
    // would fail the comparison.
    m.Ruby_Reward = 1;
    m.Diamond_Reward = 2;
    m.Draconic_Reward = 3;
    m.Lithium_Reward = 4;
    m.Platinum_Reward = 5;
    m.Uranium_Reward = 6;
    m.Plutonium_Reward = 7;
    m.Nuclear_Waste_Reward = 8;
    m.CEXP_Reward = 77;
    m.Item_Reward = "No Reward";
    return m;
  }

  // The part that active and inactive missions have in common. It ends before the rewards, which
  // only active missions add.
  static std::string missionBlock(const std::string& name, const std::string& type, const std::string& state)
  {
    return "Name:\t\t\t\t" + name + "\nType:\t\t\t\t" + type + "\nState:\t\t\t\t" + state
      + "\nDuration:\t\t\t12\nDifficulty:\t\t\tHard\n\n"
      "Mission Requirements:\nRequired Level:\t\t\t3\nRequired Ship Class:\t\tAny\n"
      "Required Equipment:\t\tNo Information\n\n"
      "Mission Location/Target:\nSector:\t\t\t\tGroz Wastes\nSystem:\t\t\t\tGorran\n"
      "Target Name:\t\t\tNo Information\nTarget Ship Class:\t\tNo Information\n\n";
  }

  // The first line is passed in because it depends on the mission type: a Bounty mission shows its
  // bounty of 900 there, a Mining mission its 500 Xarn.
  static std::string rewards(const std::string& firstLine)
  {
    return "Mission Rewards:\n" + firstLine
      + "Rubies:\t\t\t\t1\nDiamonds:\t\t\t2\nDraconic:\t\t\t3\nLithium:\t\t\t4\nPlatinum:\t\t\t5\n"
      "Uranium:\t\t\t6\nPlutonium:\t\t\t7\nNuclear Waste:\t\t\t8\nEquipment:\t\t\tNo Reward\n";
  }

  static Station station(const std::string& name)
  {
    Station s;
    s.name = name;
    return s;
  }

  TempDir dir;
  GameNumberFormat format;
  Menu menu;
  World world;
};

TEST_F(PlayerDatabase, LeavesAtOnceOnNine)
{
  EXPECT_EQ(browse("9"), MENU);
  EXPECT_FALSE(menu.bKeepAsking);
  // The last answer stays in the menu object after the loop has ended.
  EXPECT_EQ(menu.choice, 9);
}

TEST_F(PlayerDatabase, ZeroShowsTheMenuAgainWithoutASection)
{
  // Zero is accepted without message 5 and opens no section, so there is neither text nor a pause
  // between the two menus.
  EXPECT_EQ(browse("0 9"), MENU + MENU);
}

TEST_F(PlayerDatabase, AnAnswerOutsideTheMenuShowsTheBasicInformation)
{
  for(const char* answer : {"10", "-1", "first"}) {
    SCOPED_TRACE(answer);
    // A number too high, a negative one and a word are all treated as choice 1 after message 5,
    // without asking again.
    EXPECT_EQ(browse(std::string(answer) + " 9"), MENU + "msg 5\n" + PLAYER_LINES + PAUSE + MENU);
  }
}

TEST_F(PlayerDatabase, BasicAndDetailedPlayerInformation)
{
  EXPECT_EQ(browse("1 9"), MENU + PLAYER_LINES + PAUSE + MENU);

  // Only four values are set, at the ends of the kill and resource lists; the lines between them
  // must still print, as zeros.
  gPlayer.FKills = 3;
  gPlayer.TKills = 1;
  gPlayer.Xarn = 1500;
  // A negative amount is printed as it stands, not raised to zero.
  gPlayer.Nuclear_Waste = -2;
  EXPECT_EQ(browse("3 9"), MENU + PLAYER_LINES
    + "\nPlayer Kill Record:\n"
      "Frigate Kills:\t\t\t\t3\nDestroyer Kills:\t\t\t0\nCruiser Kills:\t\t\t\t0\nB. Cruiser Kills:\t\t\t0\n"
      "Battleship Kills:\t\t\t0\nMothership Kills:\t\t\t0\nTitan Kills:\t\t\t\t1\n"
      "\nPlayer Resources:\n"
      "Xarn:\t\t\t\t\t1500\nRubies:\t\t\t\t\t0\nDiamonds:\t\t\t\t0\nDraconic:\t\t\t\t0\nLithium:\t\t\t\t0\n"
      "Platinum:\t\t\t\t0\nUranium:\t\t\t\t0\nPlutonium:\t\t\t\t0\nNuclear Waste:\t\t\t\t-2\n"
    + PAUSE + MENU);
}

TEST_F(PlayerDatabase, ShipSectionsShowThePlayersShip)
{
  // The qualified call names the Ship part of the player. The player's own name, Zed, is a
  // separate field and must not appear in the ship section.
  gPlayer.Ship::setName("Arcon");
  gPlayer.Class = "Frigate";
  gPlayer.SPoints = gPlayer.MSPoints = 10;
  gPlayer.APoints = gPlayer.MAPoints = 10;
  gPlayer.HPoints = gPlayer.MHPoints = 10;
  const std::string ship = "Player Ship Information:\nName:\t\t\t\tArcon\nClass:\t\t\t\tFrigate\n"
    "Shield Strength:\t\t100.00% (10.00 / 10.00)\nArmor Strength:\t\t\t100.00% (10.00 / 10.00)\n"
    "Hull Strength:\t\t\t100.00% (10.00 / 10.00)\n";
  EXPECT_EQ(browse("2 9"), MENU + ship + PAUSE + MENU);
  const std::string detailed = browse("4 9");
  // Only the start and the passage into the weapon pages are compared here; ShipInformationTest
  // checks those pages in full.
  EXPECT_EQ(detailed.substr(0, MENU.size() + ship.size()), MENU + ship);
  EXPECT_NE(detailed.find("Movement Initiative:\t\t0\n\n" + PAUSE + "Weapon Information: \n"), std::string::npos);
}

TEST_F(PlayerDatabase, RelationshipsWithAndWithoutFactions)
{
  EXPECT_EQ(browse("5 9"), MENU + "Player Relations:\nPlayer has no relations\n" + PAUSE + MENU);

  // Factions print in stored order, each with a word for its affinity beside the number: 80 reads
  // as Allies, 0 as Ambivalent.
  gPlayer.relationships = {Relationship{"Earth Alliance", 80}, Relationship{"Juslorth", 0}};
  EXPECT_EQ(browse("5 9"), MENU + "Player Relations:\n"
    "Name:\t\tEarth Alliance\nAffinity:\tAllies (80)\n\n"
    "Name:\t\tJuslorth\nAffinity:\tAmbivalent (0)\n\n" + PAUSE + MENU);
}

TEST_F(PlayerDatabase, ActiveMissionsOnePagePerMissionWithRewards)
{
  EXPECT_EQ(browse("6 9"), MENU + "Player's Active Missions:\nPlayer has no active missions\n" + PAUSE + MENU);

  // State 0 prints as "In Progress" and state 1 as "Partially Completed". The heading appears
  // once, while each mission ends with its own pause.
  gPlayer.activeMissions = {mission("Deep Core Ores", "Mining", 0), mission("Wanted: Vess", "Bounty", 1)};
  EXPECT_EQ(browse("6 9"), MENU + "Player's Active Missions:\n"
    + missionBlock("Deep Core Ores", "Mining", "In Progress") + rewards("Xarn:\t\t\t\t500\n") + PAUSE
    + missionBlock("Wanted: Vess", "Bounty", "Partially Completed") + rewards("Bounty:\t\t\t\t900\n") + PAUSE
    + MENU);
}

TEST_F(PlayerDatabase, InactiveMissionsHaveNoRewards)
{
  // State 2 prints as "Completed". The script opens the active section first to show that a
  // completed mission does not turn up there.
  gPlayer.completedMissions = {mission("Deep Core Ores", "Mining", 2)};
  EXPECT_EQ(browse("6 7 9"), MENU + "Player's Active Missions:\nPlayer has no active missions\n" + PAUSE
    + MENU + "Player's Inactive Missions:\n" + missionBlock("Deep Core Ores", "Mining", "Completed") + PAUSE
    + MENU);

  gPlayer.completedMissions.clear();
  EXPECT_EQ(browse("7 9"), MENU + "Player's Inactive Missions:\nPlayer has no active missions\n" + PAUSE + MENU);
}

TEST_F(PlayerDatabase, AssetsWithoutStationsOrStoredGoods)
{
  EXPECT_EQ(browse("8 9"), MENU + "Player Assets and Location\nPlayer has not visited any stations\n" + PAUSE
    + MENU);

  // Stations that exist but store nothing get a different message from having no stations at all.
  world.stations = {station("Vega Alpha"), station("Vega Beta")};
  EXPECT_EQ(browse("8 9"), MENU + "Player Assets and Location\n"
    "Player has no assets stored in any station inventory\n" + PAUSE + MENU);
}

TEST_F(PlayerDatabase, AssetsOnePagePerStoredStackHeadedByItsStation)
{
  world.stations = {station("Vega Alpha"), station("Vega Beta"), station("Orin Chi")};
  // The arguments are item ID, amount, type, unit size and whether it is a ship. The ID alone does
  // not name an item: the type decides where the name is looked up.
  world.stations[0].storage = {InventoryItem(1, 1, "Ship", 100, true), InventoryItem(150, 2, "Weapon", 5, false),
    InventoryItem(10, 3, "Module", 3, false)};
  // Vega Beta stays empty and must get no page, so the output goes from Vega Alpha straight to
  // Orin Chi.
  world.stations[2].storage = {InventoryItem(10, 4, "PShield", 3, false)};
  const auto page = [](const std::string& station, const std::string& name, int amount) {
    return station + "'s Inventory:\nItem Name:\t\t\t\t" + name + "\nNumber of Items:\t\t\t"
      + std::to_string(amount) + "\n\n" + PAUSE;
  };
  EXPECT_EQ(browse("8 9"), MENU + "Player Assets and Location\n"
    + page("Vega Alpha", "Arcon", 1) + page("Vega Alpha", "Mass Driver", 2)
    + page("Vega Alpha", "Shield Booster", 3) + page("Orin Chi", "Shield Booster", 4) + MENU);
}

// Bought clones (stored as "Equipment"), resources and ore used to show the
// station line alone, as if the stack held nothing worth naming.
TEST_F(PlayerDatabase, AssetsNameClonesResourcesAndOre)
{
  world.stations = {station("Vega Alpha")};
  // ID 201 gives Basic Clone both as "Equipment" and as "Clone". ID 5 is Veldspar as ore, but with
  // type "none" it has no name, so its page holds just the station line and the pause.
  world.stations[0].storage = {InventoryItem(201, 1, "Equipment", 1, false),
    InventoryItem(201, 2, "Clone", 1, false), InventoryItem(1, 40, "Resource", 2, false),
    InventoryItem(5, 7, "Ore", 0.5f, false), InventoryItem(5, 9, "none", 1, false)};
  EXPECT_EQ(browse("8 9"), MENU + "Player Assets and Location\n"
    "Vega Alpha's Inventory:\nItem Name:\t\t\t\tBasic Clone\nNumber of Items:\t\t\t1\n\n" + PAUSE
    + "Vega Alpha's Inventory:\nItem Name:\t\t\t\tBasic Clone\nNumber of Items:\t\t\t2\n\n" + PAUSE
    + "Vega Alpha's Inventory:\nItem Name:\t\t\t\tLithium\nNumber of Items:\t\t\t40\n\n" + PAUSE
    + "Vega Alpha's Inventory:\nItem Name:\t\t\t\tVeldspar\nNumber of Items:\t\t\t7\n\n" + PAUSE
    + "Vega Alpha's Inventory:\n" + PAUSE
    + MENU);
}

TEST_F(PlayerDatabase, ChangesNothing)
{
  gPlayer.relationships = {Relationship{"Earth Alliance", 10}};
  gPlayer.activeMissions = {mission("Deep Core Ores", "Mining", 0)};
  world.stations = {station("Vega Alpha")};
  world.stations[0].storage = {InventoryItem(1, 1, "Ship", 100, true)};
  // A copy taken before browsing, so the later comparisons do not read the same object twice.
  const Player before = gPlayer;
  // Opens all eight sections and uses the 0 answer before leaving. The text is not needed, but
  // browse still checks that the script was used up.
  browse("1 2 3 4 5 6 7 8 0 9");
  EXPECT_EQ(gPlayer.relationships.size(), before.relationships.size());
  EXPECT_EQ(gPlayer.activeMissions.size(), 1u);
  EXPECT_EQ(world.stations[0].storage.size(), 1u);
  EXPECT_EQ(gPlayer.CEXP, before.CEXP);
}

}
