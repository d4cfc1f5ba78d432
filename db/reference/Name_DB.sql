-- Fragments of the captains' names. A word is a root, sometimes with a prefix
-- in front (the root is then written in lower case: Tor + Merik = Tormerik)
-- and sometimes with a suffix after it (Merik + us = Merikus).

-- Prefixes.
INSERT INTO Name_DB VALUES (1, 'Al');
INSERT INTO Name_DB VALUES (2, 'Bel');
INSERT INTO Name_DB VALUES (3, 'Cor');
INSERT INTO Name_DB VALUES (4, 'Dar');
INSERT INTO Name_DB VALUES (5, 'Ren');
INSERT INTO Name_DB VALUES (6, 'Mal');
INSERT INTO Name_DB VALUES (7, 'Tor');
INSERT INTO Name_DB VALUES (8, 'Var');

-- Roots.
INSERT INTO Name_DB VALUES (42, 'Yrrek');
INSERT INTO Name_DB VALUES (43, 'Merik');
INSERT INTO Name_DB VALUES (44, 'Ostran');
INSERT INTO Name_DB VALUES (45, 'Zhaal');
INSERT INTO Name_DB VALUES (46, 'Kyvos');
INSERT INTO Name_DB VALUES (47, 'Thal');

-- Suffixes.
INSERT INTO Name_DB VALUES (86, 'a');
INSERT INTO Name_DB VALUES (87, 'el');
INSERT INTO Name_DB VALUES (88, 'is');
INSERT INTO Name_DB VALUES (89, 'on');
INSERT INTO Name_DB VALUES (90, 'us');
INSERT INTO Name_DB VALUES (91, 'ar');
INSERT INTO Name_DB VALUES (92, 'as');
INSERT INTO Name_DB VALUES (93, 'ix');
INSERT INTO Name_DB VALUES (94, 'or');
INSERT INTO Name_DB VALUES (95, 'ien');
