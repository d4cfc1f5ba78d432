#pragma once

// Who fires and what is hit in one shot. An entry point builds both on its
// stack; only the fields the kind of shot names are set.

class Planet;
class PlanetaryDefense;
class PlanetaryShield;
struct Pilot;

struct FireSource {
  Pilot* pilot = nullptr;                // the firing pilot; null for a defense's shot
  PlanetaryDefense* defense = nullptr;   // the firing defense of a defense's shot
};

struct FireTarget {
  Pilot* pilot = nullptr;                // the ship hit
  PlanetaryShield* shield = nullptr;
  PlanetaryDefense* defense = nullptr;
  Planet* planet = nullptr;              // for the population
};
