#include "fuzz/ScriptGenerator.h"

#include <string>
#include <vector>

namespace {
// SplitMix64: a small fixed generator, so a case number always gives the same
// script (the standard library's distributions differ between libraries).
class Draws {
public:
  explicit Draws(std::uint64_t seed) : state(seed) {}

  std::uint64_t next()
  {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from 0 to bound - 1.
  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
  int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
  bool percent(int chance) { return below(100) < chance; }

  // An index into weights, drawn in proportion to them.
  size_t weighted(const std::vector<int>& weights)
  {
    int total = 0;
    for(int weight : weights)
      total += weight;
    int roll = below(total);
    size_t index = 0;
    while(roll >= weights[index])
      roll -= weights[index++];
    return index;
  }

private:
  std::uint64_t state;
};



// Answers no screen expects: out of every range, not numbers, not text.
const std::vector<std::string> HOSTILE_TOKENS = {
  "-1", "-0", "+3", "007", "-7", "11", "99", "1000", "65536",
  "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
  "99999999999999999999999999", "-99999999999999999999999999",
  "1.5", "3,5", "1e9", "0x10", "3abc", "abc", "--1", "+-2", "-", "+", ".",
  "yes", "no", "Yes", "nO", "quit", "exit", "Q", "x", "?",
  "%s%s%n%x", "'; DROP TABLE Player_Data; --", "\"", "\\", "NULL", "$HOME",
  "\xC3\xBF", "\xE5\x90\x8D\xE5\x89\x8D", "\xD9\xA3", "\xFF\xFE", std::string(1, '\0'), "\x01\x02\x1B[2J",
  "\x7F", "\t", "\r", "\v\f",
};

// Small numbers lead the game menus and the lists; 8 (quit) is kept rare so
// that a run goes on.
const std::vector<int> SMALL_NUMBER_WEIGHTS = {6, 14, 12, 12, 7, 6, 5, 4, 1, 4, 4};

// Names a player might give, and names that test the name prompt.
const std::vector<std::string> PLAIN_NAMES = {"Ann", "Zed", "Kira", "Jo", "Thraxis", "Mira Vale", "bob"};
const std::vector<std::string> ODD_NAMES = {
  "   Ann   ", "Ann\tVale", "O'Brien", "Robert'); DROP TABLE Player_Data;--", "%n%n%n%n", "\"quoted\"",
  "12345", "-1", "\xC3\x86lfr\xC4\x93\x64", "\xE5\x90\x8D\xE5\x89\x8D", "\xFF\xFE\xFD", "A\x01" "B",
  "x\r", "\x1B[31mred",
};

struct StartingRange {
  int lowest;
  int highest;
};
// The four starting picks: ship, laser, missile, bomb.
const StartingRange STARTING_PICKS[] = {{1, 5}, {1, 6}, {31, 36}, {102, 105}};



class ScriptWriter {
public:
  explicit ScriptWriter(Draws& draws) : draws(draws) {}

  void answer(const std::string& token) { text += token + separator(); }

  // One answer of the general mix, for any screen.
  void anyAnswer()
  {
    switch(draws.weighted({55, 18, 6, 12, 4, 5})) {
      case 0:
        answer(std::to_string(draws.weighted(SMALL_NUMBER_WEIGHTS)));
        break;
      case 1:
        answer(draws.percent(50) ? "y" : (draws.percent(50) ? "n" : (draws.percent(50) ? "Y" : "N")));
        break;
      case 2:
        answer(std::to_string(draws.between(11, 150)));
        break;
      case 3:
        answer(HOSTILE_TOKENS[draws.below(static_cast<int>(HOSTILE_TOKENS.size()))]);
        break;
      case 4:
        text += draws.percent(50) ? "\n" : "\n\n\n";
        break;
      default:
        answer(longToken());
        break;
    }
  }

