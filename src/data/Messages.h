#pragma once

// Message texts: most of what the screens say is a numbered row of Msg_Data.
// The numbers the code prints come by name from MessageNumbers.h.

#include "data/DataStore.h"
#include "data/MessageNumbers.h"

#include <string>

// The text of message `number`, read afresh from the reference database; an
// empty text (and a problem report) when the number has no row.
std::string getMsgText(int number);
// Prints message `number` (a msg:: name) on a line of its own.
void printMsg(int number);

namespace screens { extern DataStore gDataStore; }  // message texts, information screens
