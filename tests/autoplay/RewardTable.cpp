/*
 * Parses the table under "Reward Name:" into a map from label to added amount, which the
 * RewardTable queries then examine. Text without a table gives an empty map, for which each query
 * answers false or 0.
 */
#include "autoplay/RewardTable.h"

#include "autoplay/ResourceLedger.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace {
const std::string KILLS = " Kills";

bool isKillLabel(const std::string& label)
{
  // The label must be longer than the suffix, so there is always a class name before it and the
  // subtraction can't wrap around.
  return label.size() > KILLS.size() && label.compare(label.size() - KILLS.size(), KILLS.size(), KILLS) == 0;
}
}



bool RewardTable::afterShipBattle() const
{
  // Only the label counts, not the amount: "Frigate Kills" with 0 added still marks a ship battle.
  return std::any_of(added.begin(), added.end(), [](const auto& line) { return isKillLabel(line.first); });
}



long long RewardTable::kills() const
{
  long long total = 0;
  for(const auto& [label, amount] : added)
    if(isKillLabel(label))
      total += amount;
  return total;
}



bool RewardTable::paysResource() const
{
  for(const char* name : RESOURCE_NAMES) {
    auto line = added.find(name);
    if(line != added.end() && line->second > 0)
      return true;
  }
  return false;
}



bool RewardTable::showsWin() const
{
  // A ship destroyed counts as a kill and hands over its Combat EXP; one
  // that surrendered hands over its resources and Combat EXP.
  return std::any_of(added.begin(), added.end(), [](const auto& line) { return line.second > 0; });
}



RewardTable readRewardTable(const std::string& printed)
{
  RewardTable table;
  std::size_t heading = printed.find("Reward Name:");
  if(heading == std::string::npos)
    return table;
  table.shown = true;
  // "Xarn: 200 -> 548(+348)" is stored as 348 under "Xarn"; the old and new counts are matched but
  // not kept.
  static const std::regex line("^([A-Za-z ]+): (-?[0-9]+) -> (-?[0-9]+)\\(\\+(-?[0-9]+)\\)");
  std::istringstream lines(printed.substr(heading));
  std::string text;
  std::getline(lines, text);  // the heading
  while(std::getline(lines, text)) {
    std::smatch found;
    // Stopping at the first line of another shape keeps later text out of the table.
    if(!std::regex_search(text, found, line))
      break;
    table.added[found[1].str()] = std::stoll(found[4].str());
  }
  return table;
}
