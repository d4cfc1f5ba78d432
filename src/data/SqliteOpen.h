#pragma once

// The one way the game opens an SQLite file, for the reference reads and the
// saved game alike.

struct sqlite3;

// sqlite3_open_v2(file, &connection, flags): SQLite's result, with the
// connection (if any) in connection. Before the first open SQLite's memory
// statistics are switched off: they cost a lock and a count on every
// allocation it makes (several per read), and the game reads none of them.
// They can only be switched off before SQLite starts, so every open of the
// game comes here and whichever opens first switches them off.
int openSqliteFile(const char* file, sqlite3*& connection, int flags);
