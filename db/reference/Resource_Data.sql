-- Resources. Rows 1-9 are the nine resources a captain holds and trades
-- (read with columns 1-4 and the cost per item in column 13); rows 31-33 are
-- the ores of the asteroid belts (read with columns 1-13).
-- Columns: ID, Name, Description, UnitSize, Note, Grade, OreValue (base of an
-- asteroid's size), OreClass, OName (the ore's name), Hardness, MinYield,
-- MaxYield, Density, UnitCost (Xarn per unit).

-- Tradeable resources, in the order a captain's holdings are listed
INSERT INTO Resource_Data VALUES (1, 'Xarn', 'The crystalline currency of the Reach, accepted at every station.', 0.1, 'Currency', 0, 0.0, '', '', 0, 0, 0, 0.0, 1);
INSERT INTO Resource_Data VALUES (2, 'Rubies', 'Industrial rubies, cut for laser focusing arrays.', 0.5, 'Gemstone', 0, 0.0, '', '', 0, 0, 0, 0.0, 3);
INSERT INTO Resource_Data VALUES (3, 'Diamonds', 'Industrial diamonds for armor plating and drill heads.', 0.5, 'Gemstone', 0, 0.0, '', '', 0, 0, 0, 0.0, 4);
INSERT INTO Resource_Data VALUES (4, 'Draconic', 'Draconic alloy, the structural metal of every shipyard.', 1.0, 'Alloy', 0, 0.0, '', '', 0, 0, 0, 0.0, 2);
INSERT INTO Resource_Data VALUES (5, 'Lithium', 'Lithium cells that store a ship''s weapon charge.', 1.0, 'Metal', 0, 0.0, '', '', 0, 0, 0, 0.0, 2);
INSERT INTO Resource_Data VALUES (6, 'Uranium', 'Enriched uranium for reactors and warheads.', 2.0, 'Fuel', 0, 0.0, '', '', 0, 0, 0, 0.0, 8);
INSERT INTO Resource_Data VALUES (7, 'Plutonium', 'Weapons-grade plutonium for capital reactors and bombs.', 2.0, 'Fuel', 0, 0.0, '', '', 0, 0, 0, 0.0, 12);
INSERT INTO Resource_Data VALUES (8, 'Platinum', 'Platinum bullion, rare and prized by collectors.', 1.0, 'Precious metal', 0, 0.0, '', '', 0, 0, 0, 0.0, 25);
INSERT INTO Resource_Data VALUES (9, 'Nuclear Waste', 'Spent reactor fuel, reprocessed into warheads.', 3.0, 'Hazardous', 0, 0.0, '', '', 0, 0, 0, 0.0, 5);

-- Ores: Name names the asteroid and the mined stack, OName the ore itself.
-- An asteroid's size is OreValue times a random factor of about 0.2 to 4.7.
INSERT INTO Resource_Data VALUES (31, 'Ferrite', 'An iron-rich rock, the commonest asteroid of every belt; its ore feeds the shipyards'' smelters.', 1.0, 'Common', 1, 30.0, 'Metallic', 'Ferrite Ore', 3, 1, 4, 5.2, 64);
INSERT INTO Resource_Data VALUES (32, 'Corundum', 'A crystalline rock veined with corundum, the raw stone of industrial rubies.', 1.0, 'Uncommon', 2, 20.0, 'Crystalline', 'Corundum Ore', 6, 1, 3, 4.0, 120);
INSERT INTO Resource_Data VALUES (33, 'Pitchblende', 'A warm, faintly radiant rock laced with pitchblende, the ore of uranium.', 1.5, 'Rare', 3, 12.0, 'Radioactive', 'Pitchblende Ore', 5, 1, 2, 7.6, 216);
