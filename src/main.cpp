// Kestrevaldine: a single-player, turn-based space game in a text console.

#include "platform/Console.h"
#include "world/GameLoop.h"

int main()
{
  try {
    return runGame();
  }
  catch(const console::InputClosed&) {
    // The end of the player's input ends the game as quitting does: nothing
    // is saved.
    return 0;
  }
}
