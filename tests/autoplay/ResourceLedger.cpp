/*
 * Reads the block of resource lines under its heading and compares each count with the one kept
 * from the reading before. The block ends at the first line that isn't a known resource.
 */
#include "autoplay/ResourceLedger.h"

#include <algorithm>
#include <regex>
#include <sstream>



bool ResourceLedger::read(const std::string& printed)
{
  std::size_t heading = printed.find("Player Resources:");
  if(heading == std::string::npos)
    return false;
  static const std::regex line("^([A-Za-z ]+):\\t+(-?[0-9]+)");
  std::istringstream lines(printed.substr(heading));
  bool earned = false;
  std::string text;
  std::getline(lines, text);  // the heading
  while(std::getline(lines, text)) {
    std::smatch found;
    if(!std::regex_search(text, found, line)
        || std::find(RESOURCE_NAMES.begin(), RESOURCE_NAMES.end(), found[1].str()) == RESOURCE_NAMES.end())
      break;
    long long count = std::stoll(found[2].str());
    auto known = counts.find(found[1].str());
    if(known != counts.end() && count > known->second)
      earned = true;
    // Stored even when lower, so after a drop from 200 to 100 a later 120 counts as earned.
    counts[found[1].str()] = count;
  }
  return earned;
}
