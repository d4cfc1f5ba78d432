/*
 * Fills a FileIdentity from one stat call, which follows symbolic links, so a link shows its
 * target's identity; on failure the caller's identity stays untouched.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>



bool readFileIdentity(const char* path, FileIdentity& identity)
{
  struct stat status {};
  if(stat(path, &status) != 0)
    return false;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.size = status.st_size;
  identity.modifiedSeconds = status.st_mtim.tv_sec;
  identity.modifiedNanoseconds = status.st_mtim.tv_nsec;
  identity.changedSeconds = status.st_ctim.tv_sec;
  identity.changedNanoseconds = status.st_ctim.tv_nsec;
  return true;
}
