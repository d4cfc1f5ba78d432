/*
 * Prints the numbered menus and lists and reads their answers from the console into the caller's
 * Menu. Menus with a default all end in readChoice, which checks the answer and puts the fallback
 * in place of a bad one. pickFromList does its own reading, because it returns an index and needs
 * -1 for no pick.
 */
#include "ui/Menu.h"

#include "data/Messages.h"
#include "platform/Console.h"

#include <iostream>

namespace {
// Message 5 for an answer off the screen's set; a clear of the screen that
// follows waits until the player has read it.
void refuseChoice()
{
  printMsg(msg::INVALID_CHOICE);
  console::markNotice();
}

// The options from 1 and one answer, lowest to their count; lowest for an
// answer off the menu.
int readOption(Menu& menu, const std::vector<std::string>& options, const std::string& prompt, int lowest)
{
  printOptions(options);
  // lowest is both the lower bound and the fallback: with 1 a bad answer takes the first option,
  // with 0 it cancels.
  return menu.readChoiceInRange(prompt, lowest, static_cast<int>(options.size()), lowest);
}
}



int Menu::readChoice(const std::string& prompt, const std::function<bool(int)>& valid, int fallback)
{
  std::cout << prompt;
  bool isNumber = console::readInt(choice);
  std::cout << "\n";
  // isNumber is tested first, so valid is not called after a failed read. The fallback goes into
  // choice itself, keeping the field equal to the value returned.
  if(!isNumber || !valid(choice)) {
    refuseChoice();
    choice = fallback;
  }
  return choice;
}



int Menu::readChoiceInRange(const std::string& prompt, int lowest, int highest, int fallback)
{
  return readChoice(prompt, [lowest, highest](int n) { return n >= lowest && n <= highest; }, fallback);
}



bool Menu::readYesNo(const std::string& prompt)
{
  std::cout << prompt;
  answer = console::readChar();
  return answer == 'Y' || answer == 'y';
}



void printOption(int number, const std::string& text)
{
  std::cout << number << ") " << text << "\n";
}



void printOptions(const std::vector<std::string>& texts, int first)
{
  // first is the function's own copy and serves as the counter: five texts from 6 are numbered 6
  // to 10.
  for(const std::string& text : texts)
    printOption(first++, text);
}



int chooseOption(Menu& menu, const std::vector<std::string>& options, const std::string& prompt)
{
  return readOption(menu, options, prompt, 1);
}



int chooseOptionOrCancel(Menu& menu, const std::vector<std::string>& options)
{
  std::cout << getMsgText(msg::CANCEL_OPTION) << "\n\n";
  int choice = readOption(menu, options, ">", 0);
  std::cout << "\n";
  return choice;
}



int pickFromList(Menu& menu, const std::vector<std::string>& entries, int lineEnds)
{
  printOption(0, "Cancel");
  for(menu.loopIndex = 1; menu.loopIndex <= static_cast<int>(entries.size()); ++menu.loopIndex)
    printOption(menu.loopIndex, entries[static_cast<std::size_t>(menu.loopIndex - 1)]);
  std::cout << ">";
  bool isNumber = console::readInt(menu.choice);
  for(int k = 0; k < lineEnds; ++k)
    std::cout << "\n";
  // 0 is accepted here and becomes -1 in the last line, without a notice. With 3 entries, 3 gives
  // index 2 and 4 is refused. Unlike readChoice, a refusal does not put a fallback into
  // menu.choice.
  if(!isNumber || menu.choice < 0 || menu.choice > static_cast<int>(entries.size())) {
    refuseChoice();
    return -1;
  }
  return menu.choice - 1;
}



void clearScreen(bool pauseFirst)
{
  if(pauseFirst)
    console::pause();
  console::clear();
}
