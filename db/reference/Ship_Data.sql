-- Ship types, in seven classes of rising size, strength and price.
-- Columns: ID, Name, Description, Class, MSPoints (shield), MAPoints (armor),
-- MHPoints (hull), WHP (all hardpoints), LB (laser banks), MT (missile turrets),
-- RM (railgun mounts), HWB (heavy weapons bays), BH (bomb holds), MInit
-- (initiative and km per move), SG2 (space the ship takes when parked),
-- MCSpace (cargo hold), TLevel, then the price in Xarn, Rubies, Diamonds,
-- Draconic, Uranium and Plutonium.

-- Frigates: every new captain starts in one of these five, and a private's
-- opponents and their escorts fly them too, armed with a weapon or two per
-- bank. A captain starts with one laser, one missile and one bomb and never
-- fits more, so a starting frigate has one bank of each: more banks would
-- only arm his opponents.
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'An Earth Alliance patrol frigate without a weak side: middling shields, armor, hull and speed. One laser bank, one missile turret and one bomb hold.', 'Frigate', 130.0, 165.0, 210.0, 3, 1, 1, 0, 0, 1, 6, 180.0, 70.0, 1, 800, 240, 200, 240, 65, 40);
INSERT INTO Ship_Data VALUES (2, 'Osprey', 'A fast Earth Alliance scout frigate: the quickest of its class, it acts first in every round, and its shields, the strongest of any frigate, take the first hits and charge back after each battle. Its armor is the thinnest and it has the fewest points in all. One laser bank, one missile turret and one bomb hold.', 'Frigate', 175.0, 130.0, 195.0, 3, 1, 1, 0, 0, 1, 7, 200.0, 75.0, 1, 920, 275, 230, 275, 75, 45);
INSERT INTO Ship_Data VALUES (3, 'Rifter', 'A Prokl Unity raider frigate with the deepest hull of its class and a roomy cargo hold, behind thin shields and armor. One laser bank, one missile turret and one bomb hold.', 'Frigate', 115.0, 135.0, 255.0, 3, 1, 1, 0, 0, 1, 6, 215.0, 85.0, 1, 1040, 310, 260, 310, 85, 50);
INSERT INTO Ship_Data VALUES (4, 'Incurses', 'A Visar Collectorate escort frigate with the heaviest armor of its class, but the slowest: every other frigate acts before it in a round, and its hull is the thinnest. One laser bank, one missile turret and one bomb hold.', 'Frigate', 110.0, 215.0, 180.0, 3, 1, 1, 0, 0, 1, 4, 235.0, 90.0, 1, 1160, 350, 290, 350, 95, 60);
INSERT INTO Ship_Data VALUES (5, 'Morgul', 'A Groz Hermiteag gunboat with the largest cargo hold of its class and heavy armor and hull, but the weakest shields and a slow drive: only the Incurses acts later in a round. The dearest frigate. One laser bank, one missile turret and one bomb hold.', 'Frigate', 100.0, 180.0, 230.0, 3, 1, 1, 0, 0, 1, 5, 250.0, 100.0, 1, 1280, 385, 320, 385, 100, 65);

-- Destroyers
INSERT INTO Ship_Data VALUES (6, 'Kestrel', 'The Earth Alliance line destroyer: balanced, dependable and easy to refit.', 'Destroyer', 210.0, 260.0, 330.0, 5, 2, 2, 0, 0, 1, 14, 500.0, 160.0, 2, 3600, 1080, 900, 1080, 290, 180);
INSERT INTO Ship_Data VALUES (7, 'Halberd', 'An Adent Council destroyer whose shield emitters come from its cruiser yards.', 'Destroyer', 295.0, 260.0, 335.0, 6, 3, 2, 0, 0, 1, 16, 550.0, 175.0, 2, 4140, 1240, 1035, 1240, 330, 205);
INSERT INTO Ship_Data VALUES (8, 'Corvane', 'A Visar Collectorate missile destroyer that escorts ore convoys through the belts.', 'Destroyer', 235.0, 340.0, 450.0, 6, 2, 3, 0, 0, 1, 15, 600.0, 190.0, 2, 4680, 1405, 1170, 1405, 375, 235);
INSERT INTO Ship_Data VALUES (9, 'Talon', 'A Sluikan Imperium strike destroyer, armored at the bow for head-on attack runs.', 'Destroyer', 255.0, 460.0, 425.0, 7, 3, 3, 0, 0, 1, 17, 650.0, 210.0, 2, 5220, 1565, 1305, 1565, 420, 260);
INSERT INTO Ship_Data VALUES (10, 'Vindicator', 'The Earth Alliance''s heavy destroyer, built after the first Juslorth raids.', 'Destroyer', 325.0, 405.0, 535.0, 8, 3, 3, 0, 0, 2, 15, 700.0, 225.0, 2, 5760, 1730, 1440, 1730, 460, 290);

