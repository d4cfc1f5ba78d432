/*
 * Gives new records their default rank and faction, and changes a record's own level and
 * relationships.
 */
#include "pilots/Player.h"

#include "ships/OperationWord.h"



Player::Player()
{
  rank = "Private";
  affiliation = "Earth Alliance";
}



void Player::changeCexpLvl(int amount, const std::string& op)
{
  applyOperationWord(CEXPLvl, amount, op);
}



void Player::addRelationship(const Relationship& relationship)
{
  relationships.push_back(relationship);
}
