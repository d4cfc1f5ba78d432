/*
 * Checks the text printed by the status screens and the index returned by the walks that pick a
 * target. The tests fill the global captain, opponent and battle state, or a local pilot or
 * planet, script the answers through a console capture, and compare all or part of the output. The
 * builders pilotOf and defenseOf make the subjects, while blockOf and walkQuestion spell out
 * expected text, so a figure changed in pilotOf must change in blockOf too. The fixture resets the
 * globals around each test, because wingmen, escorts and the current target would otherwise carry
 * over.
 */
#include "combat/BattleMenus.h"
#include "combat/BattleState.h"
#include "combat/StatusScreens.h"

#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "world/Planet.h"
#include "world/PlanetInformation.h"
#include "platform/Console.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string PAUSE = "Press Enter to continue . . .\n";

class StatusScreens : public ::testing::Test {
protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override { resetGlobals(); }

  static void resetGlobals()
  {
    // Assigning a fresh object also drops the wingmen and escort lists that a test filled.
    gPlayer = Player{};
    gOpponent = Opponent{};
    gBattleState = BattleState{};
  }
};

// A pilot flying ship `ship` at 150/200 shields, 100/100 armor, 50/400 hull.
template <class P>
P pilotOf(const std::string& name, const std::string& ship)
{
  P pilot;
  pilot.name = name;
  pilot.rank = "Captain";
  // Two members differ only in case: name is the pilot's, Name is the ship's.
  pilot.Name = ship;
  pilot.SPoints = 150;
  pilot.MSPoints = 200;
  pilot.APoints = pilot.MAPoints = 100;
  pilot.HPoints = 50;
  pilot.MHPoints = 400;
  pilot.battleStatus = "In Battle";
  return pilot;
}

// The figures are fixed, so this fits only a pilot left as pilotOf made it: 150 / 200 gives
// 75.00%, 50 / 400 gives 12.50%.
std::string blockOf(const std::string& name, const std::string& ship)
{
  return name + "'s Status\n" + name + "'s Rank: Captain\n" + name + "'s Ship: " + ship + "\n"
    + ship + "'s Status: Green\n"
    + ship + "'s Shield Strength: 75.00% (150.00 / 200.00)\n"
    + ship + "'s Armor Strength: 100.00% (100.00 / 100.00)\n"
    + ship + "'s Hull Strength: 12.50% (50.00 / 400.00)\n";
}

std::string walkQuestion(const char* thing)
{
  // The typed answer is not part of the captured output, so the newlines follow the prompt
  // directly.
  return std::string("\n\nDo you wish to target this ") + thing + "?\n(Y/y)es/(N/n)o\n> \n\n";
}

PlanetaryDefense defenseOf(const std::string& name, float integrity, float maximum)
{
  PlanetaryDefense defense;
  defense.name = name;
  defense.integrity = integrity;
  defense.maxIntegrity = maximum;
  defense.technologyLevel = 3;
  // Zero and negative integrity both count as destroyed, so the state cannot contradict the
  // figure.
  defense.state = integrity > 0 ? "In Battle" : "Destroyed";
  return defense;
}



TEST_F(StatusScreens, TheCaptainsBlockShowsEachLayerAndEndsWithAPause)
{
  // The cast assigns only the Pilot part of the captain; his other members stay as the reset left
  // them.
  static_cast<Pilot&>(gPlayer) = pilotOf<Pilot>("Vex", "Arcon");
  ConsoleCapture console;
  showPlayerShipStatus(battle::gMenu);
  EXPECT_EQ(console.output(), blockOf("Vex", "Arcon") + PAUSE);
}



TEST_F(StatusScreens, ADisabledShipShowsItsDowntimeBeforeItsShields)
{
  Pilot pilot = pilotOf<Pilot>("Kor", "Osprey");
  pilot.bEmp = true;
  pilot.empTurns = 3;
  ConsoleCapture console;
  showTargetStatus(battle::gMenu, pilot);
  // The fragment runs across three lines, which pins their order: state, downtime, shields.
  EXPECT_NE(console.output().find("Osprey's Status: Disabled\nOsprey's Downtime: 3\n"
    "Osprey's Shield Strength: "), std::string::npos);
  EXPECT_EQ(console.output().find("Green"), std::string::npos);
}



