#pragma once

// A screen as a player reads it: the text the game printed since the last
// answer, the part of it after the last pause (the screen now showing), the
// numbered options listed there and the kind of answer the prompt asks for.

#include <string>
#include <vector>

struct Option {
  int number = 0;     // what is typed to pick it
  std::string text;   // the words after "N) "
};

enum class Prompt {
  Number,   // a number, from the options when there are any
  YesNo,    // one character, y or n
  Text      // a free-text line (the captain's name)
};

struct Screen {
  std::string printed;          // everything printed since the last answer
  std::string current;          // the part after the last "Press Enter" pause
  std::vector<Option> options;  // the "N) text" lines of the current part
  Prompt prompt = Prompt::Number;

  // Whether the current part has a line containing text.
  bool shows(const std::string& text) const;
  // Whether an option's text contains text.
  bool offers(const std::string& text) const;
  // The number of the first option whose text contains text, or -1.
  int optionNumber(const std::string& text) const;
  // The option lines, joined: two visits with the same signature show the
  // same choices.
  std::string signature() const;
};

Screen parseScreen(const std::string& printed);

// A population as the planet list prints it, "47.0185 M" (a figure, a
// space and a unit, a space for none), in people.
double listedPeople(const std::string& shown);
