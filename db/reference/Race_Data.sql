-- The peoples of the seven factions, in the order of the faction roll:
-- Earth Alliance, Sluikan Imperium, Juslorth Empire, Visar Collectorate,
-- Adent Council, Prokl Unity, Groz Hermiteag.
INSERT INTO Race_Data VALUES (1, 'Human');
INSERT INTO Race_Data VALUES (2, 'Sluikan');
INSERT INTO Race_Data VALUES (3, 'Juslorth');
INSERT INTO Race_Data VALUES (4, 'Visar');
INSERT INTO Race_Data VALUES (5, 'Adent');
INSERT INTO Race_Data VALUES (6, 'Prokl');
INSERT INTO Race_Data VALUES (7, 'Groz');