TEST_F(StatusScreens, AShipWithNoShieldMaximumShowsZeroPercent)
{
  Pilot pilot = pilotOf<Pilot>("Kor", "Osprey");
  // Dividing 0 by 0 would give NaN, so the screen has to treat a zero maximum as 0%.
  pilot.SPoints = pilot.MSPoints = 0;
  ConsoleCapture console;
  showTargetStatus(battle::gMenu, pilot);
  EXPECT_NE(console.output().find("Osprey's Shield Strength: 0.00% (0.00 / 0.00)\n"), std::string::npos);
}



TEST_F(StatusScreens, TheWingmenStatusShowsTheCaptainThenEachMember)
{
  static_cast<Pilot&>(gPlayer) = pilotOf<Pilot>("Vex", "Arcon");
  gPlayer.wingmen = {pilotOf<Player>("Ola", "Osprey")};
  struct Case {
    int count;
    std::string expected;
  };
  // The count is passed apart from the list, and the smaller of the two decides: 0 hides Ola, and
  // 3 still shows her once.
  const Case cases[] = {
    {1, blockOf("Vex", "Arcon") + blockOf("Ola", "Osprey") + PAUSE},
    {0, blockOf("Vex", "Arcon") + PAUSE},
    {3, blockOf("Vex", "Arcon") + blockOf("Ola", "Osprey") + PAUSE},  // never past the list
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ConsoleCapture console;
    showPlayerAndWingmenStatus(battle::gMenu, c.count);
    EXPECT_EQ(console.output(), c.expected);
  }
}



TEST_F(StatusScreens, TheVesselWalkPassesOverADestroyedOpponent)
{
  gOpponent = pilotOf<Opponent>("Kor", "Osprey");
  gOpponent.HPoints = 0;
  gOpponent.battleStatus = "Destroyed";
  gOpponent.escorts = {pilotOf<Opponent>("Ula", "Arcon"), pilotOf<Opponent>("Mir", "Arcon")};
  ConsoleCapture console("y");
  // The index counts the opponent as 0 and the first escort as 1, while the heading counts from 1
  // and includes vessels that are out: index 1 reads "Target 2 of 3".
  EXPECT_EQ(pickTargetVessel(battle::gMenu, 3), 1);
  EXPECT_EQ(console.output(), "Target 2 of 3\n" + blockOf("Ula", "Arcon") + walkQuestion("vessle"));
}



TEST_F(StatusScreens, TheVesselWalkOffersOnlyVesselsStillFightingAndWraps)
{
  // A destroyed last vessel once sent the walk past the end of the escorts.
  // Surrendered, retreated or wrecked vessels are not offered either.
  gOpponent = pilotOf<Opponent>("Kor", "Osprey");
  gOpponent.escorts = {pilotOf<Opponent>("Ula", "Arcon"), pilotOf<Opponent>("Sur", "Arcon"),
    pilotOf<Opponent>("Hul", "Arcon"), pilotOf<Opponent>("Mir", "Arcon")};
  gOpponent.escorts[1].battleStatus = "Surrendered";
  // The status is still "In Battle", so only the hull check can keep this escort from being
  // offered.
  gOpponent.escorts[2].HPoints = 0;  // not counted out yet
  gOpponent.escorts[3].battleStatus = "Destroyed";
  // Kor is declined, then Ula; the walk passes over indexes 2 to 4 and wraps to Kor, who is
  // declined again, and Ula is accepted as index 1.
  ConsoleCapture console("n n n y");
  EXPECT_EQ(pickTargetVessel(battle::gMenu, 5), 1);
  const std::string kor = "Target 1 of 5\n" + blockOf("Kor", "Osprey") + walkQuestion("vessle");
  const std::string ula = "Target 2 of 5\n" + blockOf("Ula", "Arcon") + walkQuestion("vessle");
  EXPECT_EQ(console.output(), kor + ula + kor + ula);
}



