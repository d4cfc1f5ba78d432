#include "autoplay/Strategy.h"

#include "support/ShippedMessage.h"

#include <algorithm>
#include <regex>

namespace {
// Goals named by the preferences.
const char HAIL[] = "hail a planet";
const char BOMB[] = "bomb a planet";
const char TRADE[] = "trade at a station";
const char STORE[] = "store goods at a station";
const char RETRIEVE[] = "retrieve goods from storage";
const char LASER[] = "buy a mining laser";
const char MINE[] = "mine an asteroid";
const char TAKE[] = "take a mission";
const char TURN_IN[] = "turn in a mission";
const char CLONE[] = "buy a clone";
// Not goals: the preference holds while the captain's ship is damaged,
// while goods to store wait in this station's storage (a purchase is kept
// there) and while they are in his hold.
const char DAMAGED[] = "ship damaged";
const char FETCH_TO_STORE[] = "goods to store in this station's storage";
const char HOLD_TO_STORE[] = "goods to store in the hold";
// A damaged ship in orbit of a planet with defenses (a planet without them
// cannot fire back).
const char DAMAGED_AND_DEFENDED[] = "ship damaged, planet defended";
// While bombing: the planet's population not read since the captain's last
// kill (or since the battle began), so a bomb's effect can be seen.
const char POPULATION_UNREAD[] = "the planet's population to read";
// After the battle: a planet bombed whose population no screen has shown
// since (a bomb that wiped it out ends the battle), to be looked up on the
// planet list.
const char BOMBED_UNREAD[] = "a bombed planet to look up";
// In orbit of a planet the list showed with more people than a volley of
// bombs kills: one whose population can be read again after a bomb.
const char BOMB_HERE[] = "a planet to bomb";
// A weapon bought waits in this station's storage and no sale has been
// shown: something to sell, back at the station menu.
const char SELL_STORED[] = "goods in storage to sell";
// That weapon was taken into the hold: it is sold from the ship.
const char SELL_HELD[] = "goods in the hold to sell";
// No sale shown and nothing bought to sell: a weapon to buy and sell back.
// Both hold only while a sale could be shown paid.
const char BUY_TO_SELL[] = "a weapon to buy and sell back";
// Ore mined and still in the hold, to be stored where the assets screen
// shows it.
const char ORE_TO_STORE[] = "mined ore to store";

// The fewest people on a planet a volley of bombs is sure not to wipe out
// (a starting bomb kills at most about 255 million).
constexpr double BOMB_SURVIVORS = 500e6;
// How much more a captain whose hull is being hit wants to retreat.
constexpr double DANGER_RETREAT = 40;
// Answers away from the game menu after which a captain gives up storing
// goods on this visit (his hold may be full).
constexpr int STORING_PATIENCE = 150;
// How much less he cancels while goods to store are on his way.
constexpr double STORING_CANCEL = 0.1;
// How much more he leaves the market's lists while goods wait to be stored
// or sold.
constexpr double SHOPPING_CANCEL = 20;
// How much more he picks the mined ore from a list of goods, and the
// planet he bombed from the planet list.
constexpr double ORE_PICK = 20;
constexpr double BOMBED_PICK = 30;

// Words of the options that leave a screen.
// A retreat is not among them: the captain retreats when his hull is low.
const char* const LEAVING_WORDS[] = {"Leave", "Depart", "Back", "Return", "Cancel", "Nothing", "Stop"};

std::vector<ScreenKind> makeKinds()
{
  return {
    {"game menu", "1) Show planets within 50LY", {
      {"Show planets", 3}, {"Show stations", 3}, {"Seach for ships", 2}, {"Ship Status", 1},
      {"Seach for ships", 12, goal::WIN_SHIP_BATTLE}, {"Show planets", 4, HAIL}, {"Show planets", 4, BOMB},
      {"Show planets", 4, MINE}, {"Show stations", 4, TRADE}, {"Show stations", 4, STORE},
      {"Show stations", 4, RETRIEVE}, {"Show stations", 4, TAKE}, {"Show stations", 4, TURN_IN},
      {"Ship Status", 6, goal::INFO_SCREENS},
      {"Show stations", 12, DAMAGED}, {"Seach for ships", 0.1, DAMAGED}, {"Show planets", 0.3, DAMAGED},
      {"Show stations", 12, ORE_TO_STORE}, {"Show planets", 20, BOMBED_UNREAD}}},
    {"main menu", "2) Continue Game", {}},
    // The sturdier frigates win more of the early battles.
    {"starting ship", "Choose your starting ship", {{"Morgul", 3}, {"Incurses", 2}}},
    {"starting weapon", "Choose the ", {}},
    {"planet list", "planets to travel to", {{"Cancel", 0.2}}},
    {"station list", "stations to travel to", {{"Cancel", 0.2}}},
    {"travel question", "Are you sure you wish to travel to", {}, 0.9, BOMB_HERE},
    {"ship battle", "Attack Targeted Ship", {
      {"Attack Targeted Ship", 10}, {"Move the Ship", 2}, {"Retreat", 0.1}}},
    {"fire mode", "1) Fire all weapons", {{"Fire all weapons", 4}}},
    {"shield battle", "1) Attack Shield", {{"Attack Shield", 10}, {"Retreat", 0.2}}},
    {"defense battle", "1) Attack Targeted Defense", {{"Attack Targeted Defense", 10}, {"Retreat", 0.2}}},
    {"bombing", "2) Launch bombs", {{"Launch bombs", 10}, {"Retreat", 0.1},
      {"Planetary Information", 30, POPULATION_UNREAD}}},
    {"bomb mode", "1) Fire all bombs", {{"Fire all bombs", 4}}},
    {"vessel pick", "target this vessle", {}, 0.7},
    // A bought ship comes without weapons, and no station fits them.
    {"bought ship", "1) Use bought ship", {{"Store bought ship", 20}}},
    {"defense pick", "target this defense", {}, 0.7},
    {"enemy hail", "2) Answer the hail", {}},
    // A captain who accepts their terms may lose his ship, and a ship given
    // up comes back from a clone without its weapons.
    {"surrender demand", "1) Tell them to go to hell", {{"go to hell", 20}, {"Accept their terms", 0.05}}},
    {"enemy surrender", "prepare to be boarded", {{"prepare to be boarded", 3}}},
    {"ransom", "Pay the ransom?", {}, 0.5},
    {"move direction", "1) Up", {{"Return to menu", 2}}},
    {"orbit", "1) Hail the planet", {
      {"Hail the planet", 2}, {"Search for astroid belts", 2}, {"Attack planet", 0.3},
      {"Hail the planet", 8, HAIL}, {"Attack planet", 20, BOMB_HERE}, {"Search for astroid belts", 8, MINE},
      {"Attack planet", 0.1, DAMAGED_AND_DEFENDED}, {"Attack planet", 0.1, ORE_TO_STORE}, {"Leave", 5, ORE_TO_STORE}}},
    {"planet hail", "1) Ask for Information", {}},
    {"belt", "1) Scan nearby asteroids", {
      {"Scan nearby asteroids", 3}, {"Target an asteroid", 4}, {"Move the ship", 1}}},
    {"asteroid question", "target this asteroid", {}, 0.9},
    {"mining", "1) Mine targeted asteroid", {{"Mine targeted asteroid", 6}}},
    {"station", "10) Depart", {
      {"Station Emporium", 3}, {"Store an item", 2}, {"Get an item from storage", 2}, {"Bounty Office", 1.5},
      {"Earth Alliance", 1.5}, {"Bar", 0.3}, {"Casino", 0.3},
      {"Station Emporium", 8, TRADE}, {"Station Emporium", 8, LASER}, {"Store an item", 8, STORE},
      {"Get an item from storage", 8, RETRIEVE}, {"Bounty Office", 5, TAKE}, {"Earth Alliance", 5, TAKE},
      {"Bounty Office", 5, TURN_IN}, {"Earth Alliance", 5, TURN_IN}, {"Repair Docks", 12, DAMAGED},
      {"E-Med Facility", 3, CLONE}, {"Get an item from storage", 20, FETCH_TO_STORE},
      {"Store an item", 20, HOLD_TO_STORE}, {"Depart", 0.2, FETCH_TO_STORE}, {"Depart", 0.2, HOLD_TO_STORE},
      {"Store an item", 20, ORE_TO_STORE}, {"Depart", 0.2, ORE_TO_STORE}, {"Station Emporium", 30, SELL_STORED},
      {"Depart", 0.05, SELL_STORED}}},
    {"clone facility", "Return to station menu", {{"Grade C Clone", 4, CLONE}}},
    {"class tier", "9) Back to station menu", {{"Frigate", 3}, {"Destroyer", 8, LASER}, {"Frigate", 10, BUY_TO_SELL},
      {"Back to station menu", 20, SELL_STORED}, {"Back to station menu", 20, FETCH_TO_STORE},
      {"Back to station menu", 20, HOLD_TO_STORE}, {"Back to station menu", 20, ORE_TO_STORE}}},
    {"market section", "3) Modules", {{"Weapons", 2}, {"Weapons", 8, LASER}, {"Weapons", 10, BUY_TO_SELL}, {"Back to station menu", 20, SELL_STORED},
      {"Back to station menu", 20, FETCH_TO_STORE}, {"Back to station menu", 20, HOLD_TO_STORE},
      {"Back to station menu", 20, ORE_TO_STORE}}},
    {"weapon kind", "Back to market menu", {{"Lasers", 2}, {"Lasers", 8, LASER}, {"Back to market menu", 20, SELL_STORED},
      {"Back to market menu", 20, FETCH_TO_STORE}, {"Back to market menu", 20, HOLD_TO_STORE},
      {"Back to market menu", 20, ORE_TO_STORE}}},
    {"sale question", "You will get:", {}, 0.95},
    {"purchase question", "Do you want to purchase", {{"Yes", 2}}},
    {"buy or sell", "2) Sell", {{"Sell", 3, TRADE}, {"Buy", 3, LASER}, {"Buy", 3, STORE}, {"Buy", 3, BUY_TO_SELL},
      {"Sell", 20, SELL_STORED}, {"Buy", 0.1, SELL_STORED}}},
    {"what to sell", "1) Weapons, equipment, or resources", {{"Weapons, equipment, or resources", 3},
      {"Weapons, equipment, or resources", 20, FETCH_TO_STORE}, {"Weapons, equipment, or resources", 10, SELL_STORED}}},
    // A purchase waits in the station's storage: something there to sell.
    {"sale location", "Where is the item you want to sell?", {{"Station", 3, TRADE}, {"Station", 10, SELL_STORED},
      {"Ship", 30, SELL_HELD}, {"Station", 0.1, SELL_HELD}}},
    {"transfer kind", "2) Move a non-ship item", {{"Move a non-ship item", 3}}},
    {"item location", "1) Stored item is on station", {
      {"in your cargohold", 3, STORE}, {"in your cargohold", 10, HOLD_TO_STORE},
      {"in your cargohold", 10, ORE_TO_STORE}}},
    {"repair docks", "Access weapon spread system", {{"Repair", 3}, {"Repair Both", 10, DAMAGED}}},
    {"catalogue", "Please choose one of the following:", {{"Mining Laser", 20, LASER}}},
    {"bounty office", "Undertake a new bounty", {
      {"Undertake", 3, TAKE}, {"evaluation", 6, TURN_IN}}},
    {"alliance office", "Undertake a new mission", {
      {"Undertake", 3, TAKE}, {"evaluation", 6, TURN_IN}}},
    {"information", "9) Leave Information Database", {}},
  };
}
}



