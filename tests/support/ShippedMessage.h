#pragma once

// The message texts of the built reference database, so a test or the
// automatic player can look for what the game prints without restating it.
// It needs nothing from GoogleTest, so the balance report shares it.

#include <string>

// The text of message `number` in the built reference database ("" without a
// row).
std::string shippedMessage(int number);
