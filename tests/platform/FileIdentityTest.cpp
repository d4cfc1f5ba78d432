// What a file is, as the kept reference connection compares it.

#include "platform/FileIdentity.h"

#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

namespace {

TEST(FileIdentity, ReadsWhereTheFileLivesItsSizeAndBothTimesToTheNanosecond)
{
  TempDir dir;
  std::ofstream("one", std::ios::binary) << "12345";
  std::ofstream("two", std::ios::binary) << "1";
  const timespec times[2] = {{1000000000, 987654321}, {1000000000, 123456789}};
  ASSERT_EQ(utimensat(AT_FDCWD, "one", times, 0), 0);

  FileIdentity one;
  FileIdentity two;
  ASSERT_TRUE(readFileIdentity("one", one));
  ASSERT_TRUE(readFileIdentity("two", two));
  EXPECT_EQ(one.size, 5);
  EXPECT_EQ(one.modifiedSeconds, 1000000000);
  EXPECT_EQ(one.modifiedNanoseconds, 123456789);
  EXPECT_GE(one.changedSeconds, std::time(nullptr) - 600) << "setting the times is a change now";
  EXPECT_EQ(one.device, two.device);
  EXPECT_NE(one.inode, two.inode);

  FileIdentity missing;
  EXPECT_FALSE(readFileIdentity("three", missing));
}



// Each field alone can tell a rewritten file from the one that was read:
// a copy renamed over it has another inode, a rewrite in place of the same
// size and change counter only other times (its modification time may even
// be put back, so only the change time moves).
TEST(FileIdentity, TwoIdentitiesDifferingInAnyOneFieldDiffer)
{
  const FileIdentity base{7, 11, 4096, 1000000000, 500, 1000000001, 600};
  struct Case {
    const char* field;
    void (*change)(FileIdentity&);
  } cases[] = {
    {"device", [](FileIdentity& id) { ++id.device; }},
    {"inode", [](FileIdentity& id) { ++id.inode; }},
    {"size", [](FileIdentity& id) { ++id.size; }},
    {"modification seconds", [](FileIdentity& id) { ++id.modifiedSeconds; }},
    {"modification nanoseconds", [](FileIdentity& id) { ++id.modifiedNanoseconds; }},
    {"change seconds", [](FileIdentity& id) { ++id.changedSeconds; }},
    {"change nanoseconds", [](FileIdentity& id) { ++id.changedNanoseconds; }},
  };
  EXPECT_TRUE(base == base);
  for(const Case& c : cases) {
    SCOPED_TRACE(c.field);
    FileIdentity other = base;
    c.change(other);
    EXPECT_FALSE(other == base);
  }
}

}
