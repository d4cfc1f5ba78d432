/*
 * Builds ship stacks from a record and changes stack amounts by operation word.
 */
#include "ships/InventoryItem.h"

#include "ships/OperationWord.h"

// The explicit type() overrides the member's default "none".
InventoryItem::InventoryItem(const ShipRecord& record, bool bIsShip, int iid, int amount)
  : record(record), iid(iid), amount(amount), isg2(record.SG2), type(), bIsShip(bIsShip)
{
}



void InventoryItem::modifyAmount(int value, const std::string& op)
{
  applyOperationWord(amount, value, op);
}