-- Cruisers
INSERT INTO Ship_Data VALUES (11, 'Paladin', 'An Earth Alliance cruiser that serves as flagship of most frontier patrols.', 'Cruiser', 480.0, 600.0, 750.0, 8, 3, 3, 0, 0, 2, 16, 1200.0, 320.0, 3, 10000, 3000, 2500, 3000, 800, 500);
INSERT INTO Ship_Data VALUES (12, 'Sentinel', 'An Adent Council picket cruiser with deep shield banks.', 'Cruiser', 670.0, 605.0, 755.0, 9, 4, 3, 0, 0, 2, 18, 1320.0, 350.0, 3, 11500, 3450, 2875, 3450, 920, 575);
INSERT INTO Ship_Data VALUES (13, 'Thresher', 'A Juslorth Empire raiding cruiser with a wide missile spread.', 'Cruiser', 535.0, 780.0, 1025.0, 9, 3, 4, 0, 0, 2, 17, 1440.0, 385.0, 3, 13000, 3900, 3250, 3900, 1040, 650);
INSERT INTO Ship_Data VALUES (14, 'Marauder', 'A Groz Hermiteag cruiser whose layered armor is welded from salvaged hulls.', 'Cruiser', 555.0, 1060.0, 1020.0, 10, 4, 4, 0, 0, 2, 19, 1560.0, 415.0, 3, 14500, 4350, 3625, 4350, 1160, 725);
INSERT INTO Ship_Data VALUES (15, 'Vigilant', 'A Visar Collectorate cruiser fitted with a railgun mount for convoy duty.', 'Cruiser', 745.0, 930.0, 1165.0, 11, 4, 4, 1, 0, 2, 17, 1680.0, 450.0, 3, 16000, 4800, 4000, 4800, 1280, 800);
INSERT INTO Ship_Data VALUES (16, 'Warden', 'The Earth Alliance heavy cruiser, the last ship of its class before the capital lines.', 'Cruiser', 845.0, 1010.0, 1320.0, 12, 5, 4, 1, 0, 2, 18, 1800.0, 480.0, 3, 17500, 5250, 4375, 5250, 1400, 875);

-- Battle Cruisers
INSERT INTO Ship_Data VALUES (17, 'Avenger', 'An Earth Alliance battle cruiser, fast enough to run down raiders and strong enough to fight them.', 'Battle Cruiser', 1050.0, 1300.0, 1650.0, 11, 4, 4, 1, 0, 2, 18, 2600.0, 650.0, 4, 26000, 7800, 6500, 7800, 2080, 1300);
INSERT INTO Ship_Data VALUES (18, 'Tyrant', 'A Sluikan Imperium battle cruiser with an armored prow and a heavy laser array.', 'Battle Cruiser', 1060.0, 1820.0, 1850.0, 12, 5, 4, 1, 0, 2, 20, 2860.0, 715.0, 4, 29900, 8970, 7475, 8970, 2390, 1495);
INSERT INTO Ship_Data VALUES (19, 'Reaver', 'A Juslorth Empire battle cruiser built to break convoys and bomb colonies.', 'Battle Cruiser', 1300.0, 1610.0, 2250.0, 13, 4, 5, 1, 0, 3, 19, 3120.0, 780.0, 4, 33800, 10140, 8450, 10140, 2705, 1690);
INSERT INTO Ship_Data VALUES (20, 'Gladius', 'An Adent Council battle cruiser with shield banks drawn from its battleships.', 'Battle Cruiser', 1785.0, 1680.0, 2130.0, 14, 5, 5, 1, 0, 3, 21, 3380.0, 845.0, 4, 37700, 11310, 9425, 11310, 3015, 1885);
INSERT INTO Ship_Data VALUES (21, 'Retribution', 'The Earth Alliance''s heaviest battle cruiser, commissioned after the attempted coup.', 'Battle Cruiser', 1630.0, 2020.0, 2685.0, 15, 5, 5, 2, 0, 3, 19, 3640.0, 910.0, 4, 41600, 12480, 10400, 12480, 3330, 2080);

