/*
 * Pins the exact wording of the combat messages. Each table row pairs a call of a show function
 * with the sentence it must print, and the loop runs the calls one by one under a console capture.
 * The sources and targets only point at the pilots, defense, shield and planet named at the top of
 * the test, so the names in a sentence show which object the function reads.
 */
#include "combat/CombatMessages.h"

#include "pilots/Pilot.h"
#include "world/Planet.h"
#include "world/PlanetaryDefense.h"
#include "world/PlanetaryShield.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Amounts print with two decimals, so 12.5f becomes "12.50" and 3 becomes "3.00", while turn
// counts print as whole numbers. The spacing is compared as well: "4turn(s)", "20.00to" and the
// blank after "ship!" are part of the expected text, and a change of wording in a show function
// needs the same change here.
TEST(CombatMessages, EverySentenceIsPrintedExactlyWithAnEmptyLineAfterIt)
{
  Pilot ace;
  ace.name = "Ace";
  Pilot bex;
  bex.name = "Bex";
  PlanetaryDefense gun;
  gun.name = "Flak Tower";
  PlanetaryShield dome;
  dome.name = "Aegis";
  Planet vesta(1, "Vesta", "Hostile", "Union", "Human");

  // A source names either a pilot or a defense and leaves the other unset. In the calls below that
  // take a bool, it is true when the defense fires and false when the pilot does.
  const FireSource pilot{.pilot = &ace};
  const FireSource defense{.defense = &gun};
  const FireTarget ship{.pilot = &bex};
  // A shield or defense that is hit comes with its planet, since the sentence names both, as in
  // "Vesta's Aegis"; the planet alone stands for its population.
  const FireTarget shield{.shield = &dome, .planet = &vesta};
  const FireTarget battery{.defense = &gun, .planet = &vesta};
  const FireTarget people{.planet = &vesta};

  struct Case {
    const char* name;
    // Held back as a function so that nothing prints while the table is built. The lambdas refer
    // to the locals above, which must outlive the table.
    std::function<void()> show;
    const char* printed;
  } cases[] = {
    {"showShieldDamage", [&] { showShieldDamage(pilot, ship, false, 12.5f); },
      "Ace has done 12.50 damage to Bex's shields."},
    {"showShieldDamage by a defense", [&] { showShieldDamage(defense, ship, true, 3); },
      "Flak Tower has done 3.00 damage to Bex's shields."},
    {"showShieldDamageSpill", [&] { showShieldDamageSpill(pilot, ship, false, 45, 35); },
      "Ace has done 45.00 damage to Bex's shields.  35.00 damage has spilled over onto Bex's armor."},
    {"showArmorDamage", [&] { showArmorDamage(defense, ship, true, 7); },
      "Flak Tower has done 7.00 damage to Bex's armor."},
    {"showArmorDamageSpill", [&] { showArmorDamageSpill(pilot, ship, false, 35, 15); },
      "Ace has done 35.00 damage to Bex's armor.  15.00 damage has spilled over onto Bex's hull."},
    {"showHullDamage", [&] { showHullDamage(pilot, ship, false, 15); },
      "Ace has done 15.00 damage to Bex's hull."},
    {"showShipDestroyed", [&] { showShipDestroyed(pilot, ship, false); },
      "Ace has destroyed Bex's ship! "},
    {"showShipDestroyed by a defense", [&] { showShipDestroyed(defense, ship, true); },
      "Flak Tower has destroyed Bex's ship! "},
    {"showPlanetShieldDamage", [&] { showPlanetShieldDamage(pilot, shield, vesta, 30); },
      "Ace has done 30.00 damage to Vesta's Aegis planetary shield system."},
    {"showPlanetDefenseDamage", [&] { showPlanetDefenseDamage(pilot, battery, vesta, 1.25f); },
      "Ace has done 1.25 damage to Vesta's Flak Tower planetary defense system."},
    {"showPlanetDefenseDestroyed", [&] { showPlanetDefenseDestroyed(pilot, battery, vesta); },
      "Ace has destroyed Vesta's Flak Tower planetary defense system!"},
    {"showPopulationKilled", [&] { showPopulationKilled(pilot, people, 999.9f); },
      "Ace has killed 999.90 of Vesta's population."},
    {"showPopulationWiped", [&] { showPopulationWiped(pilot, people); },
      "Ace has wiped Vesta of inhabitants."},
    {"showPlanetShieldCollapsed", [&] { showPlanetShieldCollapsed(vesta, shield, 2); },
      "Vesta's Aegis planetary shield system has collapsed and will not regenerate for 2 turn(s)."},
    {"showDamageOverTimeInflicted", [&] { showDamageOverTimeInflicted(pilot, ship, 4, "napalm2"); },
      "Ace  has inflicted Bex with napalm2 damage for the next 4turn(s)."},
    {"showShieldDamageOverTime", [&] { showShieldDamageOverTime(ship, "Nanite", 95); },
      "Bex has suffered 95.00 damage to their shields caused by Nanite."},
    {"showShieldDamageOverTimeSpill", [&] { showShieldDamageOverTimeSpill(ship, "piercing1", 40, 20); },
      "Bex has suffered 40.00 damage to their shields caused by piercing1.  20.00 damage has spilled over onto their armor."},
    {"showArmorDamageOverTime", [&] { showArmorDamageOverTime(ship, "Napalm", 14); },
      "Bex has suffered 14.00 damage to their armor caused by Napalm."},
    {"showArmorDamageOverTimeSpill", [&] { showArmorDamageOverTimeSpill(ship, "Napalm", 15, 5); },
      "Bex has suffered 15.00 damage to their armor caused by Napalm.  5.00 damage has spilled over onto their hull."},
    {"showHullDamageOverTime", [&] { showHullDamageOverTime(ship, "piercing3", 29); },
      "Bex has suffered 29.00 damage to their hull caused by piercing3."},
    {"showDamageBonusAlert", [&] { showDamageBonusAlert(pilot, "piercing1", 20, 25); },
      "ALERT: Damage from Ace has increased from 20.00to 25.00 due to damage bonuses associated with piercing1 type damage."},
    {"showEmpDisabled", [&] { showEmpDisabled(ship, 7); },
      "An EM pulse has disabled Bex's ship for 7 turn(s)."},
    {"showShieldReactivated", [&] { showShieldReactivated(vesta, "Aegis"); },
      "Vesta's planetary shield system, Aegis, has reactivated."},
    {"showAttackMissed", [&] { showAttackMissed(gun); },
      "Flak Tower's attack missed!"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row and before the call, so the output holds this row's sentence alone.
    ConsoleCapture console;
    c.show();
    // The first line break ends the sentence, the second makes the empty line.
    EXPECT_EQ(console.output(), std::string(c.printed) + "\n\n");
  }
}

}
