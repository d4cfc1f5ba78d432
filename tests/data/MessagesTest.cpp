/*
 * Checks getMsgText against a database with two messages, numbers 5 and 7, written anew for each
 * test. Number 6 falls in the gap and must give an empty text, one report in the log and one line
 * on the console.
 */
#include "data/Messages.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"

#include <gtest/gtest.h>

namespace {

class MessageFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    makeDb("kdDatabase.sqlite", referenceSchema()
      + "INSERT INTO Msg_Data VALUES (5, 'Invalid choice.'), (7, 'Seven.');");
  }

  // Built before the console capture and before SetUp, which writes the database into it.
  TempDir dir;
  ConsoleCapture console;
};

TEST_F(MessageFixture, GivesTheTextOfANumber)
{
  EXPECT_EQ(getMsgText(5), "Invalid choice.");
  EXPECT_EQ(getMsgText(7), "Seven.");
  EXPECT_EQ(getMsgText(5), "Invalid choice.") << "the second read does not see the first";
  EXPECT_EQ(dir.read("KD_Log.txt"), "");
}

TEST_F(MessageFixture, ANumberWithoutARowGivesAnEmptyTextAndOneReport)
{
  EXPECT_EQ(getMsgText(6), "");
  std::string log = dir.read("KD_Log.txt");
  EXPECT_EQ(countReports(log), 1);
  EXPECT_NE(log.find("Bug Name: SQL Code 8"), std::string::npos);
  EXPECT_EQ(console.output(), "0\n") << "the log says on the console whether it existed";
}

TEST_F(MessageFixture, NumbersBelowOneHaveNoText)
{
  EXPECT_EQ(getMsgText(0), "");
  EXPECT_EQ(getMsgText(-3), "");
}

}
