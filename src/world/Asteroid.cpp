/*
 * Stores an asteroid's given values as they are and leaves changes to its ore amount to
 * applyOperationWord, which works on OAmount directly.
 */
#include "world/Asteroid.h"

#include "ships/OperationWord.h"


Asteroid::Asteroid(const std::string& aName, const std::string& oName, const std::string& aDesc,
  int oreId, float size, float amount, int x, int y, int z)
  : AName(aName), OName(oName), AOID(oreId), ADesc(aDesc), ASize(size), OAmount(amount),
    XPos(x), YPos(y), ZPos(z)
{
}



void Asteroid::modifyOreAmount(float value, const std::string& op)
{
  applyOperationWord(OAmount, value, op);
}
