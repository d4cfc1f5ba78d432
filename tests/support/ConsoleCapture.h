#pragma once

// Runs screen code against a script of answers: while it lives, standard input
// reads from the script and standard output goes to a buffer.

#include "support/StandardStreams.h"

#include <sstream>
#include <string>

class ConsoleCapture {
public:
  explicit ConsoleCapture(const std::string& answers = "") : in(answers), streams(in.rdbuf(), out.rdbuf()) {}

  // Everything printed so far.
  std::string output() const { return out.str(); }
  // What is left of the script, unread.
  std::string remainingInput();

private:
  std::istringstream in;
  std::ostringstream out;
  StandardStreams streams;
};
