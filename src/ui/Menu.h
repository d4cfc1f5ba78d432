#pragma once

// Menu: a module's screen state, and the shapes every screen is built from.
// Each module that shows screens keeps its own Menu (see game/Globals.cpp); a screen
// keeps the number or letter it read here, so it survives to the next call.
//
// The shapes:
//   numbered menu  heading, "N) text" lines, a prompt, one number read; an
//                  answer outside the valid set prints message 5 and takes the
//                  screen's default (on a terminal, a clear before the next
//                  answer waits for Enter so the notice can be read);
//   numbered list  "0) Cancel"-style leaving line, entries numbered from 1;
//   yes/no         a question, a hint, one character read: Y or y is yes.
// A token that is not a number counts as an answer outside the valid set.

#include <functional>
#include <string>
#include <vector>

class Menu {
public:
  // Prompts, reads one number into choice and ends the line. When the answer
  // is not valid, prints message 5 and sets choice to fallback. Returns choice.
  int readChoice(const std::string& prompt, const std::function<bool(int)>& valid, int fallback);
  // The same for the answers lowest..highest.
  int readChoiceInRange(const std::string& prompt, int lowest, int highest, int fallback);
  // Prompts and reads one character into answer; true for Y or y. The line
  // is left as the player's Enter ends it.
  bool readYesNo(const std::string& prompt);

public:
  int loopIndex = 0;
  int secondIndex = 0;
  int choice = 0;
  int secondChoice = 0;
  char answer = 0;
  bool bKeepAsking = false;
  bool bDone = false;
};

// Prints "number) text" on a line of its own.
void printOption(int number, const std::string& text);
// Prints each text as an option numbered from first.
void printOptions(const std::vector<std::string>& texts, int first = 1);
// The numbered list: "0) Cancel", then the entries numbered from 1, the
// prompt ">" and one number read, then lineEnds line ends. Returns the index
// of the entry picked (from 0), or -1 for 0 or an answer off the list; an
// answer off the list (a token that is no number included) prints message 5.
int pickFromList(Menu& menu, const std::vector<std::string>& entries, int lineEnds);

// The numbered menu over options numbered from 1: the prompt and one answer
// read, 1 to their count; an answer off the menu takes 1.
int chooseOption(Menu& menu, const std::vector<std::string>& options, const std::string& prompt);
// The same led by "0) Cancel" (message 2036) and a blank line, prompt ">",
// 0 to their count (0 for an answer off the menu), and a line end after.
int chooseOptionOrCancel(Menu& menu, const std::vector<std::string>& options);

// "Pause" (when pauseFirst), then "CLS".
void clearScreen(bool pauseFirst);
