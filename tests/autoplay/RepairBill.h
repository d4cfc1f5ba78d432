#pragma once

// The bill a repair docks' confirm screen shows: "Xarn Cost: 351" and the
// other three resources' costs above "Continue with Repair?". With armor and
// hull both repaired, the total's block comes last.

#include <array>
#include <optional>
#include <string>

// The resources a repair is paid in, in the order of the bill.
inline constexpr std::array<const char*, 4> REPAIR_RESOURCES = {"Xarn", "Rubies", "Diamonds", "Draconic"};

// The last cost of each resource above the question (the total when both
// layers are repaired, the one layer's cost otherwise); nothing when the text
// holds no question or a cost is missing.
std::optional<std::array<long long, 4>> readRepairCosts(const std::string& printed);
