#pragma once

// ReferenceBatch: marks a long run of reference reads that no answer, wait,
// save or load interrupts (a new game's universe, the installations of the
// planet list's slots, a load's reference reads). While one lives, the reads
// on its Database share one read transaction on the kept connection instead
// of each taking and dropping SQLite's lock and checking the file anew: the
// file's identity is checked once, when the first read of the batch begins
// the transaction, and the transaction ends with the outermost batch.
// Until then the reads see the file as it was when the transaction began:
// another program's write through SQLite waits on the lock, and a file
// renamed over it is not waited for but read from the next batch (or the
// next read outside one) on.
//
// On that file the reads give what they give outside a batch: the same rows,
// flags and reports, and a read that fails is read again on a fresh
// connection (which begins the transaction anew). Place a batch so that it
// ends before the next answer is read, before any wait and before a save is
// written; a load's batch runs inside the load's own read of the save file.

#include "data/Database.h"

class ReferenceBatch {
public:
  explicit ReferenceBatch(Database& database = gDatabase) : database(database) { database.beginBatch(); }
  ReferenceBatch(const ReferenceBatch&) = delete;
  ReferenceBatch& operator=(const ReferenceBatch&) = delete;
  ~ReferenceBatch() { database.endBatch(); }

private:
  Database& database;
};
