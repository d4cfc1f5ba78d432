/*
 * Installs a random source that takes numbers from the front of a queue, and reports a draw too
 * many at once and leftover numbers on destruction.
 */
#include "support/ScriptedRandom.h"

#include "platform/Random.h"

#include <gtest/gtest.h>



ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws)
  : script(draws)
{
  setRandomSource([this]() {
    if(script.empty()) {
      ADD_FAILURE() << "a random draw past the end of the script";
      return 0;
    }
    int next = script.front();
    script.pop_front();
    return next;
  });
}



ScriptedRandom::~ScriptedRandom()
{
  // Removed first, because the installed function points at this object.
  setRandomSource({});
  EXPECT_TRUE(script.empty()) << script.size() << " scripted random draws were never taken";
}



void ScriptedRandom::add(std::initializer_list<int> draws)
{
  script.insert(script.end(), draws);
}