  void name()
  {
    if(draws.percent(15))
      text += "\n\n";
    if(draws.percent(70))
      text += PLAIN_NAMES[draws.below(static_cast<int>(PLAIN_NAMES.size()))];
    else if(draws.percent(80))
      text += ODD_NAMES[draws.below(static_cast<int>(ODD_NAMES.size()))];
    else
      text += longToken();
    text += draws.percent(90) ? "\n" : "\r\n";
  }

  void startingPicks()
  {
    for(const StartingRange& pick : STARTING_PICKS) {
      if(draws.percent(85))
        answer(std::to_string(draws.between(pick.lowest, pick.highest)));
      else
        anyAnswer();
    }
  }

  // Ends the script, now and then inside its last answer.
  std::string finish()
  {
    if(!text.empty() && draws.percent(30) && (text.back() == '\n' || text.back() == ' '))
      text.pop_back();
    if(draws.percent(10))
      text += draws.percent(50) ? "1" : "y";
    return text;
  }

private:
  // Mostly a line end; two answers sometimes share a line.
  std::string separator()
  {
    switch(draws.weighted({85, 9, 3, 3})) {
      case 0: return "\n";
      case 1: return " ";
      case 2: return "\r\n";
      default: return "\t";
    }
  }

  std::string longToken()
  {
    int length = draws.percent(50) ? draws.between(20, 300) : draws.between(1000, 20000);
    return std::string(static_cast<size_t>(length), draws.percent(50) ? '9' : 'A');
  }

private:
  Draws& draws;
  std::string text;
};



// How a run starts and what it leaves for the next one.
enum class RunKind { ALONE, SAVES_FOR_NEXT, CONTINUES };



// A run from the main menu: mostly a new game, then the game itself. A run
// that saves for the next one answers "6" (Save Game) now and then, so that
// some of those answers reach the game menu.
std::string playedRun(Draws& draws, int bodyLength, RunKind kind)
{
  ScriptWriter script(draws);
  if(kind == RunKind::CONTINUES)
    script.answer("2");
  else {
    // Now and then the main menu first: its answers, continue or nonsense.
    while(draws.percent(12))
      script.anyAnswer();
    int first = draws.weighted({80, 6, 3, 11});
    if(first == 1)
      script.answer("2");
    else if(first == 2)
      script.answer("3");
    else if(first == 3)
      script.anyAnswer();
    else
      script.answer("1");
    script.name();
    script.startingPicks();
  }
  for(int i = 0; i < bodyLength; ++i) {
    if(kind == RunKind::SAVES_FOR_NEXT && draws.percent(8))
      script.answer("6");
    script.anyAnswer();
  }
  return script.finish();
}



// How many answers the game gets after the start: mostly a few dozen, some
// runs far more, and some end within the first screens.
int bodyLength(Draws& draws)
{
  switch(draws.weighted({12, 58, 25, 5})) {
    case 0: return draws.between(0, 4);
    case 1: return draws.between(10, 120);
    case 2: return draws.between(120, 400);
    default: return draws.between(400, 1500);
  }
}
}



FuzzCase generateCase(std::uint64_t number)
{
  Draws draws(number * 0x2545F4914F6CDD1Dull + 0x5DEECE66Dull);
  FuzzCase fuzzCase;
  fuzzCase.name = "case-" + std::to_string(number);
  fuzzCase.notes.push_back("generated fuzz case " + std::to_string(number));

  // The seeds at both ends of their range come up now and then.
  std::uint32_t seed = static_cast<std::uint32_t>(draws.next());
  if(draws.percent(3))
    seed = draws.percent(50) ? 0u : 0xFFFFFFFFu;

  // A second run in the same folder continues from what the first left.
  bool twoRuns = draws.percent(20);
  fuzzCase.runs.push_back({seed, playedRun(draws, bodyLength(draws), twoRuns ? RunKind::SAVES_FOR_NEXT : RunKind::ALONE)});
  if(twoRuns)
    fuzzCase.runs.push_back({seed + 1, playedRun(draws, bodyLength(draws), RunKind::CONTINUES)});
  return fuzzCase;
}
