#pragma once

// The captain's resources as the information screens last showed them
// ("Player Resources:", a "Xarn:\t\t\t200" line per resource), so a
// resource earned any way at all (loot, a sale, a contract, ore) shows as
// a count that went up between two readings of one game.

#include <array>
#include <map>
#include <string>

// The nine resources, as the game's screens name them.
inline constexpr std::array<const char*, 9> RESOURCE_NAMES = {
  "Xarn", "Rubies", "Diamonds", "Draconic", "Lithium", "Platinum", "Uranium", "Plutonium", "Nuclear Waste"};

// One resource's line as the information and market screens print it,
// "Xarn:\t\t\t200": its name and count; false for any other line.
bool readResourceLine(const std::string& line, std::string& name, long long& count);

class ResourceLedger {
public:
  // Reads the resource lines in printed; true when one is higher than the
  // last reading showed.
  bool read(const std::string& printed);
  // The counts of the last reading, by resource name (empty before one).
  const std::map<std::string, long long>& holdings() const { return counts; }

private:
  std::map<std::string, long long> counts;
};
