#include "platform/Console.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {
// Overrides of the terminal test, for tests that script the console.
std::optional<bool> inputIsTerminal;
std::optional<bool> outputIsTerminal;
// A notice was printed that the next clear must not wipe unread.
bool noticePending = false;

bool inputTerminal()
{
  if(!inputIsTerminal)
    inputIsTerminal = isatty(STDIN_FILENO) != 0;
  return *inputIsTerminal;
}

bool outputTerminal()
{
  if(!outputIsTerminal)
    outputIsTerminal = isatty(STDOUT_FILENO) != 0;
  return *outputIsTerminal;
}

// Skips blanks and line ends; throws when nothing but them is left.
void skipBlanks()
{
  // The player has the screen before him while he answers.
  noticePending = false;
  std::cin.clear();
  for(;;) {
    int c = std::cin.peek();
    if(c == EOF)
      throw console::InputClosed{};
    if(!std::isspace(c))
      return;
    std::cin.get();
  }
}

// Drops the rest of a token that could not be read.
void discardToken()
{
  for(int c = std::cin.peek(); c != EOF && !std::isspace(c); c = std::cin.peek())
    std::cin.get();
}
}



bool console::readInt(int& value)
{
  skipBlanks();
  // Read a number the way formatted extraction does: an optional sign, then
  // digits up to the first character that cannot continue it, which stays in
  // the input. Unlike extraction, a bad token is dropped instead of leaving
  // the stream failed, so the next question is still asked.
  bool negative = false;
  int c = std::cin.peek();
  if(c == '+' || c == '-') {
    negative = (c == '-');
    std::cin.get();
  }
  long long number = 0;
  bool anyDigit = false;
  bool tooLarge = false;
  for(c = std::cin.peek(); c != EOF && std::isdigit(c); c = std::cin.peek()) {
    std::cin.get();
    anyDigit = true;
    if(!tooLarge) {
      number = number * 10 + (c - '0');
      tooLarge = number > static_cast<long long>(INT_MAX) + 1;
    }
  }
  if(negative)
    number = -number;
  if(!anyDigit || tooLarge || number > INT_MAX || number < INT_MIN) {
    discardToken();
    return false;
  }
  value = static_cast<int>(number);
  return true;
}



char console::readChar()
{
  skipBlanks();
  char first = static_cast<char>(std::cin.get());
  // The rest of the word goes with it: "yes" is one answer, and its "es"
  // must not be taken for the answer to the next question.
  while(std::cin.peek() != EOF && !std::isspace(std::cin.peek()))
    std::cin.get();
  return first;
}



std::string console::readLine()
{
  skipBlanks();
  std::string line;
  std::getline(std::cin, line);
  if(!line.empty() && line.back() == '\r')
    line.pop_back();
  return line;
}



void console::pause()
{
  noticePending = false;
  std::cout << "Press Enter to continue . . ." << std::endl;
  if(!inputTerminal())
    return;
  // Wait for a fresh Enter on the terminal itself: the line already typed
  // (the answer just read and anything after it) stays in the input's
  // buffer, so it neither ends the pause nor is lost.
  for(;;) {
    char c = 0;
    ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if(got < 0 && errno == EINTR)
      continue;
    if(got <= 0)
      throw InputClosed{};
    if(c == '\n')
      return;
  }
}



void console::clear()
{
  if(noticePending)
    holdNotice();
  noticePending = false;
  if(outputTerminal())
    std::cout << "\033[2J\033[H" << std::flush;
}



void console::holdNotice()
{
  if(inputTerminal() && outputTerminal())
    pause();
}



void console::markNotice()
{
  noticePending = true;
}



void console::setTerminal(bool input, bool output)
{
  inputIsTerminal = input;
  outputIsTerminal = output;
  noticePending = false;
}
