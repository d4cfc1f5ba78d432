#pragma once

// A small reference database for the world's tests, made in a temporary
// working folder: the messages the world prints, planetary shields 1-18
// ("Shield <id>", strength 100 x id) and defenses 101-118 ("Defense <id>",
// integrity 10 x id), the three ores 31-33, the name fragments and the given
// planet names. Messages print as "MSG<number>" so a test sees which one.

#include "support/FixtureDb.h"

#include <string>
#include <vector>

// SQL inserting the planet names, IDs from 1.
std::string planetNamesSql(const std::vector<std::string>& names);

// SQL of the whole fixture; extraSql runs last (to change or add rows).
std::string worldFixtureSql(const std::vector<std::string>& planetNames, const std::string& extraSql = "");

// The names "Planet 1" ... "Planet <count>".
std::vector<std::string> numberedPlanetNames(int count);

// A temporary folder holding kdDatabase.sqlite made from worldFixtureSql.
class WorldFixture {
public:
  explicit WorldFixture(const std::vector<std::string>& planetNames = numberedPlanetNames(20),
    const std::string& extraSql = "");

  TempDir dir;
};
