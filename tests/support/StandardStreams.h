#pragma once

// While it lives, standard input reads from one buffer and standard output
// writes to another, and the console is no terminal. Free of GoogleTest, so
// the loader's fuzz target shares it with the tests.

#include "platform/Console.h"

#include <iostream>
#include <streambuf>

class StandardStreams {
public:
  StandardStreams(std::streambuf* input, std::streambuf* output)
    : oldIn(std::cin.rdbuf(input)), oldOut(std::cout.rdbuf(output))
  {
    std::cin.clear();
    console::setTerminal(false, false);
  }
  ~StandardStreams()
  {
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cin.clear();
  }
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

private:
  std::streambuf* oldIn;
  std::streambuf* oldOut;
};
