#pragma once

// The two mission offices of a station: "4) Bounty Office" offers the
// "Bounty" missions, "5) Earth Alliance Field Office" the "Main" and "EA"
// ones, each only from the captain's level up. In both the captain takes a
// mission or hands one in: a "Mining" contract pays Xarn for the resources
// it asks, a "Bounty" pays its bounty once a target was destroyed.
//
// Bounties: every ship the captain destroys in a battle while he holds an
// active "Bounty" mission counts one bounty (countBountyKill) and carries
// out the first bounty still in progress (it becomes partly completed, which
// a save keeps). Handing in a carried-out "Bounty" mission pays it, uses one
// count up and completes the mission; one still in progress stays active.
//
// Earth Alliance duties ("Main" and "EA"): the same kill marks every duty
// held as partly completed (carried out); handing such a duty in pays its
// rewards and completes it. A duty not yet carried out stays active.

#include "data/Database.h"

#include <string>
#include <vector>

class Menu;
struct Player;

// Which office: the bounty office or the Earth Alliance field office.
enum class Office { BOUNTY, EARTH_ALLIANCE };

// One visit of an office: take a mission, hand one in, or leave.
void runMissionOffice(Menu& menu, Office office);

// The office's menu: 1 take, 2 hand in, 3 leave; 1 after message 5.
int chooseOfficeOption(Menu& menu, Office office);

// Whether the office offers a Mission_Data row of this type and level
// requirement to a captain of level.
bool officeOffers(Office office, const std::string& type, int levelRequired, int level);

// The IDs of the missions the office offers the captain, 1 to the number of
// Mission_Data rows. False (with the error text) when they cannot be counted.
bool listOfficeMissions(Office office, int level, std::vector<int>& ids);

// The mission list; id is the mission picked, 0 for none. False when no list
// could be shown.
bool pickOfficeMission(Menu& menu, Office office, int& id);
// The mission's information and the question; true for yes.
bool confirmMission(Menu& menu, int id);

// The active missions under "0) Cancel"; a position 1 to n, or 0.
int pickMissionToEvaluate(Menu& menu);
// Hands in the mission the captain picks.
void evaluateMission(Menu& menu);

// Called by a battle for every enemy ship the captain destroys: one bounty
// counts while he holds an active "Bounty" mission, the first bounty in
// progress is carried out, and every Earth Alliance duty he holds is too.
void countBountyKill(Player& player);

extern Database gMissionBoardDatabase;  // the mission offices' row counts
