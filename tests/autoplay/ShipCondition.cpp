#include "autoplay/ShipCondition.h"

#include "autoplay/Captain.h"

#include <regex>
#include <sstream>

namespace {
// Below this share of the hull the captain retreats.
constexpr double RETREAT_SHARE = 0.3;
}



void ShipCondition::read(const std::string& printed)
{
  const std::string captain = CAPTAIN;
  static const std::regex shipLine("^(.+)'s Ship: ");
  // "X has done 8.00 damage to <captain>'s hull.", and the effects' and
  // piercing's "<captain> has suffered 1.20 damage to their hull ...".
  static const std::regex hit("(?:has done ([0-9.]+) damage to " + captain + "'s|^" + captain
    + " has suffered ([0-9.]+) damage to their) (hull|armor|shields)");
  // "<ship>'s Shield Strength: 0.00% (0.00 / 125.00)" in the captain's status.
  static const std::regex shieldLine("^(.*)Shield Strength:\\s+[-0-9.]+% \\(([-0-9.]+) / ");
  // "<ship>'s Hull Strength: 15.00% (21.00 / 140.00)" in battle,
  // "Hull Strength:\t\t\t15.00% (21.00 / 140.00)" in the information screens.
  static const std::regex hullLine("^(.*)Hull Strength:\\s+[-0-9.]+% \\(([-0-9.]+) / ([-0-9.]+)\\)");
  std::istringstream lines(printed);
  for(std::string line; std::getline(lines, line);) {
    std::smatch found;
    if(std::regex_search(line, found, shipLine))
      ownBlock = found[1].str() == captain;
    else if(std::regex_search(line, found, hullLine)) {
      // A battle's status block is the captain's when it names him; the
      // information screens show only his ship.
      if(found[1].str().empty() || ownBlock) {
        hull = std::stod(found[2].str());
        maxHull = std::stod(found[3].str());
        damaged = hull < maxHull;
        hullHit = false;
      }
    }
    else if(std::regex_search(line, found, shieldLine)) {
      if(found[1].str().empty() || ownBlock)
        shieldsUp = std::stod(found[2].str()) > 0;
    }
    else if(std::regex_search(line, found, hit)) {
      shieldsUp = found[3].str() == "shields";
      if(shieldsUp)
        continue;
      damaged = true;
      if(found[3].str() == "hull") {
        hullHit = true;
        if(hull >= 0)
          hull -= std::stod(found[found[1].matched ? 1 : 2].str());
      }
    }
  }
}



void ShipCondition::reset()
{
  *this = ShipCondition();
}



bool ShipCondition::inDanger() const
{
  if(maxHull > 0)
    return hull < maxHull * RETREAT_SHARE && !shieldsUp;
  return hullHit;
}



double ShipCondition::hullShare() const
{
  return maxHull > 0 ? hull / maxHull : -1;
}
