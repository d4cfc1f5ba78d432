#include "pilots/Player.h"

#include "pilots/CounterOp.h"



Player::Player()
{
  rank = "Private";
  affiliation = "Earth Alliance";
}



void Player::changeCexpLvl(int amount, const std::string& op)
{
  applyCounterOp(CEXPLvl, amount, op);
}



void Player::addRelationship(const Relationship& relationship)
{
  relationships.push_back(relationship);
}
