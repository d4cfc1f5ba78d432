#pragma once

// The turns of every combatant the player does not steer: gOpponent and its
// escorts, the player's wingmen (against ships and against a planet) and a
// planet's defenses. Each turn is a die whose bands name the action; the
// dice are kept in gBattleState (aiActionRoll first, the weapon-mode die in
// aiModeRoll, further dice in aiRoll3..aiRoll5).

#include <string>

class PlanetaryDefense;
class Planet;
struct Opponent;
struct Pilot;
struct Player;
struct Ship;

// What the battle tells the player of a turn that fired no shot: his own
// retreat roll, and the line after the name of a pilot he does not steer.
inline constexpr char RETREAT_SUCCEEDED[] = "You break away from the battle.";
inline constexpr char RETREAT_FAILED[] = "The retreat has failed: the enemy keeps you in the fight.";
inline constexpr char MANEUVERS[] = " maneuvers for position.";
inline constexpr char HOLDS_FIRE[] = " holds fire.";
inline constexpr char RETREATED[] = " has retreated from the battle.";
inline constexpr char SITS_OUT[] = "'s ship is disabled and sits this turn out.";
inline constexpr char SURRENDERED[] = " has surrendered and awaits your boarding party.";

// d(sides): 1..sides, the die of every decision.
int rollDie(int sides);

// What a computer-controlled pilot does on its turn.
enum class AiAction { Attack, Hail, Maneuver, Retreat, Nothing };

// The actions of the three pilot decisions, by their die (1..sides, each
// action a band of ten): the opponent side's d40, the wingmen's d40 against
// ships and their d30 against a planet.
enum class Decider { Opponent, Wingman, WingmanAtPlanet };
int decisionDieSides(Decider decider);
AiAction decisionFor(Decider decider, int roll);

// The fire mode a weapon-mode roll of 1..100 gives: "single" (1-45),
// "wsystem" (46-70), "spread" (71-88) or "allout" (89-100).
std::string weaponModeFor(int roll);
// The weapon-mode die: sets gFireControl's mode and builds the pilot's
// spread of that mode, from his bombs when bombs is set.
void rollWeaponMode(Pilot& pilot, bool bombs);

// A retreat roll of 1..100 succeeds on 16-36 and 76-100.
bool retreatSucceeds(int roll);
// A computer-controlled pilot's retreat roll (d100 kept in retreatRoll).
bool rollRetreat();
// The player's own retreat roll, told to him: on success the battle is over
// and the battle gives him no rewards (bRetreated, bBattleOver).
bool playerRetreats();
// A pilot's hull as a percentage of its maximum; 0 for a maximum of 0 or less.
double hullPercent(const Ship& ship);
// A pilot close to destruction against a player who is not may slip away:
// below 15 % of its hull against a player at 30 % or more, three dice (d30
// above 26, d25 above 19, d40 above 32) allow a retreat roll; a success takes
// only this pilot out of the battle ("Retreated"). Either way the player is
// told: the pilot has retreated, or it holds fire.
void retreatTest(Pilot& pilot);

// One EMP downtime turn: the last turn clears the EMP.
void countDowntime(Ship& ship);
// The turn of a disabled pilot: told to the player, then one downtime turn.
void sitOutDowntime(Pilot& pilot);

// The decisions.
void opponentTurn(Opponent& pilot);
void wingmenTurn(Player& member);
void wingmenPlanetTurn(Player& member, Planet& planet, bool bShield, bool bDefense, bool bPopulation);
void defenseTurn(PlanetaryDefense& defense);
