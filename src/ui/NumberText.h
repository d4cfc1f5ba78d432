#pragma once

// The two decimals every status and information screen prints its figures
// with.

#include <string>

// value / maximum x 100 in single precision, with two decimals; "0.00" when
// maximum is 0 or below.
std::string percentText(float value, float maximum);
// A float with two decimals.
std::string floatText(float value);
// "75.00% (150.00 / 200.00)": the percentage above, then the value and the
// maximum with two decimals.
std::string strengthText(float value, float maximum);
