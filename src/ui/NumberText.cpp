/*
 * Builds each figure through floatText, so percentages and plain values share one format.
 */
#include "ui/NumberText.h"

#include <iomanip>
#include <sstream>

std::string percentText(float value, float maximum)
{
  return floatText(maximum > 0 ? value / maximum * 100.0f : 0.0f);
}



std::string floatText(float value)
{
  std::ostringstream text;
  // With fixed, the precision counts decimals, not significant digits: 2.5 gives "2.50".
  text << std::fixed << std::setprecision(2) << value;
  return text.str();
}



std::string strengthText(float value, float maximum)
{
  return percentText(value, maximum) + "% (" + floatText(value) + " / " + floatText(maximum) + ")";
}
