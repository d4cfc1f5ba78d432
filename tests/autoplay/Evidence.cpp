#include "autoplay/Evidence.h"

#include "autoplay/Captain.h"
#include "autoplay/RepairBill.h"
#include "autoplay/RewardTable.h"
#include "support/ShippedMessage.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace {
// Each match of pattern in text, in order.
template <class Visit>
void eachMatch(const std::string& text, const std::regex& pattern, Visit visit)
{
  for(auto found = std::sregex_iterator(text.begin(), text.end(), pattern); found != std::sregex_iterator(); ++found)
    visit(*found);
}

// Whether printed holds one of the texts (an empty one, a message the
// shipped content lacks, never matches).
bool printedAny(const std::string& printed, const std::vector<std::string>& texts)
{
  return std::any_of(texts.begin(), texts.end(),
    [&printed](const std::string& text) { return !text.empty() && printed.find(text) != std::string::npos; });
}
}



Evidence::Evidence()
  : oreNames(shippedOreNames()), minedText(shippedMessage(2031)), purchasedText(shippedMessage(2007)),
    payTexts{shippedMessage(2013), shippedMessage(2015)},
    repairDeclinedTexts{shippedMessage(29), shippedMessage(2014), shippedMessage(2024)}
{
}



void Evidence::startGame(bool isNew)
{
  game = GameNotes{};
  game.storedOre = isNew ? 0 : -1;
}



void Evidence::read(const Screen& screen)
{
  const std::string& printed = screen.printed;
  if(!minedText.empty() && printed.find(minedText) != std::string::npos)
    game.mined = true;
  if(game.mined && printed.find("successfully transfered to the station") != std::string::npos)
    game.oreMovedToStorage = true;
  if(printed.find("Undocking from") != std::string::npos)
    game.stationSinceReading = true;
  if(readRewardTable(printed).shown || printedAny(printed, payTexts))
    game.paidSinceReading = true;
  readAssets(printed);
  readPopulations(printed);
  readRepair(printed);
  readSale(printed);
  readResources(printed);
}



bool Evidence::wantsInformation() const
{
  // A sale is compared with the reading before it: without one yet (a new
  // game, or a continued one), the resources are read first.
  return (game.mined && game.oreMovedToStorage && !shownOre) || !game.sold.empty()
    || ((game.stationSinceReading || game.paidSinceReading || !game.resourcesKnown) && !shownSale);
}



void Evidence::readAssets(const std::string& printed)
{
  const std::size_t heading = printed.find("Player Assets and Location");
  if(heading == std::string::npos)
    return;
  // "Item Name:\t\t\t\tFerrite" then "Number of Items:\t\t\t3", a page per stack.
  static const std::regex stack("Item Name:\\t+([^\\n]*)\\nNumber of Items:\\t+([0-9]+)");
  long long ore = 0;
  eachMatch(printed.substr(heading), stack, [&](const std::smatch& found) {
    if(std::find(oreNames.begin(), oreNames.end(), found[1].str()) != oreNames.end())
      ore += std::stoll(found[2].str());
  });
  if(game.mined && game.storedOre >= 0 && ore > game.storedOre)
    shownOre = true;
  game.oreMovedToStorage = false;
  game.storedOre = ore;
}



void Evidence::readPopulations(const std::string& printed)
{
  // The claims and the readings in the order printed: "Autopilot has killed
  // 900.00 of Orison's population.", the battle's "Orison's Population:
  // 99.98% (47018460.00 / 47020000.00)" and the planet list's "Planet
  // Name:\t\tOrison" with "Planet Population:\t\t47.0185 M/47.02 M". A
  // reading is compared only with one of its own kind: the list rounds, but
  // never up past a larger population, so a smaller figure there is a
  // smaller population.
  static const std::regex line(std::string("(^|\\n)(") + CAPTAIN
    + " has killed ([0-9.]+) of ([^\\n]*)'s population\\.|([^\\n]*)'s Population: [0-9.]+% \\(([0-9.]+) / "
    + "|Planet Name:\\t+([^\\n]*)\\nPlanet EKS Rating:[^\\n]*\\nPlanet Population:\\t+([0-9.e+]+ [KMBT ])/)");
  eachMatch(printed, line, [&](const std::smatch& found) {
    if(found[3].matched) {
      if(std::stod(found[3].str()) > 0)
        for(PopulationScreen kind : {BATTLE_STATUS, PLANET_LIST})
          game.bombed[{found[4].str(), kind}] = true;
      return;
    }
    const bool listed = found[7].matched;
    const PlanetReading reading{listed ? found[7].str() : found[5].str(), listed ? PLANET_LIST : BATTLE_STATUS};
    const double population = listed ? listedPeople(found[8].str()) : std::stod(found[6].str());
    auto before = game.populations.find(reading);
    if(game.bombed[reading] && before != game.populations.end() && population < before->second)
      shownPopulation = true;
    game.bombed[reading] = false;
    game.populations[reading] = population;
  });
}