-- Battleships
INSERT INTO Ship_Data VALUES (22, 'Dreadnought', 'The Earth Alliance battleship of the line, the backbone of the home fleet.', 'Battleship', 2300.0, 2900.0, 3600.0, 16, 6, 5, 1, 1, 3, 20, 5500.0, 1300.0, 5, 65000, 19500, 16250, 19500, 5200, 3250);
INSERT INTO Ship_Data VALUES (23, 'Colossus', 'A Prokl Unity battleship whose hull is grown in orbit over decades.', 'Battleship', 2320.0, 3250.0, 5040.0, 17, 6, 6, 1, 1, 3, 22, 6050.0, 1430.0, 5, 74750, 22425, 18690, 22425, 5980, 3740);
INSERT INTO Ship_Data VALUES (24, 'Bastion', 'An Adent Council battleship, slow and almost impossible to break.', 'Battleship', 2995.0, 4675.0, 4465.0, 19, 7, 6, 2, 1, 3, 21, 6600.0, 1560.0, 5, 84500, 25350, 21125, 25350, 6760, 4225);
INSERT INTO Ship_Data VALUES (25, 'Harbinger', 'A Sluikan Imperium battleship that leads the Imperium''s sieges.', 'Battleship', 3440.0, 4340.0, 5140.0, 21, 7, 7, 2, 1, 4, 23, 7150.0, 1690.0, 5, 94250, 28275, 23560, 28275, 7540, 4710);
INSERT INTO Ship_Data VALUES (26, 'Juggernaut', 'The Juslorth Empire''s great battleship, feared along every border of the Reach.', 'Battleship', 3745.0, 4935.0, 6125.0, 22, 8, 7, 2, 1, 4, 21, 7700.0, 1820.0, 5, 104000, 31200, 26000, 31200, 8320, 5200);

-- Motherships (command ships)
INSERT INTO Ship_Data VALUES (27, 'Citadel', 'An Earth Alliance mothership that carries a fleet''s repair yards and command staff.', 'Mothership', 5000.0, 6300.0, 7900.0, 23, 8, 8, 2, 1, 4, 22, 11000.0, 2700.0, 6, 170000, 51000, 42500, 51000, 13600, 8500);
INSERT INTO Ship_Data VALUES (28, 'Hivemother', 'A Juslorth Empire mothership that spawns raiding wings from its bays.', 'Mothership', 5040.0, 7410.0, 10175.0, 24, 8, 9, 2, 1, 4, 24, 12100.0, 2970.0, 6, 195500, 58650, 48875, 58650, 15640, 9775);
INSERT INTO Ship_Data VALUES (29, 'Covenant', 'An Adent Council command ship from which the Council governs its outer systems.', 'Mothership', 7750.0, 7420.0, 9305.0, 24, 9, 8, 2, 1, 4, 23, 13200.0, 3240.0, 6, 221000, 66300, 55250, 66300, 17680, 11050);
INSERT INTO Ship_Data VALUES (30, 'Progenitor', 'A Visar Collectorate mothership, a moving market and foundry for its convoys.', 'Mothership', 6800.0, 9425.0, 11280.0, 25, 9, 9, 2, 1, 4, 25, 14300.0, 3510.0, 6, 246500, 73950, 61625, 73950, 19720, 12325);
INSERT INTO Ship_Data VALUES (31, 'Leviathan', 'A Groz Hermiteag mothership built around a hollowed asteroid.', 'Mothership', 6290.0, 12120.0, 12860.0, 26, 9, 9, 2, 2, 4, 23, 15400.0, 3780.0, 6, 272000, 81600, 68000, 81600, 21760, 13600);
INSERT INTO Ship_Data VALUES (32, 'Overseer', 'A Sluikan Imperium command ship that directs the Imperium''s battle lines.', 'Mothership', 8800.0, 10585.0, 13270.0, 28, 10, 9, 2, 2, 5, 24, 16500.0, 4050.0, 6, 297500, 89250, 74375, 89250, 23800, 14875);
INSERT INTO Ship_Data VALUES (33, 'Matriarch', 'A Prokl Unity mothership that carries whole colonies between the stars.', 'Mothership', 8600.0, 11380.0, 16305.0, 29, 10, 10, 2, 2, 5, 22, 17600.0, 4320.0, 6, 323000, 96900, 80750, 96900, 25840, 16150);
INSERT INTO Ship_Data VALUES (34, 'Sanctuary', 'The Earth Alliance''s fleet mothership, a station with engines.', 'Mothership', 10120.0, 12750.0, 15990.0, 30, 10, 10, 3, 2, 5, 25, 18700.0, 4590.0, 6, 348500, 104550, 87125, 104550, 27880, 17425);
INSERT INTO Ship_Data VALUES (35, 'Dominion', 'The Sluikan Imperium''s throne ship, the largest command ship of the Reach.', 'Mothership', 10780.0, 14200.0, 17030.0, 31, 11, 10, 3, 2, 5, 23, 19800.0, 4860.0, 6, 374000, 112200, 93500, 112200, 29920, 18700);

