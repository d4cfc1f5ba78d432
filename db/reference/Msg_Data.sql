-- Placeholder rows until the full message set lands.
INSERT INTO Msg_Data VALUES (1, '================================');
INSERT INTO Msg_Data VALUES (5, 'That is not one of the choices.');
INSERT INTO Msg_Data VALUES (2001, 'That is not available yet.');
INSERT INTO Msg_Data VALUES (2017, 'There is no saved game.');
INSERT INTO Msg_Data VALUES (2018, 'The saved game could not be read.');
