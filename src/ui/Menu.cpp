#include "ui/Menu.h"

#include "data/Messages.h"
#include "platform/Console.h"

#include <iostream>



int Menu::readChoice(const std::string& prompt, const std::function<bool(int)>& valid, int fallback)
{
  std::cout << prompt;
  bool isNumber = console::readInt(choice);
  std::cout << "\n";
  if(!isNumber || !valid(choice)) {
    printMsg(5);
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
  for(const std::string& text : texts)
    printOption(first++, text);
}



void printMsg(int number)
{
  std::cout << getMsgText(number) << "\n";
}



void clearScreen(bool pauseFirst)
{
  if(pauseFirst)
    console::pause();
  console::clear();
}
