// The kept reader: one connection to the reference file kept open from read to
// read while the file stays the same, with one statement kept per table.

#include "data/Database.h"

#include <sqlite3.h>



void Database::setReferenceReads(ReferenceReads how)
{
  referenceReads = how;
  dropKeptConnection();
}



bool Database::startKeptRead()
{
  if(!connectionKept)
    return false;
  // Inside a batch's transaction the file's identity was checked when it
  // began, and the lock it holds keeps other connections' writes out.
  if(!inReadTransaction) {
    FileIdentity identity;
    if(!readFileIdentity(REFERENCE_FILE, identity) || !(identity == keptIdentity))
      return false;
    joinBatch();
  }
  keepingStatements = true;
  return true;
}



int Database::takeKeptStatement()
{
  statement = nullptr;
  sqlite3_stmt*& kept = keptStatements[static_cast<int>(table)][static_cast<int>(queryRows)];
  if(!kept) {
    int result = sqlite3_prepare_v2(connection, queryText(true).c_str(), -1, &kept, nullptr);
    if(result != SQLITE_OK) {
      sqlite3_finalize(kept);
      kept = nullptr;
      return result;
    }
  }
  if(queryRows == QueryRows::ById) {
    int result = sqlite3_bind_int(kept, 1, queryNumber);
    if(result != SQLITE_OK)
      return result;
  }
  statement = kept;
  return SQLITE_OK;
}



void Database::finalizeKeptStatements()
{
  for(auto& byRows : keptStatements)
    for(sqlite3_stmt*& kept : byRows) {
      sqlite3_finalize(kept);
      kept = nullptr;
    }
}



void Database::dropKeptConnection()
{
  if(!connectionKept)
    return;
  finalizeKeptStatements();
  sqlite3_close_v2(connection);
  connection = nullptr;
  connectionKept = false;
  inReadTransaction = false;
}
