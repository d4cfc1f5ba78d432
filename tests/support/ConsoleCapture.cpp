/*
 * Swaps the buffers of std::cin and std::cout for in-memory ones and puts the saved ones back on
 * destruction, so nested captures must end in reverse order.
 */
#include "support/ConsoleCapture.h"

#include "platform/Console.h"

#include <iterator>



ConsoleCapture::ConsoleCapture(const std::string& answers)
  : in(answers), oldIn(std::cin.rdbuf(in.rdbuf())), oldOut(std::cout.rdbuf(out.rdbuf()))
{
  std::cin.clear();
  console::setTerminal(false, false);
}



ConsoleCapture::~ConsoleCapture()
{
  std::cin.rdbuf(oldIn);
  std::cout.rdbuf(oldOut);
  std::cin.clear();
}



// Reading takes the rest out of the buffer std::cin shares, so a second call returns "".
std::string ConsoleCapture::remainingInput()
{
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
