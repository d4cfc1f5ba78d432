/*
 * Plays the game as questions and answers, so that the next screen is known by the time an answer
 * returns. Construction reads the first screen; from then on choose, carryOn and newGame all go
 * through answer, which sends the text and calls read. That feeds the same printed text to the
 * screen parser, the hull, the ledger and the rewards, which pile up until takeRewards. Free
 * functions price rewards and query the reference database.
 */
#include "balance/Driver.h"

#include "autoplay/RewardTable.h"
#include "autoplay/Strategy.h"

#include <sqlite3.h>

#include <cstdlib>
#include <unistd.h>
#include <stdexcept>

namespace {
// The longest wait for one question: a new game builds a whole universe.
constexpr double SCREEN_SECONDS = 120;
}



bool endsCaptain(const std::string& printed, bool exited, int exitCode)
{
  // "Gameover..." ends the captain for good, though the game still waits
  // for Enter before its main menu.
  if(printed.find("Gameover...") != std::string::npos)
    return true;
  // Without that text any exit is a failure, even one with code 0.
  if(exited)
    throw std::runtime_error("the game exited with code " + std::to_string(exitCode) + " after:\n" + printed);
  return false;
}



// The members are built in the order the class declares them, place before game, so the folder
// exists before the game starts in it and outlasts the process object.
Driver::Driver(unsigned seed)
  : game(place.path(), seed)
{
  // KD_BALANCE_TRACE names a folder to write each game's screens and
  // answers to, one file per seed.
  if(const char* folder = std::getenv("KD_BALANCE_TRACE"))
    trace = std::make_unique<std::ofstream>(std::string(folder) + "/" + std::to_string(seed) + "-" + std::to_string(getpid()) + ".txt", std::ios::app);
  read();
}



void Driver::answer(const std::string& text)
{
  // The answer that brings up "Gameover..." returns normally; it is the next one that throws.
  if(gameEnded)
    throw GameOver();
  if(trace)
    *trace << "[" << text << "]\n";
  game.send(text);
  read();
}



void Driver::choose(const std::string& words)
{
  int number = current.optionNumber(words);
  if(number == -1)
    throw std::runtime_error("no option \"" + words + "\" on the screen:\n" + current.current);
  answer(std::to_string(number));
}



void Driver::carryOn(bool yes)
{
  // The yes argument matters only here; a blank question is a pause, and empty text is sent for
  // it.
  if(current.prompt == Prompt::YesNo)
    answer(yes ? "y" : "n");
  else if(current.current.find_first_not_of(" \r\n") == std::string::npos)
    answer("");
  else
    throw std::runtime_error("a question the trials do not know:\n" + current.current);
}



void Driver::newGame(const Start& start)
{
  choose("New Game");
  for(const std::string& pick : {std::string(CAPTAIN), std::to_string(start.ship), std::to_string(start.laser),
        std::to_string(start.missile), std::to_string(start.bomb)})
    answer(pick);
  if(!atGameMenu())
    throw std::runtime_error("no game menu after the new captain:\n" + current.current);
}



bool Driver::atGameMenu() const
{
  return !gameEnded && current.shows("1) Show planets within 50LY");
}



Rewards Driver::takeRewards()
{
  Rewards paid;
  // Swapping empties the tally, so no reward is handed out twice.
  paid.swap(rewards);
  return paid;
}



const std::string& Driver::folder() const
{
  return place.path().native();
}



void Driver::read()
{
  std::string printed;
  GameProcess::Wait wait = game.readScreen(printed, SCREEN_SECONDS);
  // This throws before current is replaced, so the message shows the screen whose answer got no
  // reply.
  if(wait == GameProcess::Wait::TimedOut)
    throw std::runtime_error("no question within the time after:\n" + current.current);
  gameEnded = gameEnded || endsCaptain(printed, wait == GameProcess::Wait::Exited, game.exitCode());
  if(trace)
    *trace << printed;
  current = parseScreen(printed);
  condition.read(printed);
  ledger.read(printed);
  if(printed.find("has been awakened") != std::string::npos)
    ++revived;
  // Amounts add up by name over the screens: two tables with one Frigate Kill each leave 2.
  for(const auto& [name, amount] : readRewardTable(printed).added)
    rewards[name] += amount;
}



double xarnValue(const Rewards& rewards, const UnitPrices& prices)
{
  double value = 0;
  for(const auto& [name, amount] : rewards) {
    auto price = prices.find(name);
    // A name without a price adds nothing: with only Xarn priced, at 1, 240 Xarn and one Frigate
    // Kill are worth 240.
    if(price != prices.end())
      value += price->second * static_cast<double>(amount);
  }
  return value;
}



std::vector<std::vector<std::string>> referenceRows(const std::string& sql)
{
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  if(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if(sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK)
      while(sqlite3_step(query) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for(int column = 0; column < sqlite3_column_count(query); ++column) {
          const unsigned char* text = sqlite3_column_text(query, column);
          // SQLite returns a null pointer for a NULL column, which a std::string cannot be built
          // from.
          row.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
      }
    sqlite3_finalize(query);
  }
  // Closing comes after a failed open too, since SQLite may still have handed out a handle; a null
  // one is ignored.
  sqlite3_close(db);
  return rows;
}
