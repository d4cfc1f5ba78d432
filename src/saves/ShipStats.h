#pragma once

// The ship columns of a save, copied between a ship (flying or parked) and
// its save row in either direction: the rows name their fields after the
// ship's, so one copy serves the writer and the reader.

// Stats, hardpoint counts and spread slots: what every ship row keeps.
template <class To, class From>
void copyShipStats(To& to, const From& from)
{
  to.Name = from.Name;
  to.Class = from.Class;
  to.TLevel = from.TLevel;
  to.SPoints = from.SPoints;
  to.APoints = from.APoints;
  to.HPoints = from.HPoints;
  to.MSPoints = from.MSPoints;
  to.MAPoints = from.MAPoints;
  to.MHPoints = from.MHPoints;
  to.MInit = from.MInit;
  to.LB = from.LB;
  to.MT = from.MT;
  to.BH = from.BH;
  to.RM = from.RM;
  to.HWB = from.HWB;
  to.WHP = from.WHP;
  to.ULB = from.ULB;
  to.UMT = from.UMT;
  to.UBH = from.UBH;
  to.URM = from.URM;
  to.UHWB = from.UHWB;
  to.Max_Weapon_Spreads = from.Max_Weapon_Spreads;
}

// The stats plus what a PShip_Data row adds: size, capacity and the ship's
// place (SSID, STID, Location).
template <class To, class From>
void copyShipRow(To& to, const From& from)
{
  copyShipStats(to, from);
  to.SG2 = from.SG2;
  to.MCSpace = from.MCSpace;
  to.SSID = from.SSID;
  to.STID = from.STID;
  to.Location = from.Location;
}
