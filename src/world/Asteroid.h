#pragma once

// One asteroid of a belt: a lump of one ore at a position in the belt, mined
// down unit by unit until it is gone.

#include "ships/Position.h"

#include <string>

class Asteroid {
public:
  Asteroid() = default;
  Asteroid(const std::string& aName, const std::string& oName, const std::string& aDesc,
    int oreId, float size, float amount, int x, int y, int z);

  std::string getName() const { return AName; }
  std::string getOName() const { return OName; }
  std::string getDescription() const { return ADesc; }
  int getOreId() const { return AOID; }
  float getSize() const { return ASize; }
  float getOreAmount() const { return OAmount; }
  int getX() const { return XPos; }
  int getY() const { return YPos; }
  int getZ() const { return ZPos; }
  Position getPosition() const { return Position{XPos, YPos, ZPos}; }

  // "add" / "sub" / "set" on the ore left; any other word changes nothing.
  // No bound: mining removes the asteroid before it would go below 0.
  void modifyOreAmount(float value, const std::string& op);

public:
  std::string AName;   // the ore row's name
  std::string OName;   // the mineral's name; also the name of the mined stack
  int AOID = 0;        // the ore's Resource_Data ID
  std::string ADesc;
  float ASize = 0;     // amount of ore material
  float OAmount = 0;   // minable ore left, in units
  int XPos = 0;        // km, in the belt's frame
  int YPos = 0;
  int ZPos = 0;
};