TEST_F(StatusScreens, DecliningTheLastVesselTargetsIt)
{
  gOpponent = pilotOf<Opponent>("Kor", "Osprey");
  gOpponent.escorts = {pilotOf<Opponent>("Ula", "Arcon")};
  // Both vessels are fighting, so the second "n" declines the final index and the walk returns it
  // instead of wrapping. It wraps only when the vessels after the declined one are all out of the
  // fight.
  ConsoleCapture console("n n");
  EXPECT_EQ(pickTargetVessel(battle::gMenu, 2), 1);
}



TEST_F(StatusScreens, TheVesselWalkWithNoVesselFightingKeepsTheCurrentTarget)
{
  gOpponent = pilotOf<Opponent>("Kor", "Osprey");
  gOpponent.battleStatus = "Retreated";
  gOpponent.escorts = {pilotOf<Opponent>("Ula", "Arcon")};
  gOpponent.escorts[0].HPoints = -3;
  // A target other than 0 shows that the current target is returned, not a default, even though
  // that escort is itself out.
  gBattleState.playerTarget = 1;
  ConsoleCapture console;
  EXPECT_EQ(pickTargetVessel(battle::gMenu, 2), 1);
  EXPECT_EQ(console.output(), "");
}



TEST_F(StatusScreens, TheWalksEndAtTheEndOfInput)
{
  gOpponent = pilotOf<Opponent>("Kor", "Osprey");
  gOpponent.escorts = {pilotOf<Opponent>("Ula", "Arcon"), pilotOf<Opponent>("Mir", "Arcon")};
  gOpponent.escorts[1].battleStatus = "Destroyed";
  Planet planet;
  planet.defenses = {defenseOf("Bastion", 10, 20)};
  // Mir, the final vessel, is destroyed, so three refusals go Kor, Ula, Kor and the fourth
  // question finds no input. The defense walk then meets the closed input at its first question.
  // Taking the end of input for a refusal would keep either walk going forever.
  ConsoleCapture console("n n n");
  EXPECT_THROW(pickTargetVessel(battle::gMenu, 3), console::InputClosed);
  EXPECT_THROW(pickTargetDefense(battle::gMenu, planet), console::InputClosed);
}



TEST_F(StatusScreens, TheDefenseWalkShowsOnlyStandingDefensesRoundAndRound)
{
  // A defense destroyed by a "set" 0 has a maximum of 0 too; it showed NaN.
  Planet planet;
  planet.defenses = {defenseOf("Bastion", 0, 0), defenseOf("Spire", 150, 200)};
  // Spire holds the final index, yet declining it offers it again; unlike the vessel walk, this
  // one does not settle on a declined last entry.
  ConsoleCapture console("n y");
  EXPECT_EQ(pickTargetDefense(battle::gMenu, planet), 1);
  const std::string spire = "Target 2 of 2\nSpire's Status\n\n"
    "Spire's Structural Integrity: 75.00% (150.00 / 200.00)\n" + walkQuestion("defense");
  EXPECT_EQ(console.output(), spire + spire);
}



TEST_F(StatusScreens, TheDefenseWalkReturnsAtOnceWhenNoDefenseStands)
{
  Planet none;
  Planet fallen;
  fallen.defenses = {defenseOf("Bastion", 0, 0), defenseOf("Spire", -5, 200)};
  ConsoleCapture console;
  // An empty list and a list of fallen defenses both give 0 without a question. Index 0 is also a
  // valid pick, so the result alone does not tell whether a defense stands.
  EXPECT_EQ(pickTargetDefense(battle::gMenu, none), 0);
  EXPECT_EQ(pickTargetDefense(battle::gMenu, fallen), 0);
  EXPECT_EQ(console.output(), "");
}



