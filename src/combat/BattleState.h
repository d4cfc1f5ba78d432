#pragma once

// The running state of the one battle that can be on at a time, against ships
// or against a planet: the order of play, the targets of both sides, the dice
// of the computer-controlled combatants, the rewards gathered so far and the
// flags that end the battle. One record (gBattleState) lives for the whole
// run; every battle ends with reset(), so the next one starts clean.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Planet;
struct Opponent;
struct Pilot;
struct Player;

// Who acts on a turn entry. The entry names its combatant by side and list
// index, so two combatants of one name never share or steal a turn; the name
// stays for display.
enum class Combatant {
  Player,    // gPlayer
  Wingman,   // gPlayer.wingmen[index]
  Opponent,  // gOpponent
  Escort,    // gOpponent.escorts[index]
  Defense    // the planet's defenses[index]
};

struct TurnEntry {
  std::string name;            // the pilot's or the defense's name
  int initiative = 0;          // MInit for a pilot, 0 for a planetary defense
  Combatant who = Combatant::Player;
  int index = 0;               // within its list (wingmen, escorts, defenses)
};

struct BattleState {
  // The end-of-battle reset: clears bBattleOver, bRetreated, bPlayerAttacked,
  // bOpponentAttacked, escortsOut and escortCount and empties turnOrder.
  void reset();

  std::vector<TurnEntry> turnOrder;   // empty between battles
  // The opponent generator's last rolls.
  std::int32_t rolledShipId = 0;
  std::int32_t rolledRaceId = 0;
  std::int32_t rolledWeaponId = 0;
  std::int32_t rolledRankId = 0;
  std::int32_t turnIndex = 0;         // the entry being played
  std::int32_t memberIndex = 0;       // wingman, escort, defense or shield being examined
  std::int32_t scanIndex = 0;
  std::int32_t scanIndex2 = 0;
  std::int32_t playerTarget = 0;      // 0 = gOpponent, k = escort k-1
  std::int32_t opponentTarget = 0;    // 0 = the player, k = wingman k-1
  // The generator's copy of each bank size and the rolled number of weapons.
  std::int32_t laserBankCount = 0;
  std::int32_t lasersToInstall = 0;
  std::int32_t missileTurretCount = 0;
  std::int32_t missilesToInstall = 0;
  std::int32_t bombHoldCount = 0;
  std::int32_t bombsToInstall = 0;
  // The rewards gathered for the player (Draconic before Diamonds, as stored).
  std::int32_t rewardXarn = 0;
  std::int32_t rewardRubies = 0;
  std::int32_t rewardDraconic = 0;
  std::int32_t rewardDiamonds = 0;
  std::int32_t rewardLithium = 0;
  std::int32_t rewardPlatinum = 0;
  std::int32_t rewardUranium = 0;
  std::int32_t rewardPlutonium = 0;
  std::int32_t rewardNuclearWaste = 0;
  std::int32_t rewardCexp = 0;
  // Ships destroyed in this battle, by class.
  std::int32_t killsFrigate = 0;
  std::int32_t killsDestroyer = 0;
  std::int32_t killsCruiser = 0;
  std::int32_t killsBattleCruiser = 0;
  std::int32_t killsBattleship = 0;
  std::int32_t killsMothership = 0;
  std::int32_t killsTitan = 0;
  std::int32_t menuChoice = 0;        // the number last returned by a battle menu
  bool bBattleOver = false;           // the turn loop stops after the current entry
  bool bRetreated = false;            // the player broke away or paid a ransom: no rewards
  std::int32_t escortCount = 0;       // ship battle: escorts; planetary battle: standing defenses
  std::int32_t wingCount = 0;         // the player's wingmen taking part
  std::int32_t escortRoll = 0;        // the last d1000 of the escort count
  std::int32_t builderWingCount = 0;
  std::int32_t builderEscortCount = 0;
  std::string swapName;
  std::int32_t swapInitiative = 0;
  std::string swapName2;
  std::int32_t swapInitiative2 = 0;
  std::string currentActor;           // the name of the entry being played
  bool bTurnDone = false;             // the player's menu loop for this entry has ended
  std::string pickedWeaponType;       // the kind returned by the single-weapon pick
  std::int32_t escortsOut = 0;        // escorts found out at the last end-of-round check
  std::int32_t retreatRoll = 0;       // the last retreat roll, 1..100
  bool bPlayerAttacked = false;       // the wingmen act only once it is set
  bool bOpponentAttacked = false;     // the escorts act only once it is set
  std::int32_t aiActionRoll = 0;
  std::int32_t aiModeRoll = 0;
  std::int32_t aiRoll3 = 0;
  std::int32_t aiRoll4 = 0;
  std::int32_t aiRoll5 = 0;
  double ownHullPercent = 0;
  double playerHullPercent = 0;
  // Ransom per resource: Xarn, Rubies, Diamonds, Draconic, Lithium, Platinum,
  // Uranium, Plutonium, Nuclear Waste.
  std::array<std::int32_t, 9> ransom{};
  std::int32_t activeShields = 0;     // active planetary shields at the last scan
  // Indexes into the planet's shield and defense lists; -1 = none.
  std::int32_t playerShieldTarget = -1;
  std::int32_t wingmenShieldTarget = -1;
  std::int32_t playerDefenseTarget = -1;
  std::int32_t wingmenDefenseTarget = -1;
  std::string result;                 // "Won", "Destroyed", "Used Clone" ("Battle Over" while a planetary battle ends)
};

// Appends the ship battle's entries (the player, his wingmen, gOpponent, its
// escorts) and sorts them by initiative, highest first, ties in the order
// appended; every pilot taking part is set "In Battle".
void buildTurnOrder(BattleState& state, Player& player, Opponent& opponent);
// The same for a planetary battle: the player, his wingmen and each standing
// defense of the planet (initiative 0), which is set "In Battle".
void buildPlanetTurnOrder(BattleState& state, Player& player, Planet& planet);

// The enemy vessel at index: gOpponent for 0, its escort k-1 for k
// (gOpponent too for a number off the list).
Opponent& enemyVessel(int index);
// The player's target vessel, at which his wingmen fire too: the enemy
// vessel at gBattleState.playerTarget.
Pilot& targetVessel();

extern BattleState gBattleState;  // the battle being fought
