/*
 * Cuts the printed text down to what follows the last pause, then reads the numbered options and
 * the prompt kind from that part alone. The lookups go through those options in printed order, so
 * the first match wins. A separate helper turns a listed population into a plain number.
 */
#include "autoplay/Screen.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace {
const char PAUSE_LINE[] = "Press Enter to continue . . .";

// The yes/no hints the game prints under its questions.
const char* const YES_NO_HINTS[] = {"(Y/y)es", "(y)es/(n)o", "(N/n)o"};

// "N) text" with N a whole number (possibly negative), as printOption writes it.
bool parseOption(const std::string& line, Option& option)
{
  std::size_t at = 0;
  if(at < line.size() && line[at] == '-')
    ++at;
  std::size_t digits = at;
  while(at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
    ++at;
  // At most nine digits are taken, which keeps std::stoi within int. "12) Buy" gives 12, while "12
  // Buy" or an indented line is no option.
  if(at == digits || at > digits + 9 || at >= line.size() || line[at] != ')')
    return false;
  option.number = std::stoi(line.substr(0, at));
  option.text = line.substr(at + 1);
  if(!option.text.empty() && option.text.front() == ' ')
    option.text.erase(0, 1);
  return true;
}
}



bool Screen::shows(const std::string& text) const
{
  return current.find(text) != std::string::npos;
}



bool Screen::offers(const std::string& text) const
{
  return optionNumber(text) != -1;
}



int Screen::optionNumber(const std::string& text) const
{
  for(const Option& option : options)
    if(option.text.find(text) != std::string::npos)
      return option.number;
  return -1;
}



std::string Screen::signature() const
{
  std::string joined;
  for(const Option& option : options)
    joined += std::to_string(option.number) + ")" + option.text + "\n";
  return joined;
}



Screen parseScreen(const std::string& printed)
{
  Screen screen;
  screen.printed = printed;
  std::size_t pause = printed.rfind(PAUSE_LINE);
  // sizeof counts the closing null, so one is taken off to start right after the pause text.
  screen.current = pause == std::string::npos ? printed : printed.substr(pause + sizeof PAUSE_LINE - 1);

  std::istringstream lines(screen.current);
  std::string line;
  while(std::getline(lines, line)) {
    if(!line.empty() && line.back() == '\r')
      line.pop_back();
    Option option;
    if(parseOption(line, option))
      screen.options.push_back(option);
  }
  // The prompt kind is read from the last words before the prompt: a yes/no
  // hint or a question for a name.
  std::size_t tail = screen.current.size() > 160 ? screen.current.size() - 160 : 0;
  std::string end = screen.current.substr(tail);
  for(const char* hint : YES_NO_HINTS)
    if(end.find(hint) != std::string::npos)
      screen.prompt = Prompt::YesNo;
  // Tested last, so a question for a name wins over a yes/no hint in the same tail.
  if(end.find("enter your name") != std::string::npos)
    screen.prompt = Prompt::Text;
  return screen;
}



double listedPeople(const std::string& shown)
{
  static const std::string units = " KMBT";
  const std::size_t space = shown.find(' ');
  // The unit's index in the list is its power of a thousand: "47.0185 M" gives 2, so 47.0185 * 1e6
  // = 47018500. With no space in the text, space + 1 wraps to 0 and the leading digit, being no
  // unit, leaves the figure unscaled.
  const std::size_t power = space + 1 < shown.size() ? units.find(shown[space + 1]) : 0;
  return std::stod(shown.substr(0, space)) * std::pow(1e3, power == std::string::npos ? 0 : static_cast<double>(power));
}