TEST_F(StatusScreens, TheShieldInformationShowsItsStateAndDowntime)
{
  Planet planet;
  planet.shields.resize(1);
  // The reference stays valid only while the shields vector is not resized; the later changes to
  // the shield go through it.
  PlanetaryShield& shield = planet.shields[0];
  shield.name = "Aegis";
  shield.strength = 150;
  shield.maxStrength = 200;
  shield.technologyLevel = 4;
  shield.regenerationRate = 12.5f;
  const std::string common = "Aegis's Status\n\nAegis's Strength Points: 75.00% (150.00 / 200.00)\n"
    "Aegis's Technology Level: 4\nAegis's Shield Regeneration Rate: 12.50\n";
  {
    ConsoleCapture console;
    // All three flags are set, and the shield flag takes precedence over the defense and planet
    // flags.
    showPlanetaryInformation(battle::gMenu, planet, true, 0, true, 0, true);
    EXPECT_EQ(console.output(), common + "Aegis's State: Active\n" + PAUSE);
  }
  shield.bDisabled = true;
  shield.disabledTurns = 2;
  ConsoleCapture console;
  showPlanetaryInformation(battle::gMenu, planet, true, 0, false, 0, false);
  EXPECT_EQ(console.output(), common + "Aegis's State: Disabled\nAegis is disabled for 2 turns.\n" + PAUSE);
}



TEST_F(StatusScreens, TheDefenseInformationOfADestroyedDefenseShowsZeroPercent)
{
  Planet planet;
  // The information screen still shows a destroyed defense, which the target walk would pass over.
  planet.defenses = {defenseOf("Bastion", 0, 0)};
  ConsoleCapture console;
  showPlanetaryInformation(battle::gMenu, planet, false, 0, true, 0, true);
  EXPECT_EQ(console.output(), "Bastion's Status\n\nBastion's Structural Integrity: 0.00% (0.00 / 0.00)\n"
    "Bastion's Technology Level: 3\nBastion's State: Destroyed\n" + PAUSE);
}



TEST_F(StatusScreens, ThePlanetInformationCountsEveryDefenseAndShowsThePopulation)
{
  Planet planet;
  planet.Name = "Tessa";
  planet.EKS = 2.5f;
  planet.Planet_Size = 7.25f;
  // B is destroyed but still counted, hence three structures in the expected text.
  planet.defenses = {defenseOf("A", 10, 10), defenseOf("B", 0, 0), defenseOf("C", 10, 10)};
  planet.shields.resize(2);
  planet.Current_Pop = 3000000;
  planet.Max_Pop = 4000000;
  {
    ConsoleCapture console;
    showPlanetaryInformation(battle::gMenu, planet, false, 0, false, 0, true);
    EXPECT_EQ(console.output(), "Tessa's Status\n\nTessa's EKS Rating: 2.50\nTessa's Size: 7.25\n"
      "Tessa has 3 defensive structures\nTessa has 2 planetary shields\n"
      "Tessa's Population: 75.00% (3000000.00 / 4000000.00)\n" + PAUSE);
  }
  planet.Current_Pop = planet.Max_Pop = 0;
  ConsoleCapture console;
  showPlanetaryInformation(battle::gMenu, planet, false, 0, false, 0, true);
  EXPECT_NE(console.output().find("Tessa's Population: 0.00% (0.00 / 0.00)\n"), std::string::npos);
}



TEST_F(StatusScreens, ThePlanetaryInformationShowsNothingWithoutAFlagOrAnEntry)
{
  Planet planet;
  planet.defenses = {defenseOf("A", 10, 10)};
  ConsoleCapture console;
  showPlanetaryInformation(battle::gMenu, planet, false, 0, false, 0, false);
  // The planet does have a defense at index 0, so the empty output shows that a shield flag with
  // an invalid index does not fall through to the next screen.
  showPlanetaryInformation(battle::gMenu, planet, true, -1, true, 0, true);  // no shield target
  // Index 1 is one past the single defense, and the planet flag does not step in for it.
  showPlanetaryInformation(battle::gMenu, planet, false, 0, true, 1, true);
  EXPECT_EQ(console.output(), "");
}

}