void Evidence::readRepair(const std::string& printed)
{
  // The screen after the confirm: declined or refused, nothing is paid;
  // otherwise the bill shown was.
  if(!game.repairAsked.empty()) {
    if(!printedAny(printed, repairDeclinedTexts))
      for(const auto& [resource, amount] : game.repairAsked)
        game.bought[resource] += amount;
    game.repairAsked.clear();
  }
  // The bill shown above "Continue with Repair?".
  if(std::optional<std::array<long long, 4>> costs = readRepairCosts(printed))
    for(std::size_t k = 0; k < costs->size(); ++k)
      game.repairAsked[REPAIR_RESOURCES[k]] = (*costs)[k];
}



void Evidence::readSale(const std::string& printed)
{
  // The offer: "You will get:" and a "Xarn: 40" line per resource paid.
  static const std::string OFFER = "You will get:\n";
  const std::size_t offer = printed.find(OFFER);
  if(offer != std::string::npos) {
    game.offered.clear();
    std::istringstream lines(printed.substr(offer + OFFER.size()));
    static const std::regex paid("^([A-Za-z ]+): ([0-9]+)$");
    std::smatch found;
    for(std::string text; std::getline(lines, text) && std::regex_match(text, found, paid);)
      game.offered[found[1].str()] += std::stoll(found[2].str());
  }
  // A price asked: "Xarn:\t\t\t1250" and the other resources above the
  // question; the purchase complete, it is paid.
  const std::size_t question = printed.find("Do you want to purchase");
  if(question != std::string::npos) {
    game.asked.clear();
    std::istringstream above(printed.substr(0, question));
    std::string resource;
    long long price = 0;
    for(std::string text; std::getline(above, text);)
      if(readResourceLine(text, resource, price))
        game.asked[resource] = price;
  }
  if(!purchasedText.empty() && printed.find(purchasedText) != std::string::npos) {
    for(const auto& [resource, amount] : game.asked)
      game.bought[resource] += amount;
    game.asked.clear();
  }
  // "Sale of 2 units of Ferrite completed." (or "... for 40.00 Xarn
  // completed."): the offer was taken.
  static const std::regex done("(^|\\n)Sale of [^\\n]* completed\\.");
  if(std::regex_search(printed, done)) {
    for(const auto& [resource, amount] : game.offered)
      game.sold[resource] += amount;
    game.offered.clear();
  }
}



void Evidence::readResources(const std::string& printed)
{
  if(printed.find("Player Resources:") == std::string::npos)
    return;
  const std::map<std::string, long long> before = game.resources.holdings();
  game.resources.read(printed);
  const std::map<std::string, long long>& now = game.resources.holdings();
  // A battle's rewards or a contract's pay (and the goods a delivery took)
  // since the last reading are amounts no screen gives: no comparison.
  if(game.resourcesKnown && !game.paidSinceReading) {
    bool paid = false;
    bool fellShort = false;
    for(const auto& [resource, amount] : game.sold) {
      auto was = before.find(resource);
      auto is = now.find(resource);
      if(amount <= 0 || was == before.end() || is == now.end())
        continue;
      paid = true;
      fellShort = fellShort || is->second - was->second < amount - game.bought[resource];
    }
    if(paid && !fellShort)
      shownSale = true;
  }
  game.resourcesKnown = !now.empty();
  game.sold.clear();
  game.bought.clear();
  game.stationSinceReading = game.paidSinceReading = false;
}
