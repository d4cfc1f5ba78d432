#pragma once

// The economy trials of the balance report: what an activity pays for the
// turns it takes, every turn of the trial counted (Driver::turns). A
// trial's paid rewards are the resources it gained, read from the
// information screens before and after.

#include "balance/Trials.h"

// The first belt of the first planet listed, mined with the Lightron Blaster
// until the hold is full (or 60 cycles), and the ore sold at a station.
// Figures: "cycles", "seconds" (of mining), "ore" (units sold).
TrialLine runMiningTrial(unsigned seed);

// The first mission an office lists (the Bounty Office's, or the Earth
// Alliance Field Office's), carried out in the ship battles a search meets
// and handed in.
TrialLine runMissionTrial(unsigned seed, bool alliance);

// A new captain's first turns hunting ships with the cautious policy,
// repairing at a station while the hull is below half; when the docks ask
// more than he holds he flies on damaged and fights his next battle out.
// Figures: "value 50" and "value 150" (his resources' worth in Xarn after
// that many turns), "Xarn 50", "Xarn 150", and the turn each clone became
// affordable at its base price: "Grade C Clone", "Grade B Clone",
// "Grade A Clone" (-1 when it never did). The line's repairs are his visits
// of the docks.
TrialLine runCareerTrial(unsigned seed);

// The Xarn worth of resources at the market's unit prices.
double resourceValue(const Rewards& resources);
