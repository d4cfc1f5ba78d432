#pragma once

// The reward table a battle ends with, as the captain reads it: under
// "Reward Name:" one line "Label: current -> new(+added)" per reward, the
// nine resources and the Combat EXP, then the kills by ship class after a
// ship battle only. A battle every opponent left by retreating shows the
// table too, with nothing added.

#include <map>
#include <string>

struct RewardTable {
  bool shown = false;                   // the printed text holds a table
  std::map<std::string, long long> added;  // by label ("Xarn", "Frigate Kills", ...)

  // Kills are listed only after a ship battle.
  bool afterShipBattle() const;
  // Ships destroyed, of every class.
  long long kills() const;
  // Whether one of the nine resources was added.
  bool paysResource() const;
  // A destroyed or surrendered ship, or anything added: a battle won.
  bool showsWin() const;
};

RewardTable readRewardTable(const std::string& printed);
