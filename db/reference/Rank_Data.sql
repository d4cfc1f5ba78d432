-- Rank titles, lowest first. The opponent generator compares the player's
-- rank with these exact texts and draws opponent ranks from the first rows.
INSERT INTO Rank_Data VALUES (1, 'Private');
INSERT INTO Rank_Data VALUES (2, 'Private First Class');
INSERT INTO Rank_Data VALUES (3, 'Sub-Lieutenant');
INSERT INTO Rank_Data VALUES (4, 'Lieutenant');
INSERT INTO Rank_Data VALUES (5, 'Lieutenant-Commander');
INSERT INTO Rank_Data VALUES (6, 'Commander');
INSERT INTO Rank_Data VALUES (7, 'Captain');
INSERT INTO Rank_Data VALUES (8, 'Commodore');
INSERT INTO Rank_Data VALUES (9, 'Admiral');
