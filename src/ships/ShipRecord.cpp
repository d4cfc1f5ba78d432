/*
 * Fills a ship record's stats from a flying ship or a table row.
 */
#include "ships/ShipRecord.h"

#include "ships/Ship.h"

void ShipRecord::setFromShipData(const Ship& ship)
{
  // The cast limits the copy to the ShipStats part, so the record's other fields stay.
  static_cast<ShipStats&>(*this) = ship;
}



void ShipRecord::setFromShipData(const ShipDataRow& row)
{
  takeShipData(row);
}
