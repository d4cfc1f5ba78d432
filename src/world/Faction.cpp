/*
 * Rows are picked by index, so moving one changes which faction a given roll stands for.
 */
#include "world/Faction.h"

const std::array<Faction, 7> gFactions{{
  {"Earth Alliance", "Human", "Allied"},
  {"Sluikan Imperium", "Sluikan", "Hostile"},
  {"Juslorth Empire", "Juslorth", "Hostile"},
  {"Visar Collectorate", "Visar", ""},
  {"Adent Council", "Adent", ""},
  {"Prokl Unity", "Prokl", ""},
  {"Groz Hermiteag", "Groz", ""},
}};
