#pragma once

// The ship columns of a save, copied between a ship (flying or parked) and
// its save row in either direction: the rows build on the ship's own stats
// and loadout, so one copy serves the writer and the reader.

#include "ships/ShipStats.h"

// Stats, used hardpoint counts and spread slots: what every ship row keeps.
template <class To, class From>
void copyShipStats(To& to, const From& from)
{
  static_cast<ShipStats&>(to) = from;
  static_cast<ShipLoadout&>(to) = from;
}

// The stats plus the ship's place (SSID, STID, Location), which a PShip_Data
// row adds.
template <class To, class From>
void copyShipRow(To& to, const From& from)
{
  copyShipStats(to, from);
  to.SSID = from.SSID;
  to.STID = from.STID;
  to.Location = from.Location;
}
