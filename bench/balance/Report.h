#pragma once

// The balance report's tables, added up from the trials' lines: counts and
// ratios only, never a verdict.

#include "balance/Trials.h"

#include <iosfwd>
#include <vector>

void printReport(std::ostream& out, const std::vector<TrialLine>& lines);
