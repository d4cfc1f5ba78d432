-- Planet dispositions towards the Earth Alliance.
INSERT INTO Dispo_Data VALUES (1, 'Allied');
INSERT INTO Dispo_Data VALUES (2, 'Neutral');
INSERT INTO Dispo_Data VALUES (3, 'Hostile');
