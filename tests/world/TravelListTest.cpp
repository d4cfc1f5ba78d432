/*
 * Tests the lists a player travels from: filling the nearby planet and station slots, picking a
 * destination at the console, creating a station when it is first picked and writing a visited one
 * back. Slots are made in two steps, the create call first and the matching fill call second, and
 * the names are judged after both. A pick reads its answers from a ConsoleCapture and returns a
 * zero-based index, or -1 for no trip. kdSrand fixes the draws wherever a result depends on them.
 */
#include "world/TravelLists.h"

#include "pilots/Player.h"
#include "platform/Random.h"
#include "ui/Menu.h"
#include "world/World.h"
#include "world/WorldFixture.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A world of planets named as given, all of the Adent Council, each with one
// defense and one shield.
World worldOf(const std::vector<std::string>& names)
{
  World world;
  // Ids count from 1 in the order of the names, so the planet at index k has id k + 1. The slot
  // test turns a slot's id back into an index that way.
  int id = 1;
  for(const std::string& name : names) {
    world.planets.emplace_back(id++, name, "Neutral", "Adent Council", "Adent");
    // Defense 102 has integrity 1020 and shield 2 has strength 200 in the fixture's tables, the
    // figures that the later tests expect to see.
    world.planets.back().addInstallation(true, 102, false, 0);
    world.planets.back().addInstallation(false, 0, true, 2);
  }
  return world;
}

Station stationNamed(const std::string& name, int id, const std::string& affiliation)
{
  Station station;
  // The 4 is the technology level and the 9 the station level. "Warm" is only the stored
  // disposition; the list shows the standing from the player's own record instead.
  station.assignFromTemplate({id, name, 4, 9, 1.0f, "Warm", affiliation});
  return station;
}

Relationship relationship(const std::string& name, int affinity)
{
  Relationship relation;
  relation.name = name;
  relation.affinity = affinity;
  return relation;
}

// A set drops repeats, so its size equals the number of slots only when no two slots share a name.
std::set<std::string> slotNames(const std::vector<Planet>& slots)
{
  std::set<std::string> names;
  for(const Planet& slot : slots)
    names.insert(slot.getName());
  return names;
}



TEST(PlanetSlots, ShowFifteenDistinctPlanetsThatStillStand)
{
  WorldFixture fixture;
  World world = worldOf(numberedPlanetNames(20));
  // Index 3 is "Planet 4", the one name that must not turn up. That leaves 19 planets for 15
  // slots.
  world.planets[3].Is_Destroyed = true;
  // Damages "Planet 5", so that a slot which copied its present state would fail the check for
  // 1020 below.
  world.planets[4].defenses[0].modifyIntegrity(500, "sub");
  // The draw decides which planets are left out, so several seeds give the destroyed and the
  // damaged planet more chances to come up.
  for(std::uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    kdSrand(seed);
    world.createPlanetSlots();
    // The create call alone settles the number of slots; the fill call below must give them
    // content without adding or losing any.
    ASSERT_EQ(world.nearbyPlanets.size(), 15u);
    world.fillPlanetSlots();
    ASSERT_EQ(world.nearbyPlanets.size(), 15u);
    EXPECT_EQ(slotNames(world.nearbyPlanets).size(), 15u);
    for(const Planet& slot : world.nearbyPlanets) {
      EXPECT_NE(slot.getName(), "Planet 4") << "destroyed";
      // Id and name must belong to the same planet: id 7 has to lead to index 6, "Planet 7".
      EXPECT_EQ(world.planets[static_cast<std::size_t>(slot.getId() - 1)].getName(), slot.getName());
      EXPECT_GE(slot.encounterLevel, 8);
      EXPECT_LE(slot.encounterLevel, 50);
      ASSERT_EQ(slot.defenses.size(), 1u);
      EXPECT_FLOAT_EQ(slot.defenses[0].integrity, 1020.0f) << "shown at full integrity";
      EXPECT_TRUE(slot.belts.empty());
    }
    // Each seed starts from an empty list, so the 15 counted are its own slots.
    world.nearbyPlanets.clear();
  }
}



