/*
 * Drains the script from where the screen stopped reading, so a second call returns nothing.
 */
#include "support/ConsoleCapture.h"

#include <iterator>



std::string ConsoleCapture::remainingInput()
{
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
