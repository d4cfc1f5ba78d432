// Kestrevaldine: a single-player, turn-based space game in a text console.

#include "game/GameLoop.h"
#include "platform/Console.h"
#include "platform/PlayFolder.h"

#include <iostream>

int main()
{
  std::string problem = playfolder::enterPlayFolder();
  if(!problem.empty()) {
    std::cerr << "Kestrevaldine cannot start: " << problem << "." << std::endl;
    return 1;
  }
  try {
    return runGame();
  }
  catch(const console::InputClosed&) {
    // The end of the player's input ends the game as quitting does: nothing
    // is saved.
    return 0;
  }
}
