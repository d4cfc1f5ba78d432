#pragma once

// The main routine: prepares the console, runs the main menu until a game
// starts or the player quits, then the game loop until the player quits or
// dies. One game is played per run.
//
//   main menu --New Game--> game loop --Quit--> end
//   main menu --Continue Game--> the saved-game test --> main menu
//   main menu --Quit--> end
//
// Returns the process exit status: 0, or 1 when the reference database in the
// working directory cannot be read.
int runGame();
