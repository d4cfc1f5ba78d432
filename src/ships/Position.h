#pragma once

// A point in a battle or near an asteroid, in km.

struct Position {
  int x = 0;
  int y = 0;
  int z = 0;
};
