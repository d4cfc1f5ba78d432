#pragma once

// The name generator's working store: the fragments of the word being built
// and the words of the name. Kept between calls.

#include <string>

struct NameParts {
  std::string prefix;
  std::string root;
  std::string suffix;
  std::string kind;        // the kind of being named ("Humanoid")
  std::string firstWord;
  std::string secondWord;
  std::string fullName;    // set for two-word names only
};