-- Titans
INSERT INTO Ship_Data VALUES (36, 'Ragnarok', 'An Earth Alliance titan, one of three ever finished; a fleet in a single hull.', 'Titan', 11000.0, 13800.0, 17300.0, 32, 11, 11, 3, 2, 5, 24, 24000.0, 5600.0, 7, 450000, 135000, 112500, 135000, 36000, 22500);
INSERT INTO Ship_Data VALUES (37, 'Apocalypse', 'A Juslorth Empire titan whose bombardment decks can silence a world.', 'Titan', 11705.0, 16230.0, 21315.0, 34, 11, 12, 3, 2, 6, 26, 26400.0, 6160.0, 7, 517500, 155250, 129375, 155250, 41400, 25875);
INSERT INTO Ship_Data VALUES (38, 'Eclipse', 'A Sluikan Imperium titan shrouded in layered shields.', 'Titan', 17050.0, 16255.0, 20380.0, 34, 12, 11, 3, 2, 6, 25, 28800.0, 6720.0, 7, 585000, 175500, 146250, 175500, 46800, 29250);
INSERT INTO Ship_Data VALUES (39, 'Oblivion', 'A Groz Hermiteag titan assembled from the wrecks of a dozen battleships.', 'Titan', 13465.0, 24400.0, 24705.0, 36, 12, 12, 3, 3, 6, 27, 31200.0, 7280.0, 7, 652500, 195750, 163125, 195750, 52200, 32625);
INSERT INTO Ship_Data VALUES (40, 'Cataclysm', 'A Visar Collectorate titan that guards the Collectorate''s richest systems.', 'Titan', 17095.0, 21445.0, 28165.0, 37, 12, 12, 4, 3, 6, 25, 33600.0, 7840.0, 7, 720000, 216000, 180000, 216000, 57600, 36000);
INSERT INTO Ship_Data VALUES (41, 'Worldbreaker', 'The Juslorth Empire''s second titan, named for what it did at its first battle.', 'Titan', 17600.0, 24290.0, 31830.0, 39, 13, 13, 4, 3, 6, 26, 36000.0, 8400.0, 7, 787500, 236250, 196875, 236250, 63000, 39375);
INSERT INTO Ship_Data VALUES (42, 'Erebus', 'A Prokl Unity titan, grown over a century and never yet defeated.', 'Titan', 19865.0, 26110.0, 35705.0, 40, 13, 13, 4, 3, 7, 24, 38400.0, 8960.0, 7, 855000, 256500, 213750, 256500, 68400, 42750);
INSERT INTO Ship_Data VALUES (43, 'Aeon', 'The Adent Council''s titan, the strongest ship of the seven powers.', 'Titan', 23275.0, 29200.0, 36605.0, 42, 14, 14, 4, 3, 7, 27, 40800.0, 9520.0, 7, 922500, 276750, 230625, 276750, 73800, 46125);
