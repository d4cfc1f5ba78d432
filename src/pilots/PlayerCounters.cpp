/*
 * Changes the captain's counters in gPlayer. Each plain modifier passes its own field, the amount
 * and the operation word to one shared helper. Experience differs, because a change to it can also
 * raise the level, while restoring it must not.
 */
#include "pilots/Player.h"
#include "pilots/PlayerCounters.h"

#include "pilots/ExperienceLevel.h"
#include "ships/OperationWord.h"



void changeXarn(int amount, const std::string& op) { applyOperationWord(gPlayer.Xarn, amount, op); }
void changeRubies(int amount, const std::string& op) { applyOperationWord(gPlayer.Rubies, amount, op); }
void changeDiamonds(int amount, const std::string& op) { applyOperationWord(gPlayer.Diamonds, amount, op); }
void changeDraconic(int amount, const std::string& op) { applyOperationWord(gPlayer.Draconic, amount, op); }
void changeLithium(int amount, const std::string& op) { applyOperationWord(gPlayer.Lithium, amount, op); }
void changePlatinum(int amount, const std::string& op) { applyOperationWord(gPlayer.Platinum, amount, op); }
void changeUranium(int amount, const std::string& op) { applyOperationWord(gPlayer.Uranium, amount, op); }
void changePlutonium(int amount, const std::string& op) { applyOperationWord(gPlayer.Plutonium, amount, op); }
void changeNuclearWaste(int amount, const std::string& op) { applyOperationWord(gPlayer.Nuclear_Waste, amount, op); }
void changePlanetsDestroyed(int amount, const std::string& op) { applyOperationWord(gPlayer.Planets_Destroyed, amount, op); }
void changeFKills(int amount, const std::string& op) { applyOperationWord(gPlayer.FKills, amount, op); }
void changeDKills(int amount, const std::string& op) { applyOperationWord(gPlayer.DKills, amount, op); }
void changeCKills(int amount, const std::string& op) { applyOperationWord(gPlayer.CKills, amount, op); }
void changeBCKills(int amount, const std::string& op) { applyOperationWord(gPlayer.BCKills, amount, op); }
void changeBKills(int amount, const std::string& op) { applyOperationWord(gPlayer.BKills, amount, op); }
void changeMKills(int amount, const std::string& op) { applyOperationWord(gPlayer.MKills, amount, op); }
void changeTKills(int amount, const std::string& op) { applyOperationWord(gPlayer.TKills, amount, op); }



void changeCexp(int amount, const std::string& op)
{
  applyOperationWord(gPlayer.CEXP, amount, op);
  // One step per call, even when the total passes two thresholds. From level 1 with 4500, adding
  // 5000 gives 9500: the level becomes 2 and the threshold 9199, and level 3 waits for the next
  // call.
  applyLevelStep(gPlayer.CEXPLvl, gPlayer.CEXP, gPlayer.CEXPTNL);
}



void restoreCexp(int cexp, int cexptnl)
{
  // Assigned directly, since changeCexp could step the level against a threshold not yet restored:
  // with CEXPTNL at 0, any total from 0 up would raise it.
  gPlayer.CEXP = cexp;
  gPlayer.CEXPTNL = cexptnl;
}
