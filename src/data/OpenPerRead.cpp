// The open-per-read reader: a read on a connection opened for it alone, the
// plain way of reading and the fall-back of a kept read that failed. A way of
// reading that keeps its connection keeps this one after a good read.

#include "data/Database.h"



std::optional<FileIdentity> Database::startFreshRead(bool& failed)
{
  // The identity is taken before the open (which drops a kept connection),
  // so a file replaced in between shows as changed at the next read.
  keepingStatements = referenceReads != ReferenceReads::OpenPerRead;
  FileIdentity identity;
  bool identified = readFileIdentity(REFERENCE_FILE, identity);
  openReferenceDatabase(failed);
  if(keepingStatements)
    joinBatch();
  if(!identified)
    return std::nullopt;
  return identity;
}



void Database::endFreshRead(bool& failed, const std::optional<FileIdentity>& identity)
{
  if(keepingStatements && identity && !failed && connection) {
    connectionKept = true;
    keptIdentity = *identity;
  }
  else
    close(failed);
  keepingStatements = false;
}
