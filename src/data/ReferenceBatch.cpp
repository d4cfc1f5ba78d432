#include "data/ReferenceBatch.h"

#include <sqlite3.h>



void Database::joinBatch()
{
  if(batchDepth == 0 || referenceReads != ReferenceReads::Batched || inReadTransaction || !connection)
    return;
  // A failed begin leaves the reads to go on one by one, as outside a batch.
  inReadTransaction = sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}



void Database::endBatch()
{
  if(--batchDepth > 0 || !inReadTransaction)
    return;
  // Nothing was written, so ending the transaction cannot lose anything; a
  // connection that cannot end it is dropped and the next read opens anew.
  inReadTransaction = false;
  if(sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    dropKeptConnection();
}
