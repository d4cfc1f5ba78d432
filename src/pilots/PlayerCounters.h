#pragma once

// The captain's counters: one modifier per resource, kill counter and the
// experience, each taking an amount and "add", "sub" or "set" (any other word
// changes nothing). They act on gPlayer. A counter that would pass the 32-bit
// limits stops at the limit.

#include <string>

void changeXarn(int amount, const std::string& op);
void changeRubies(int amount, const std::string& op);
void changeDiamonds(int amount, const std::string& op);
void changeDraconic(int amount, const std::string& op);
void changeLithium(int amount, const std::string& op);
void changePlatinum(int amount, const std::string& op);
void changeUranium(int amount, const std::string& op);
void changePlutonium(int amount, const std::string& op);
void changeNuclearWaste(int amount, const std::string& op);
void changePlanetsDestroyed(int amount, const std::string& op);
// Kills by class: Frigate, Destroyer, Cruiser, Battle Cruiser, Battleship,
// Mothership, Titan.
void changeFKills(int amount, const std::string& op);
void changeDKills(int amount, const std::string& op);
void changeCKills(int amount, const std::string& op);
void changeBCKills(int amount, const std::string& op);
void changeBKills(int amount, const std::string& op);
void changeMKills(int amount, const std::string& op);
void changeTKills(int amount, const std::string& op);
// Changes CEXP, then runs one level step: at most one level up per call,
// never a level down ("sub" included).
void changeCexp(int amount, const std::string& op);
// Loading: puts back CEXP and CEXPTNL exactly as saved, with no level step.
void restoreCexp(int cexp, int cexptnl);
