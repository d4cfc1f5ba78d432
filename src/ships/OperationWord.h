#pragma once

// The operation words every numeric modifier of the game takes: "add" (+=),
// "sub" (-=) and "set" (=), compared exactly. Any other word leaves the field
// as it was. Whole-number fields stop at the 32-bit limits instead of
// overflowing; float fields are not clamped (they may go below 0).

#include <string>

// Applies op to field with value. Returns whether op was one of the three words.
bool applyOperationWord(float& field, float value, const std::string& op);
bool applyOperationWord(int& field, int value, const std::string& op);
