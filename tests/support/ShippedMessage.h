#pragma once

// Texts of the built reference database, so a test or the automatic player
// can look for what the game prints without restating it. It needs nothing
// from GoogleTest, so the balance report shares it.

#include <string>
#include <vector>

// The text of message `number` in the built reference database ("" without a
// row).
std::string shippedMessage(int number);

// The names of the ores in the built reference database, as a mined stack
// is named in the hold and in a station's storage.
std::vector<std::string> shippedOreNames();
