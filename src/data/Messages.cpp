#include "data/Messages.h"

#include <iostream>




std::string getMsgText(int number)
{
  // The game only shows positive numbers; 0 would read the whole table.
  if(number < 1)
    return "";
  screens::gDataStore.loadTable(number, "Msg_Data", "select from");
  return screens::gDataStore.getLoadedMsgText();
}



void printMsg(int number)
{
  std::cout << getMsgText(number) << "\n";
}