// With fewer standing planets than slots the filler used to draw forever;
// with no planet at all it divided by zero.
TEST(PlanetSlots, FillAsManySlotsAsThereArePlanetsToShow)
{
  // destroyed runs parallel to names and may not be longer, since its index is used on the planets
  // made from them.
  struct Case {
    std::vector<std::string> names;
    std::vector<bool> destroyed;
    std::size_t slots;
    const char* why;
  };
  // The expected count is the number of distinct names among standing planets, leaving out
  // "Default". For Vesta, Vesta and Ceres that is 2.
  const Case cases[] = {
    {{}, {}, 0, "no planet at all"},
    {{"Vesta"}, {true}, 0, "only a destroyed planet"},
    {{"Vesta", "Ceres", "Pallas"}, {false, true, false}, 2, "two standing planets"},
    {{"Vesta", "Vesta", "Ceres"}, {false, false, false}, 2, "two planets of one name count once"},
    {{"Default", "Ceres"}, {false, false}, 1, "a planet named like an empty slot is never shown"},
  };
  WorldFixture fixture;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    World world = worldOf(c.names);
    for(std::size_t k = 0; k < c.destroyed.size(); ++k)
      world.planets[k].Is_Destroyed = c.destroyed[k];
    kdSrand(1);
    world.createPlanetSlots();
    world.fillPlanetSlots();
    // The two counts work together: the first catches a slot left over without a planet, the
    // second a planet shown twice.
    EXPECT_EQ(world.nearbyPlanets.size(), c.slots);
    EXPECT_EQ(slotNames(world.nearbyPlanets).size(), c.slots);
  }
}



TEST(StationSlots, NameEverySlotOnceAfterAPlanetAndALetter)
{
  WorldFixture fixture;
  // Twenty planets with five letters each allow 100 names, far more than the 25 slots, so here the
  // slot count is the limit.
  World world = worldOf(numberedPlanetNames(20));
  kdSrand(4);
  world.createStationSlots();
  ASSERT_EQ(world.nearbyStations.size(), 25u);
  world.fillStationSlots();
  ASSERT_EQ(world.nearbyStations.size(), 25u);
  std::set<std::string> names;
  for(const Station& slot : world.nearbyStations) {
    names.insert(slot.getName());
    // Takes the word after the last space, because the planet names hold a space themselves:
    // "Planet 12 Chi" gives "Chi".
    std::string letter = slot.getName().substr(slot.getName().rfind(' ') + 1);
    EXPECT_TRUE(letter == "Alpha" || letter == "Beta" || letter == "Chi" || letter == "Delta" || letter == "Epsilon")
      << slot.getName();
    // A reverse search from position 0 can match only at the start, so this asks whether the name
    // begins with "Planet ".
    EXPECT_EQ(slot.getName().rfind("Planet ", 0), 0u) << slot.getName();
  }
  EXPECT_EQ(names.size(), 25u);
}



TEST(StationSlots, FillAsManySlotsAsThereAreNames)
{
  WorldFixture fixture;
  struct Case {
    std::vector<std::string> names;
    std::size_t slots;
  };
  // Expected are five slots for each distinct name, one for each letter: Vesta twice still gives
  // 5, four names give 20, and five reach the full 25.
  const Case cases[] = {{{}, 0}, {{"Vesta"}, 5}, {{"Vesta", "Vesta"}, 5}, {{"A", "B", "C", "D"}, 20}, {{"A", "B", "C", "D", "E"}, 25}};
  for(const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    World world = worldOf(c.names);
    kdSrand(2);
    world.createStationSlots();
    world.fillStationSlots();
    ASSERT_EQ(world.nearbyStations.size(), c.slots);
    std::set<std::string> names;
    for(const Station& slot : world.nearbyStations)
      names.insert(slot.getName());
    EXPECT_EQ(names.size(), c.slots);
  }
}



TEST(StationSlots, TakeTheStationThatAlreadyHasTheName)
{
  WorldFixture fixture;
  World world = worldOf({"Vesta"});
  // The cost multiplier and the stored item differ from a default station's, so a slot that took
  // over only the name would be noticed.
  Station existing = stationNamed("Vesta Chi", 1, "Prokl Unity");
  existing.costMultiplier = 1.5f;
  existing.addStoredItem(7, 3, "Ore", 2);
  world.stations.push_back(existing);
  kdSrand(1);
  world.createStationSlots();
  world.fillStationSlots();
  // One planet yields exactly five names, one for each letter, so "Vesta Chi" is among them
  // whatever the seed.
  ASSERT_EQ(world.nearbyStations.size(), 5u);
  int copies = 0;
  for(const Station& slot : world.nearbyStations) {
    if(slot.getName() != "Vesta Chi") {
      // A name without a station in the world stays a mere placeholder with id 0; its station is
      // created when the slot is picked.
      EXPECT_EQ(slot.getId(), 0) << "a new name keeps the default content";
      EXPECT_EQ(slot.tLevel, 0);
      continue;
    }
    ++copies;
    EXPECT_EQ(slot.getId(), 1);
    EXPECT_EQ(slot.sLevel, 9);
    EXPECT_FLOAT_EQ(slot.getCostMultiplier(), 1.5f);
    EXPECT_EQ(slot.storage.size(), 1u);
  }
  EXPECT_EQ(copies, 1);
}



