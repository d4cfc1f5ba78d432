/*
 * Turns the resource block of a printed screen into counts and compares each with the one
 * remembered from earlier readings.
 */
#include "autoplay/ResourceLedger.h"

#include <algorithm>
#include <regex>
#include <sstream>



bool readResourceLine(const std::string& line, std::string& name, long long& count)
{
  static const std::regex resource("^([A-Za-z ]+):\\t+(-?[0-9]+)");
  std::smatch found;
  if(!std::regex_search(line, found, resource)
      || std::find(RESOURCE_NAMES.begin(), RESOURCE_NAMES.end(), found[1].str()) == RESOURCE_NAMES.end())
    return false;
  name = found[1].str();
  count = std::stoll(found[2].str());
  return true;
}



bool ResourceLedger::read(const std::string& printed)
{
  std::size_t heading = printed.find("Player Resources:");
  if(heading == std::string::npos)
    return false;
  std::istringstream lines(printed.substr(heading));
  bool earned = false;
  std::string text;
  std::getline(lines, text);  // the heading
  std::string name;
  long long count = 0;
  // The block ends at the first line that is not a known resource, so later text is not taken for
  // a count.
  while(std::getline(lines, text) && readResourceLine(text, name, count)) {
    auto known = counts.find(name);
    // A name seen for the first time only sets the baseline: 200 then 250 is earned, a first 200
    // is not.
    if(known != counts.end() && count > known->second)
      earned = true;
    counts[name] = count;
  }
  return earned;
}
