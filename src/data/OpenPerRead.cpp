// The open-per-read reader: a read on a connection opened for it alone, the
// plain way of reading and the fall-back of a kept read that failed. A way of
// reading that keeps its connection keeps this one after a good read.

#include "data/Database.h"



void Database::startFreshRead(bool& failed)
{
  // The identity is taken before the open, so a file replaced in between
  // shows as changed at the next read.
  dropKeptConnection();
  keepingStatements = referenceReads != ReferenceReads::OpenPerRead;
  freshIdentified = readFileIdentity(REFERENCE_FILE, freshIdentity);
  openReferenceDatabase(failed);
  if(keepingStatements)
    joinBatch();
}



void Database::endFreshRead(bool& failed)
{
  if(keepingStatements && freshIdentified && !failed && connection) {
    connectionKept = true;
    keptIdentity = freshIdentity;
  }
  else
    close(failed);
  keepingStatements = false;
}