const std::vector<ScreenKind>& screenKinds()
{
  static const std::vector<ScreenKind> kinds = makeKinds();
  return kinds;
}



const ScreenKind* recognise(const Screen& screen)
{
  for(const ScreenKind& kind : screenKinds())
    if(screen.shows(kind.mark))
      return &kind;
  return nullptr;
}



Strategy::Strategy(unsigned seed)
  : random(seed), oreNames(shippedOreNames()), minedText(shippedMessage(2031))
{
}



int Strategy::roll(int lowest, int highest)
{
  return std::uniform_int_distribution<int>(lowest, highest)(random);
}



std::string Strategy::answer(const Screen& screen, const ScreenKind* kind, const GoalTracker& goals,
  int staying, const std::vector<std::string>& avoid)
{
  // Every outing from the game menu starts without a fight.
  if(staying == 0) {
    answersSinceHarm = 0;
    populationUnread = true;
  }
  remember(screen);
  // The market is entered through its ship-class screen and left for the
  // station menu.
  if(kind && std::string(kind->name) == "class tier")
    shopping = true;
  if(kind && std::string(kind->name) == "station")
    shopping = false;
  if(screen.prompt == Prompt::Text)
    return CAPTAIN;
  if(screen.prompt == Prompt::YesNo) {
    double yes = kind ? kind->yesChance : 0.8;
    if(kind && kind->alwaysYes && applies(kind->alwaysYes, goals, staying))
      yes = 1;
    return std::bernoulli_distribution(yes)(random) ? "y" : "n";
  }
  std::vector<const Option*> choices;
  std::vector<double> weights;
  for(const Option& option : screen.options) {
    bool avoided = std::any_of(avoid.begin(), avoid.end(),
      [&option](const std::string& word) { return option.text.find(word) != std::string::npos; });
    if(!avoided) {
      choices.push_back(&option);
      weights.push_back(weightOf(option, kind, goals, staying));
    }
  }
  if(choices.empty())
    return answerNumber(screen);
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  const Option& picked = *choices[pick(random)];
  lastPick = picked.text;
  return std::to_string(picked.number);
}