TEST(StationCreation, MeetsTheOwningFactionOnce)
{
  WorldFixture fixture;
  // Over many seeds the two stations may draw the same faction, or the one the player already
  // knows. In both cases no second record may appear.
  for(std::uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    World world;
    Player player;
    player.addRelationship(relationship("Earth Alliance", 80));
    kdSrand(seed);
    world.createStation("Vesta Beta", player);
    world.createStation("Vesta Chi", player);
    ASSERT_EQ(world.stations.size(), 2u);
    for(std::size_t k = 0; k < 2; ++k) {
      const Station& station = world.stations[k];
      // The id is the place in the list plus one, so the first station created gets id 1.
      EXPECT_EQ(station.getId(), static_cast<int>(k + 1));
      EXPECT_GE(station.tLevel, 1); EXPECT_LE(station.tLevel, 10);
      EXPECT_GE(station.sLevel, 1); EXPECT_LE(station.sLevel, 20);
      EXPECT_GE(station.encounterLevel, 8); EXPECT_LE(station.encounterLevel, 50);
      EXPECT_FLOAT_EQ(station.getCostMultiplier(), 1.0f);
      EXPECT_FLOAT_EQ(station.getMaxPlayerStorageSpace(), 1000.0f);
      // Counts the player's records for the station's faction. Zero would mean the faction was
      // never met, two that it was met again.
      int found = 0;
      for(const Relationship& relation : player.relationships)
        if(relation.getRecordName() == station.getAffiliation()) {
          ++found;
          EXPECT_EQ(station.getDisposition(), relation.getAffinityName());
          // A new faction's affinity is a draw % 41 - 20, hence -20 to 20. Earth Alliance was
          // given 80 beforehand and has to keep it, so it is exempt.
          if(relation.getRecordName() != "Earth Alliance") {
            EXPECT_GE(relation.getAffinity(), -20);
            EXPECT_LE(relation.getAffinity(), 20);
          }
        }
      EXPECT_EQ(found, 1) << station.getAffiliation();
    }
    EXPECT_EQ(world.stations[0].getName(), "Vesta Beta");
  }
}



TEST(StationCreation, DrawsFactionAffinityAndLevelsInOrder)
{
  WorldFixture fixture;
  // The first numbers of seed 1 are 16838, 5758, 10113, 17515, 31051, 5627:
  // faction 16838 % 7 = 3, affinity 5758 % 41 - 20 = -2, TLevel 10113 % 10 + 1
  // = 4, SLevel 17515 % 20 + 1 = 16, encounter level 31051 % 43 + 8 = 13.
  kdSrand(1);
  // Checks the generator on its own first. If its sequence differs, the assertion stops here
  // rather than letting every derived value below fail.
  std::vector<int> first;
  for(int k = 0; k < 5; ++k)
    first.push_back(kdRand());
  ASSERT_EQ(first, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));

  World world;
  Player player;
  // Seeding again rewinds the sequence, so createStation gets the five numbers just listed,
  // starting with 16838.
  kdSrand(1);
  world.createStation("Vesta Alpha", player);
  const Station& station = world.stations[0];
  EXPECT_EQ(station.getAffiliation(), "Visar Collectorate");
  // The player began without any record, so the one found here was made by this creation, with the
  // second draw as its affinity.
  ASSERT_EQ(player.relationships.size(), 1u);
  EXPECT_EQ(player.relationships[0].getAffinity(), -2);
  EXPECT_EQ(station.getDisposition(), "Cool");
  EXPECT_EQ(station.tLevel, 4);
  EXPECT_EQ(station.sLevel, 16);
  EXPECT_EQ(station.encounterLevel, 13);
}



