#pragma once

// A small reference database for the battle tests and a clean battle: ships
// 1-3 with known hardpoints, a few weapons of each kind the opponents are
// armed with, the nine ranks, the seven races, the name fragments and the
// messages the battle screens print (worded "msg N"). The globals of a
// battle start fresh and are cleared again at the end.

#include "combat/BattleState.h"
#include "combat/FireControl.h"
#include "pilots/Opponent.h"
#include "pilots/Player.h"
#include "support/MessageFixture.h"


#include <string>

inline const std::string BATTLE_ROWS = R"SQL(
INSERT INTO Ship_Data VALUES
  (1, 'Skiff', '', 'Frigate', 100, 100, 100, 1, 1, 0, 0, 0, 0, 10, 100, 50, 1, 10, 0, 0, 0, 0, 0),
  (2, 'Cutter', '', 'Frigate', 100, 100, 200, 3, 2, 1, 0, 0, 0, 12, 100, 50, 1, 20, 0, 0, 0, 0, 0),
  (3, 'Lugger', '', 'Frigate', 100, 100, 300, 3, 1, 1, 0, 0, 1, 14, 100, 50, 1, 30, 0, 0, 0, 0, 0);
INSERT INTO Weapon_Data VALUES
  (1, 'Laser One', '', 5, 10, 0, 1, 5, 20, 40, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (5, 'Laser Five', '', 5, 10, 0, 1, 5, 20, 40, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (32, 'Missile Two', '', 10, 20, 0, 1, 5, 20, 180, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (35, 'Missile Five', '', 10, 20, 0, 1, 5, 20, 180, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null'),
  (104, 'Bomb Two', '', 10, 20, 3, 1, 5, 20, 40, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'null');
INSERT INTO Rank_Data VALUES (1, 'Private'), (2, 'Private First Class'), (3, 'Sub-Lieutenant'),
  (4, 'Lieutenant'), (5, 'Lieutenant-Commander'), (6, 'Commander'), (7, 'Captain'), (8, 'Commodore'),
  (9, 'Admiral');
INSERT INTO Race_Data VALUES (1, 'Human'), (2, 'Sluikan'), (3, 'Juslorth'), (4, 'Visar'), (5, 'Adent'),
  (6, 'Prokl'), (7, 'Groz');
INSERT INTO Name_DB VALUES (1, 'Al'), (42, 'Rook'), (43, 'Wren'), (44, 'Kite'), (45, 'Lark'), (46, 'Crow'),
  (47, 'Tern'), (86, 'a');
)SQL";

// A battle in a temporary folder with the fixture database; the captain,
// the opponent and the battle state start as new records.
class BattleFixture {
public:
  BattleFixture()
  {
    makeDb("kdDatabase.sqlite", referenceSchema() + BATTLE_ROWS
      + messageRows({5, 26, 1000, 2002, 2005, 2006}));
    clearBattle();
  }
  ~BattleFixture() { clearBattle(); }
  BattleFixture(const BattleFixture&) = delete;
  BattleFixture& operator=(const BattleFixture&) = delete;

  static void clearBattle()
  {
    gPlayer = Player();
    gOpponent = Opponent();
    gBattleState = BattleState();
    gFireControl = FireControl();
  }

  TempDir dir;
};