double Strategy::weightOf(const Option& option, const ScreenKind* kind, const GoalTracker& goals, int staying) const
{
  // The strongest preference of 1 or more that applies, times every one
  // below 1 that applies.
  double favour = 1;
  double damping = 1;
  if(kind)
    for(const Preference& preference : kind->preferences) {
      if(!applies(preference.goal, goals, staying) || option.text.find(preference.option) == std::string::npos)
        continue;
      if(preference.weight >= 1)
        favour = std::max(favour, preference.weight);
      else
        damping *= preference.weight;
    }
  double weight = favour * damping;
  const bool storingOre = applies(ORE_TO_STORE, goals, staying);
  // A list of goods to store or sell is not cancelled; a list of the
  // market's wares is, since those goods wait at the station menu.
  if(option.text == "Cancel" && (applies(FETCH_TO_STORE, goals, staying) || applies(HOLD_TO_STORE, goals, staying)
        || storingOre || applies(SELL_STORED, goals, staying)))
    weight *= shopping ? SHOPPING_CANCEL : STORING_CANCEL;
  // The mined stack, wherever a list of goods names it.
  if(storingOre && std::find(oreNames.begin(), oreNames.end(), option.text) != oreNames.end())
    weight *= ORE_PICK;
  if(applies(BOMBED_UNREAD, goals, staying) && option.text == bombedUnread)
    weight *= BOMBED_PICK;
  for(const char* word : LEAVING_WORDS)
    if(option.text.find(word) != std::string::npos)
      weight *= 1 + staying / 20.0;
  if(option.text.find("Retreat") != std::string::npos) {
    // A battle the captain no longer does harm in is left soon, one that
    // goes on and on (a shield that regenerates faster than it is hit) in
    // the end.
    weight *= 1 + staying / 150.0 + answersSinceHarm / 20.0;
    if(inDanger)
      weight *= DANGER_RETREAT;
  }
  return weight;
}



