// The play folder of the installed game, prepared from the installed
// databases.

#include "platform/PlayFolder.h"
#include "platform/Settings.h"

#include "support/FixtureDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text)
{
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // caller goes on. An existing file is replaced.
  std::ofstream(file, std::ios::binary) << text;
}

// An installed data folder whose two "databases" say which copy they are.
fs::path installedData(const TempDir& dir, const std::string& version)
{
  fs::path data = dir.path() / "usr" / "share" / "kestrevaldine";
  fs::create_directories(data);
  write(data / "kdDatabase.sqlite", "content " + version);
  write(data / "kdSave.sqlite", "empty save " + version);
  return data;
}

TEST(PlayFolder, AFirstStartMakesTheFolderWithBothDatabases)
{
  TempDir dir;
  // None of these folders exists yet, so prepare has to create the whole chain.
  fs::path play = dir.path() / "home" / ".local" / "share" / "kestrevaldine";
  // An empty string means success; otherwise the string describes the problem.
  EXPECT_EQ(playfolder::prepare(installedData(dir, "1"), play), "");
  EXPECT_EQ(dir.read("home/.local/share/kestrevaldine/kdDatabase.sqlite"), "content 1");
  EXPECT_EQ(dir.read("home/.local/share/kestrevaldine/kdSave.sqlite"), "empty save 1");
}

TEST(PlayFolder, EveryStartRefreshesTheContentButNeverTheSave)
{
  TempDir dir;
  fs::path play = dir.path() / "play";
  fs::create_directories(play);
  write(play / "kdDatabase.sqlite", "content 0");
  write(play / "kdSave.sqlite", "the player's game");
  write(play / "KD_Log.txt", "old reports");
  // The installed save says "empty save 2", so copying it over the player's would show in the
  // check below.
  EXPECT_EQ(playfolder::prepare(installedData(dir, "2"), play), "");
  EXPECT_EQ(dir.read("play/kdDatabase.sqlite"), "content 2");
  EXPECT_EQ(dir.read("play/kdSave.sqlite"), "the player's game");
  EXPECT_EQ(dir.read("play/KD_Log.txt"), "old reports");
}

TEST(PlayFolder, AProblemNamesThePathInvolved)
{
  TempDir dir;
  fs::path data = installedData(dir, "1");
  // A plain file, which can neither serve as the play folder nor have a folder made beneath it.
  write(dir.path() / "file", "");
  fs::path noSave = dir.path() / "nosave";
  fs::create_directories(noSave);
  // Only the save is missing here, so the problem has to name that file and not the content
  // database.
  write(noSave / "kdDatabase.sqlite", "content");

  struct Case { fs::path data; fs::path play; std::string mentions; const char* why; } cases[] = {
    {data, dir.path() / "file", (dir.path() / "file").string(), "a file where the folder should be"},
    {data, dir.path() / "file" / "play", (dir.path() / "file" / "play").string(), "a file above the folder"},
    {dir.path() / "missing", dir.path() / "p1", (dir.path() / "missing" / "kdDatabase.sqlite").string(), "no installed database"},
    {noSave, dir.path() / "p2", (noSave / "kdSave.sqlite").string(), "no installed save"},
  };
  for(const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::string problem = playfolder::prepare(c.data, c.play);
    EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
  }
}

TEST(PlayFolder, AFolderWithTheReferenceDatabaseIsKept)
{
  TempDir dir;
  write(dir.path() / "kdDatabase.sqlite", "content");
  // The test changes no folder itself and relies on the TempDir being the current one. The
  // database found there is enough for enterPlayFolder to stay.
  EXPECT_EQ(playfolder::enterPlayFolder(), "");
  EXPECT_EQ(fs::current_path(), dir.path());
}

// Restores one environment variable when the test ends.
class SavedVariable {
public:
  explicit SavedVariable(const char* name) : name(name)
  {
    const char* value = std::getenv(name);
    // Copied, because the pointer from getenv may no longer be valid once the variable is changed.
    if(value)
      saved = value;
    // Tells an unset variable from one set to an empty text, as the two are restored in different
    // ways.
    wasSet = value != nullptr;
  }
  ~SavedVariable()
  {
    if(wasSet)
      setenv(name, saved.c_str(), 1);
    else
      unsetenv(name);
  }
  // Null removes the variable, so a case can test "unset" as well as "empty".
  void set(const char* value)
  {
    if(value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name;
  std::string saved;
  bool wasSet = false;
};

TEST(PlayFolder, TheFolderComesFromTheFirstSettingGiven)
{
  // KD_PLAY_DIR is used as it stands, XDG_DATA_HOME gets the game's folder name added, and HOME
  // gets .local/share before that name. An empty value counts as unset, so the next one is tried;
  // with none left the path is empty.
  struct Case { const char* playDir; const char* dataHome; const char* home; const char* folder; } cases[] = {
    {"/p", "/d", "/h", "/p"},
    {"", "/d", "/h", "/d/kestrevaldine"},
    {nullptr, nullptr, "/h", "/h/.local/share/kestrevaldine"},
    {"", "", "", ""},
    {nullptr, nullptr, nullptr, ""},
  };
  // The three are saved before the loop changes them, and their destructors restore them even if a
  // check fails.
  SavedVariable playDir("KD_PLAY_DIR");
  SavedVariable dataHome("XDG_DATA_HOME");
  SavedVariable home("HOME");
  for(const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    playDir.set(c.playDir);
    dataHome.set(c.dataHome);
    home.set(c.home);
    EXPECT_EQ(settings::playFolder(), fs::path(c.folder));
  }
}

}
