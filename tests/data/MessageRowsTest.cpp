// Every message number the game's code shows must have a row in the shipped
// reference database; a missing one prints an empty line and logs a problem.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every match's first group, as a number.
void addNumbers(std::set<int>& numbers, const std::string& text, const std::regex& pattern)
{
  for(std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    numbers.insert(std::stoi((*it)[1]));
}

// The message numbers the code names, and any it passes literally to
// getMsgText or printMsg.
std::set<int> messageNumbersInCode()
{
  std::set<int> numbers;
  const fs::path src = fs::path(KD_SOURCE_DIR) / "src";
  addNumbers(numbers, fileText(src / "data" / "MessageNumbers.h"), std::regex("constexpr int \\w+ = ([0-9]+);"));
  std::regex call("(?:getMsgText|printMsg)\\(\\s*([0-9]+)\\s*\\)");
  for(const auto& entry : fs::recursive_directory_iterator(src)) {
    if(entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
      addNumbers(numbers, fileText(entry.path()), call);
  }
  return numbers;
}

TEST(MessageRows, EveryMessageTheCodeShowsHasARow)
{
  std::set<int> numbers = messageNumbersInCode();
  ASSERT_FALSE(numbers.empty());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(KD_BUILD_DIR "/kdDatabase.sqlite", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT Text FROM Msg_Data WHERE ID = ?", -1, &query, nullptr), SQLITE_OK);
  for(int number : numbers) {
    sqlite3_reset(query);
    sqlite3_bind_int(query, 1, number);
    EXPECT_EQ(sqlite3_step(query), SQLITE_ROW) << "message " << number << " has no row";
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
}

}