bool Strategy::applies(const char* goal, const GoalTracker& goals, int staying) const
{
  if(goal == nullptr)
    return true;
  if(goal == DAMAGED)
    return isDamaged;
  if(goal == DAMAGED_AND_DEFENDED)
    return isDamaged && !orbitedDefenseless;
  bool storing = !goals.isDone(STORE) && staying < STORING_PATIENCE;
  if(goal == FETCH_TO_STORE)
    return storing && storedHere && !holdLoaded;
  if(goal == HOLD_TO_STORE)
    return storing && holdLoaded;
  // Goods to store go into the storage before anything is sold.
  bool selling = !goals.isDone(TRADE) && goals.saleCouldBeShown() && !(storing && (storedHere || holdLoaded));
  if(goal == SELL_STORED)
    return selling && sellableHere;
  if(goal == SELL_HELD)
    return selling && sellableHere && sellableHeld;
  if(goal == BUY_TO_SELL)
    return selling && !sellableHere;
  if(goal == POPULATION_UNREAD)
    return populationUnread && !goals.isDone(BOMB);
  if(goal == BOMB_HERE)
    return orbitedPeople >= BOMB_SURVIVORS && !goals.isDone(BOMB);
  if(goal == BOMBED_UNREAD)
    return !bombedUnread.empty() && !goals.isDone(BOMB);
  if(goal == ORE_TO_STORE)
    return oreInHold && !goals.isDone(MINE) && staying < STORING_PATIENCE;
  return !goals.isDone(goal);
}