TEST(PlanetList, CancelsOnZeroOrAnAnswerOffTheList)
{
  struct Case {
    const char* answers;
    bool bInvalid;
  };
  // With two planets listed, 3 is the first number past the end. Zero is a proper cancel and so
  // the one answer that brings no message 5.
  const Case cases[] = {{"0\n", false}, {"-1\n", true}, {"3\n", true}, {"x\n", true}};
  WorldFixture fixture;
  World world = worldOf({"Vesta", "Ceres"});
  Player player;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    ConsoleCapture console(c.answers);
    Menu menu;
    EXPECT_EQ(pickPlanetToVisit(menu, world.planets, player), -1);
    // A find result of 0 means that the output starts with the menu, with nothing printed ahead of
    // it.
    EXPECT_EQ(console.output().find("Please choose one of the following planets to travel to:\n0) Cancel\n1) Vesta\n2) Ceres\n>"), 0u);
    EXPECT_EQ(console.output().find("MSG5") != std::string::npos, c.bInvalid);
    EXPECT_EQ(console.output().find("Displaying known information:"), std::string::npos);
  }
}



TEST(PlanetList, ShowsWhatIsKnownAndAsksBeforeTheTrip)
{
  WorldFixture fixture;
  World world = worldOf({"Vesta", "Ceres"});
  world.planets[1].EKS = 2.5f;
  // The two figures check unit and rounding: six significant digits turn 12345678 into 12.3457 M
  // and 123456789012 into 123.457 B.
  world.planets[1].modifyCurrentPop(12345678, "set");
  world.planets[1].modifyMaxPop(123456789012, "set");
  world.planets[1].addInstallation(true, 105, false, 0);
  // This player has no record of the Adent Council, which is why the planet's affiliation is shown
  // as Unknown below.
  Player player;
  // Only the first letter counts, in either case: "yes" agrees like "y", while "x" refuses just as
  // "n" does.
  for(const char* answer : {"y", "Y", "yes", "n", "x"}) {
    SCOPED_TRACE(answer);
    // The first line picks entry 2, Ceres, and the second answers the question about the trip.
    ConsoleCapture console(std::string("2\n") + answer + "\n");
    Menu menu;
    int pick = pickPlanetToVisit(menu, world.planets, player);
    // Entry 2 of the menu is index 1 of the list; a refusal gives the same -1 as a cancel.
    EXPECT_EQ(pick, answer[0] == 'y' || answer[0] == 'Y' ? 1 : -1);
    // The text is searched as one unbroken block, so the order of the lines and the blank lines
    // between them are checked too.
    EXPECT_NE(console.output().find(
      "Displaying known information:\n"
      "Planet Name:\t\tCeres\n"
      "Planet EKS Rating:\t\t2.50\n"
      "Planet Population:\t\t12.3457 M/123.457 B\n"
      "Affiliation:\t\tUnknown\n"
      "Planet Defenses:\n"
      "Defensive Structure 0:\t\t\nDefense Name:\t\tDefense 102\nDefense Integrity:\t1020.00\n\n"
      "Defensive Structure 1:\t\t\nDefense Name:\t\tDefense 105\nDefense Integrity:\t1050.00\n\n"
      "Planet Shields:\n"
      "Planetary Shield 0:\t\t\nModule Name:\t\tShield 2\nShield Strength:\t200.00\n\n"
      "Are you sure you wish to travel to this planet?\n(Y/y)es|(N/n)o\n>"), std::string::npos)
      << console.output();
  }
}



TEST(PlanetList, ShowsTheStandingWithAKnownFaction)
{
  WorldFixture fixture;
  World world = worldOf({"Vesta"});
  // Without installations each section has to print its own "No ... detected." line instead of
  // staying empty.
  world.planets[0].defenses.clear();
  world.planets[0].shields.clear();
  Player player;
  // An affinity of 30 is called Warm. Knowing the faction reveals its name and also adds the
  // relation line.
  player.addRelationship(relationship("Adent Council", 30));
  ConsoleCapture console("1\nn\n");
  Menu menu;
  pickPlanetToVisit(menu, world.planets, player);
  EXPECT_NE(console.output().find("Affiliation:\t\tAdent Council\nRelation Status:\t\tWarm\n"
    "Planet Defenses:\nNo defenses detected.\n\nPlanet Shields:\nNo shields detected.\n\n"), std::string::npos)
    << console.output();
}



