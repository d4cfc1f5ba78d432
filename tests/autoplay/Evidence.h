#pragma once

// What the screens show happened, as a player who keeps notes tells it. An
// announcement is only a claim: "Mining cycle complete.", "Autopilot has
// killed 900.00 of Orison's population.", "Sale of 2 units of ... completed."
// are printed before anything moves. A claim is shown true when a later
// reading shows the change it promises:
//   - ore mined: the ore in the stations' storage (the assets screen) grows;
//   - a bomb's kill: the planet's information (in the battle, or on the
//     planet list once a bomb wiped it out) shows a smaller population than
//     it showed there before the bomb;
//   - a sale: the captain's resources on the information screens rise by
//     at least what the sale offered ("You will get:"), less what the
//     purchases made since the last reading cost (their "Xarn:\t1250"
//     lines above "Do you want to purchase this item?") and the repairs
//     paid since (the "Xarn Cost: 351" lines above "Continue with Repair?"
//     when the docks neither declined nor refused it).
// A reading before the claim is the one compared with; without one the
// claim stays unshown. A battle's rewards or a contract's pay (with the
// goods a delivery took) between the two readings leave a sale unshown, so
// the resources are read again after those (and after each station visit)
// until a sale is shown.

#include "autoplay/ResourceLedger.h"
#include "autoplay/Screen.h"

#include <map>
#include <string>
#include <vector>

class Evidence {
public:
  Evidence();

  // A game begins: a new one has nothing in storage; what a continued one
  // holds is known only once read. Claims of the game before are dropped.
  void startGame(bool isNew);
  // Reads the claims and readings of one screen, in the order printed.
  void read(const Screen& screen);

  bool oreStored() const { return shownOre; }
  bool populationFell() const { return shownPopulation; }
  bool salePaid() const { return shownSale; }
  // Whether a claim waits for the information screens to confirm it (ore
  // moved into storage, a sale made), or, while no sale is shown, the
  // resources were never read or a station visit, a battle's rewards or a
  // contract's pay left the last reading stale.
  bool wantsInformation() const;
  // Whether a sale made now could be shown paid: the resources were read,
  // and since then nothing paid or took an amount the screens do not show
  // (a battle's rewards, a contract's pay and the goods it took, a station
  // visit).
  bool saleCouldBeShown() const { return game.resourcesKnown && !game.stationSinceReading && !game.paidSinceReading; }

private:
  void readAssets(const std::string& printed);
  void readPopulations(const std::string& printed);
  void readRepair(const std::string& printed);
  void readSale(const std::string& printed);
  void readResources(const std::string& printed);

  std::vector<std::string> oreNames;
  std::string minedText;
  std::string purchasedText;

  // A planet and the screen that shows its population.
  enum PopulationScreen { BATTLE_STATUS, PLANET_LIST };
  using PlanetReading = std::pair<std::string, PopulationScreen>;

  // What one game's screens have shown so far; a game begins with fresh
  // notes.
  struct GameNotes {
    long long storedOre = -1;        // ore units the assets screen last showed; -1 = not known
    bool mined = false;              // a mining cycle announced in this game
    bool oreMovedToStorage = false;  // and goods moved to a station since the assets were read

    std::map<PlanetReading, double> populations;  // as last shown
    std::map<PlanetReading, bool> bombed;         // a kill announced since

    ResourceLedger resources;
    bool resourcesKnown = false;
    std::map<std::string, long long> offered;   // the last "You will get:" block
    std::map<std::string, long long> sold;      // sales made since the last reading
    std::map<std::string, long long> asked;     // the last purchase price shown
    std::map<std::string, long long> repairAsked;  // the repair bill on the confirm screen just shown
    std::map<std::string, long long> bought;    // purchases and repairs paid since the last reading
    bool stationSinceReading = false;
    bool paidSinceReading = false;              // a battle's rewards or a contract's pay since
  };
  GameNotes game;

  std::vector<std::string> payTexts;          // the contracts' pay announced
  std::vector<std::string> repairDeclinedTexts;  // what the docks print when it is not paid

  bool shownOre = false;
  bool shownPopulation = false;
  bool shownSale = false;
};