void Strategy::remember(const Screen& screen)
{
  const std::string& text = screen.printed;
  // "Autopilot has done 39.00 damage to ...", "... has destroyed ...",
  // "... has killed ... population".
  static const std::regex harm(std::string("(^|\n)") + CAPTAIN
    + " has (done [0-9]*[1-9][0-9]*\\.|destroyed|killed [0-9]*[1-9])");
  answersSinceHarm = std::regex_search(text, harm) ? 0 : answersSinceHarm + 1;
  // What the captain knows of the goods he could store: a purchase waits
  // in the station's storage until he leaves, goods taken from there are
  // in his hold until a list of it shows nothing.
  // A weapon bought can be sold back where it is stored.
  auto shows = [&text](const char* words) { return text.find(words) != std::string::npos; };
  if(shows("Do you want to purchase"))
    askedForWeapon = shows("Do you want to purchase this weapon?");
  if(shows("awaits you in this station's storage")) {
    storedHere = true;
    sellableHere = sellableHere || askedForWeapon;
  }
  if(shows("successfully transfered to your ship")) {
    holdLoaded = true;
    sellableHeld = sellableHere;
  }
  for(const char* nothingToFetch : {"You do not have anything stored on this station",
         "There are no items to retrieve", "Undocking from", "Not enough space on ship",
         "not have enough room in your ship cargohold"})
    if(shows(nothingToFetch))
      storedHere = false;
  if(shows("Either no items found") && lastPick.find("in your cargohold") != std::string::npos)
    holdLoaded = oreInHold = false;
  if(!minedText.empty() && shows(minedText.c_str()))
    oreInHold = true;
  if(shows("successfully transfered to the station"))
    sellableHeld = oreInHold = false;
  for(const char* nothingToSell : {"There are no items to sell in your station inventory", "Undocking from", "Sale of "})
    if(shows(nothingToSell))
      sellableHere = sellableHeld = false;
  // "Orison's Population: 99.98% (...)" read; a kill makes it old.
  if(text.find("'s Population: ") != std::string::npos)
    populationUnread = false;
  static const std::regex killed(std::string("(^|\n)") + CAPTAIN + " has killed [0-9]*[1-9][0-9.]* of ([^\n]*)'s population");
  std::smatch kill;
  if(std::regex_search(text, kill, killed)) {
    populationUnread = true;
    bombedUnread = kill[1].str();
  }
  // The bombed planet's population shown, in the battle or on the planet
  // list; or a planet list without it, where it cannot be looked up.
  if(!bombedUnread.empty() && (text.find(bombedUnread + "'s Population: ") != std::string::npos
       || text.find("Planet Name:\t\t" + bombedUnread + "\n") != std::string::npos
       || (screen.shows("planets to travel to") && screen.optionNumber(bombedUnread) < 0)))
    bombedUnread.clear();

  // The planet list's "Planet Population:\t\t1.13845 B/1.13845 B" and its
  // defenses, for the planet the captain then travels to (not a station).
  static const std::regex listed("Planet Population:\t+([0-9.e+]+ [KMBT ])/");
  std::smatch people;
  if(std::regex_search(text, people, listed)) {
    orbitedPeople = listedPeople(people[1].str());
    orbitedDefenseless = text.find("No defenses detected.") != std::string::npos;
  }
  if(text.find("Station Name:\t") != std::string::npos)
    orbitedPeople = 0;
  // "Sir, we have 11 Kilometers left to move ..." on the move screens.
  static const std::regex left("we have ([0-9]+) Kilometers left");
  std::smatch found;
  if(std::regex_search(screen.printed, found, left))
    kilometersLeft = std::stoi(found[1].str());
}



std::string Strategy::answerNumber(const Screen& screen)
{
  // A question for an amount: "... out of a total of N:", or units to buy.
  static const std::regex total("total of ([0-9]+)");
  std::smatch found;
  if(std::regex_search(screen.current, found, total))
    return std::to_string(roll(1, std::max(1, std::stoi(found[1].str()))));
  if(screen.shows("How many units"))
    return std::to_string(roll(1, 2));
  if(screen.shows("How many kilometers"))
    return std::to_string(roll(0, kilometersLeft));
  return "1";
}