TEST(TravelLists, SayThatNothingIsInRangeWhenThereAreNoSlots)
{
  // No fixture is set up, as an empty list is answered with fixed text and needs no row from the
  // database.
  World world;
  Player player;
  ConsoleCapture console("1\n");
  Menu menu;
  EXPECT_EQ(pickPlanetToVisit(menu, {}, player), -1);
  EXPECT_EQ(pickStationToVisit(menu, {}, player, world), -1);
  // Compares the whole output, so neither a menu nor a prompt may appear for an empty list.
  EXPECT_EQ(console.output(), "No planets are within range.\nPress Enter to continue . . .\n"
    "No stations are within range.\nPress Enter to continue . . .\n");
  EXPECT_EQ(console.remainingInput(), "1\n") << "no answer is read";
  EXPECT_TRUE(world.stations.empty());
}



TEST(StationList, CreatesAPickedStationEvenWhenTheTripIsRefused)
{
  WorldFixture fixture;
  World world = worldOf({"Vesta"});
  world.stations.push_back(stationNamed("Vesta Alpha", 1, "Prokl Unity"));
  // The first slot is a station the world already has, the second only a name, as fillStationSlots
  // leaves a new one.
  std::vector<Station> slots{world.stations[0], Station()};
  slots[1].name = "Vesta Delta";
  Player player;
  // Picks the second slot and then refuses the trip.
  ConsoleCapture console("2\nn\n");
  Menu menu;
  // Seed 1 gives the draws worked out in DrawsFactionAffinityAndLevelsInOrder, hence Visar
  // Collectorate, levels 4 and 16 and the standing Cool.
  kdSrand(1);
  EXPECT_EQ(pickStationToVisit(menu, slots, player, world), -1);
  // The station is created before its details are shown, as its levels and faction are not known
  // until then, and it stays after the refusal.
  ASSERT_EQ(world.stations.size(), 2u);
  EXPECT_EQ(world.stations[1].getName(), "Vesta Delta");
  EXPECT_EQ(world.stations[1].getId(), 2);
  ASSERT_EQ(player.relationships.size(), 1u);
  EXPECT_EQ(player.relationships[0].getRecordName(), "Visar Collectorate");
  EXPECT_NE(console.output().find(
    "Displaying known information:\n"
    "Station Name:\t\tVesta Delta\n"
    "Station Level:\t\t16\n"
    "Technology Level:\t4\n"
    "Affiliation:\t\tVisar Collectorate\n"
    "Relation Status:\tCool\n"
    "Cost Multiplier:\t1.00\n\n"
    "Are you sure you wish to travel to this station?\n(Y/y)es|(N/n)o\n>"), std::string::npos)
    << console.output();
}



TEST(StationList, ReturnsTheExistingStationOfThePickedName)
{
  WorldFixture fixture;
  World world;
  world.stations.push_back(stationNamed("Vesta Alpha", 1, "Prokl Unity"));
  world.stations.push_back(stationNamed("Ceres Beta", 2, "Earth Alliance"));
  // The slot holds nothing but the name, so the levels printed below can only come from the
  // world's station.
  Station slot;
  slot.name = "Ceres Beta";
  Player player;
  player.addRelationship(relationship("Earth Alliance", 80));
  ConsoleCapture console("1\ny\n");
  Menu menu;
  // The answer 1 means slot index 0, but the result is 1, the station's index in world.stations.
  EXPECT_EQ(pickStationToVisit(menu, {slot}, player, world), 1);
  EXPECT_EQ(world.stations.size(), 2u) << "no second station of the name";
  EXPECT_EQ(player.relationships.size(), 1u);
  // Allies comes from the player's affinity of 80; the station's own stored disposition is Warm.
  EXPECT_NE(console.output().find("Station Level:\t\t9\nTechnology Level:\t4\n"
    "Affiliation:\t\tEarth Alliance\nRelation Status:\tAllies\n"), std::string::npos) << console.output();
}



// A station whose faction the player has no standing with (a loaded game
// that lost it) used to be shown by reading past the end of his list.
TEST(StationList, ShowsUnknownWithoutAStandingWithTheFaction)
{
  WorldFixture fixture;
  World world;
  world.stations.push_back(stationNamed("Vesta Alpha", 1, "Groz Hermiteag"));
  Player player;
  ConsoleCapture console("1\nn\n");
  Menu menu;
  EXPECT_EQ(pickStationToVisit(menu, world.stations, player, world), -1);
  // The relation line is left out altogether: the cost multiplier follows directly on Unknown.
  EXPECT_NE(console.output().find("Technology Level:\t4\nAffiliation:\t\tUnknown\nCost Multiplier:\t1.00\n"),
    std::string::npos) << console.output();
  // Looking at an existing station must not introduce its faction; only creating one does.
  EXPECT_TRUE(player.relationships.empty());
}



