#include "stations/CloneFacility.h"

#include <iostream>



bool handlePlayerDeath(World&)
{
  std::cout << "Your ship has been destroyed and your body lost to the sea of stars.\n";
  std::cout << "Gameover...\n";
  return true;
}
