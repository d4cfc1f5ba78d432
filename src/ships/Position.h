#pragma once

// A point in a battle or near an asteroid, in km, and the distance between
// two of them that every range test and every position screen uses.

struct Position {
  int x = 0;
  int y = 0;
  int z = 0;
};

// The straight-line distance in km, rounded half up to two decimals. Each
// coordinate is taken as a float, the squares are summed in float and the
// root is taken in double and narrowed to float, so every screen and every
// range test agrees on the same value to the last digit.
float distanceBetween(const Position& a, const Position& b);
