#pragma once

// The planetary battle: the captain and his wingmen attack a planet from
// orbit. Each of the captain's turns takes the planet's next layer: while a
// shield is up he fires at a shield, when every shield is down but defenses
// stand he fires at a defense, and when both are gone he bombs the
// population. The defenses fire back, the shields regenerate and come back
// after a collapse. The battle works on the planet it is given (the world's
// own), so destroyed defenses, collapsed shields and the lost population
// stay after it.

#include <cstdint>
#include <string>

class Planet;
class World;
struct BattleState;
struct Player;
struct TurnEntry;

// Plays one battle against the planet and returns "Won" (the population is
// gone, or the captain retreated), "Destroyed" (the captain died and the game
// is over) or "Used Clone" (he died and a clone revived him). A planet whose
// population falls to 0 is destroyed: it counts for the captain's
// Planets_Destroyed and leaves the travel lists. world is handed to the
// captain's death handling.
std::string runPlanetBattle(Planet& planet, World& world);

// --- The steps of a battle's turn, on gBattleState ---

// The three phases of the captain's turn.
enum class PlanetPhase { Shields, Defenses, Population };

// The shield scan: keeps gBattleState.playerShieldTarget on a shield that is
// up (the first one up in list order when the target is -1 or down; an
// active target stays), and counts the shields up into activeShields, which
// it returns. With every shield down the target stays as it was.
int scanShields(const Planet& planet);

// The phase for the shields up and the defenses standing (escortCount).
PlanetPhase phaseFor(int activeShields, int standingDefenses);

// The shield upkeep at the end of the captain's entry: a shield that is up
// regains its regeneration rate while below its maximum (the sum may pass
// the maximum); a collapsed one waits out the round of its collapse, then
// counts its disabled turns down and comes back at 15 % of its maximum plus
// one regeneration step, with the reactivation message.
void upkeepShields(Planet& planet);

// The defense pass after each entry: every defense that has fallen (whoever
// brought it down) is marked "Destroyed", keeps its maximum integrity and
// leaves escortCount; then the defense whose entry it is plays its turn
// while it stands.
void passDefenses(Planet& planet, const TurnEntry& entry);

// A wingman's turn against the planet: a shield while one is up, else a
// defense while one stands (the first turn, and any turn after its target
// fell, is spent picking a standing defense at random), else the population
// while there is one.
void playWingmanPlanetTurn(Player& member, Planet& planet);
