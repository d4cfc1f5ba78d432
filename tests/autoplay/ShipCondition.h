#pragma once

// What the automatic player knows of its own ship's state, read from what the
// game prints: the status blocks and information screens give the hull's
// points, and each hit on the hull takes its damage off them.

#include <string>

class ShipCondition {
public:
  // Reads the status lines and hits in printed.
  void read(const std::string& printed);
  // Forgets everything (a new game, or a saved one continued).
  void reset();
  // Flies on damaged (a repair it cannot pay for): the damage is no longer
  // a reason to look for repairs, until the next hit.
  void acceptDamage() { damaged = false; }

  // The hull is below the share at which the captain retreats and the
  // shields no longer cover it, or, with no points known, it was hit since
  // the last reset.
  bool inDanger() const;
  // Armor or hull have been hit since the ship was last seen whole.
  bool isDamaged() const { return damaged; }
  // The hull's share of its maximum, or -1 when no status showed it yet.
  double hullShare() const;

private:
  bool ownBlock = false;  // the status block being read is the captain's
  double hull = -1;
  double maxHull = -1;
  bool hullHit = false;
  bool shieldsUp = true;  // the shields take the hits
  bool damaged = false;
};
