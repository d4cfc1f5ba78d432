#pragma once

// What a file on disk is at one moment, as stat sees it: the device and inode
// it lives in, its size and its modification and change times to the
// nanosecond. A file replaced, rewritten, truncated, touched or deleted and
// put back no longer shows the identity it had.

#include <cstdint>

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path; false when it cannot be read (the file
// is missing or its folder cannot be searched).
bool readFileIdentity(const char* path, FileIdentity& identity);
