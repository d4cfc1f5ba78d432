#pragma once

// A reference database in a temporary working folder holding only the
// messages the screens under test print, each worded "msg N", so a
// transcript shows exactly which message a screen printed.

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <initializer_list>
#include <string>

inline std::string messageRows(std::initializer_list<int> numbers)
{
  std::string sql;
  for(int n : numbers)
    sql += "INSERT INTO Msg_Data VALUES (" + std::to_string(n) + ", 'msg " + std::to_string(n) + "');";
  return sql;
}