TEST(StationList, CancelsOnZeroOrAnAnswerOffTheList)
{
  WorldFixture fixture;
  World world;
  world.stations.push_back(stationNamed("Vesta Alpha", 1, "Groz Hermiteag"));
  Player player;
  // The list has one entry, so 2 is just past its end and -3 lies below it.
  for(const char* answers : {"0\n", "2\n", "-3\n"}) {
    SCOPED_TRACE(answers);
    ConsoleCapture console(answers);
    Menu menu;
    EXPECT_EQ(pickStationToVisit(menu, world.stations, player, world), -1);
    EXPECT_EQ(console.output().find("Please choose one of the following stations to travel to:\n0) Cancel\n1) Vesta Alpha\n>"), 0u);
    // An answer that picks no slot must not create a station either.
    EXPECT_EQ(world.stations.size(), 1u);
  }
}



// The planet list ends the line of its pick twice, the station list not at
// all; an answer off the list (a token that is no number included) prints
// message 5 after those line ends.
TEST(TravelLists, EndThePickLineAsEachListDoes)
{
  // The expected text begins at the last menu entry, so the match takes in the prompt and exactly
  // the line ends that follow it.
  struct Case {
    bool bStations;
    const char* answers;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
    {false, "1\nn\n", "1) Vesta\n>\n\nDisplaying known information:\n", "planet pick: two line ends"},
    {false, "2\n", "1) Vesta\n>\n\nMSG5\n", "planet number off the list"},
    {false, "x\n", "1) Vesta\n>\n\nMSG5\n", "planet answer that is no number"},
    {true, "1\nn\n", "1) Vesta Alpha\n>Displaying known information:\n", "station pick: the line stays open"},
    {true, "2\n", "1) Vesta Alpha\n>MSG5\n", "station number off the list"},
    {true, "x\n", "1) Vesta Alpha\n>MSG5\n", "station answer that is no number"},
  };
  WorldFixture fixture;
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    World world = worldOf({"Vesta"});
    world.stations.push_back(stationNamed("Vesta Alpha", 1, "Groz Hermiteag"));
    Player player;
    ConsoleCapture console(c.answers);
    Menu menu;
    if(c.bStations)
      EXPECT_EQ(pickStationToVisit(menu, world.stations, player, world), -1);
    else
      EXPECT_EQ(pickPlanetToVisit(menu, world.planets, player), -1);
    EXPECT_NE(console.output().find(c.expected), std::string::npos) << console.output();
    // The first and the last find agree when the message occurs once, and also when it is absent,
    // as both then give npos.
    EXPECT_EQ(console.output().find("MSG5"), console.output().rfind("MSG5")) << "message 5 at most once";
  }
}



// Leaving a station wrote it back by its id, which a loaded game need not
// keep in step with the station's place in the list.
TEST(StationDeparture, WritesTheStationBackWhereItWasRead)
{
  WorldFixture fixture;
  World world;
  // The ids are crossed on purpose: index 0 has id 2 and index 1 has id 1. Writing back by id
  // would overwrite Ceres Beta.
  world.stations.push_back(stationNamed("Vesta Alpha", 2, "Groz Hermiteag"));
  world.stations.push_back(stationNamed("Ceres Beta", 1, "Prokl Unity"));
  // The visit works on a copy, so the item added to it reaches the world only through
  // departStation.
  Station visited = world.stations[0];
  visited.addStoredItem(31, 4, "Ore", 2);
  ConsoleCapture console;
  world.departStation(0, visited);
  EXPECT_EQ(console.output(), "MSG14Vesta Alpha.  MSG15\n");
  EXPECT_EQ(world.stations[0].storage.size(), 1u);
  EXPECT_EQ(world.stations[1].getName(), "Ceres Beta");
  EXPECT_TRUE(world.stations[1].storage.empty());
  // The list has indexes 0 and 1, so 5 must neither extend it nor change an entry.
  world.departStation(5, visited);
  EXPECT_EQ(world.stations.size(), 2u) << "an index off the list writes nothing";
}

}
