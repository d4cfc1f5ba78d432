#pragma once

// A script of random draws for the game's generator: while it lives, every
// kdRand() returns the next number of the script. A draw past the end fails
// the test (and returns 0), and so does a script not used up by the end, so a
// missing or an extra roll shows at once.
//
//   ScriptedRandom dice{9, 0, 42};   // rand() % 10 + 1 == 10, then ...

#include <deque>
#include <initializer_list>

class ScriptedRandom {
public:
  ScriptedRandom(std::initializer_list<int> draws);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Adds draws at the end of the script.
  void add(std::initializer_list<int> draws);
  // Draws not taken yet.
  int left() const { return static_cast<int>(script.size()); }
  // Ends the test's claim on the script: what is left no longer fails it.
  void discard() { script.clear(); }

private:
  std::deque<int> script;
};
