// Saved games played end to end: a new game saved and continued in a
// second run, save files unfit to continue from, and a game killed in the
// middle of a save.

#include "saves/SaveFixture.h"
#include "saves/SaveGather.h"
#include "saves/SaveTables.h"
#include "saves/SaveWriter.h"

#include "support/ConsoleCapture.h"
#include "support/FixtureDb.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string newGame = "1\nZed\n3\n4\n33\n104\n";
const char BANNER[] = "||KESTREVALDINE V0.5A Build 4||\n";
const char GAME_MENU[] = "1) Show planets within 50LY\n";
const char SAVED[] = "Player data saved successfully!\n";
const char LOADED[] = "Player data loaded successfully!\n";

// A file kept outside the runs' folders for the length of a test.
struct KeptFile {
  TempDir dir;
  fs::path file = dir.path() / "kdSave.sqlite";
};

TEST(SaveGameRun, ASavedGameContinuesInTheNextRun)
{
  KeptFile kept;
  std::string saved;
  GameSetup first;
  first.inspect = [&](const fs::path& folder) {
    fs::copy_file(folder / "kdSave.sqlite", kept.file);
    saved = dumpTables(kept.file);
  };
  // A station trip creates a station, which the save keeps.
  GameRun run = playGame(newGame + "2\n1\ny\n10\n6\n8\n", first);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, SAVED), 1);
  EXPECT_NE(run.output.find("Saving station data.Done\n\n"), std::string::npos);
  EXPECT_EQ(countReports(run.log), 0);
  ASSERT_NE(saved.find("Player_Data\n1:1|3:Zed|"), std::string::npos);

  GameSetup second;
  second.prepare = [&](const fs::path& folder) {
    fs::copy_file(kept.file, folder / "kdSave.sqlite", fs::copy_options::overwrite_existing);
  };
  std::string again;
  second.inspect = [&](const fs::path& folder) { again = dumpTables(folder / "kdSave.sqlite"); };
  // The loaded game runs on: a look at the planet list, then a save.
  run = playGame("2\n1\n0\n6\n8\n", second);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, LOADED), 1);
  EXPECT_EQ(occurrences(run.output, "Please choose one of the following planets to travel to:\n0) Cancel\n1) "), 1);
  EXPECT_EQ(occurrences(run.output, SAVED), 1);
  EXPECT_EQ(occurrences(run.output, BANNER), 1) << "the game loop runs on the loaded game";
  EXPECT_EQ(countReports(run.log), 0);
  EXPECT_EQ(again, saved) << "the continued game saves to the same rows";
}

// A valid save of the fixture game, written where the run will read it.
void writeGoodSave(const fs::path& folder)
{
  ConsoleCapture console;
  LoadedGame game = richGame();
  ASSERT_TRUE(writeSaveRows(gatherSaveRows(game.player, game.world), (folder / "kdSave.sqlite").string()));
}

// A good save with one change made to it.
std::function<void(const fs::path&)> damaged(const std::string& sql)
{
  return [sql](const fs::path& dir) {
    writeGoodSave(dir);
    execSql(dir / "kdSave.sqlite", sql);
  };
}

// The name of the table whose failure notice is `notice` ("" for none).
std::string tableOfNotice(const std::string& notice)
{
  std::string name;
  SaveRows none;
  forEachTable(none, [&](const auto& table, const auto&) {
    if(table.failureText == notice)
      name = table.name;
  });
  return name;
}

// Each file gives the notice of what made it unfit (when one is named) with
// one problem report naming the table and the check, and the main menu
// again with the file as it was. Damaged saves used to load: a planet ID that is not its
// position + 1 crashed the trip there and made the next save put rows on
// other planets; a flag other than 0 or 1, or none for a table with rows,
// dropped the table from the next save; a huge number overflowed the game's
// arithmetic; a NULL number loaded as 0; one parked ship named twice became
// two ships; hardpoint rows beyond the ship's counts gave it weapons it has
// no room for. A refused range, ID or flag check wrote nothing to the log.
TEST(SaveGameRun, AFileUnfitToContinueFromLeadsBackToTheMainMenu)
{
  struct Case { const char* why; std::function<void(const fs::path&)> prepare; const char* notice = nullptr; };
  const Case cases[] = {
    {"missing", [](const fs::path& dir) { fs::remove(dir / "kdSave.sqlite"); }},
    {"empty", [](const fs::path& dir) { std::ofstream(dir / "kdSave.sqlite", std::ios::trunc); }},
    {"garbage", [](const fs::path& dir) { std::ofstream(dir / "kdSave.sqlite") << std::string(5000, '#'); }},
    {"schema-less", [](const fs::path& dir) { makeDb(dir / "kdSave.sqlite", "Create Table Other (A INTEGER);"); }},
    {"wrong schema", [](const fs::path& dir) {
      makeDb(dir / "kdSave.sqlite", "Create Table Player_Data (ID INTEGER, Name TEXT); "
        "Insert Into Player_Data Values (1, 'Zed');");
    }},
    {"truncated", [](const fs::path& dir) {
      writeGoodSave(dir);
      fs::resize_file(dir / "kdSave.sqlite", fs::file_size(dir / "kdSave.sqlite") / 2);
    }},
    {"half-written", damaged("Delete From Generated_Planets; Delete From GPB_Roids;")},
    {"planet IDs far off", damaged("Update Generated_Planets Set ID = ID + 100000"), "loading planet data"},
    {"planet IDs past the last", damaged("Update Generated_Planets Set ID = ID + (Select Count(*) From "
      "Generated_Planets)"), "loading planet data"},
    {"a planet ID 0", damaged("Update Generated_Planets Set ID = 0 Where ID = 2"), "loading planet data"},
    {"negative planet IDs", damaged("Update Generated_Planets Set ID = -ID"), "loading planet data"},
    {"planet IDs reversed", damaged("Update Generated_Planets Set ID = (Select Count(*) + 1 From "
      "Generated_Planets) - ID"), "loading planet data"},
    {"station IDs off", damaged("Update Generated_Stations Set ID = ID + 1000"), "loading station data"},
    {"a flag of 2", damaged("Update Save_Flags Set Flag_Value = 2 Where Flag_Name = 'GPDef'"), "loading save flags"},
    {"a flag of -1", damaged("Update Save_Flags Set Flag_Value = -1 Where Flag_Name = 'PSInv'"),
      "loading save flags"},
    {"no flag for a table with rows", damaged("Delete From Save_Flags Where Flag_Name = 'GPDef'"),
      "loading planet defense data"},
    {"a flag of 0 for a table with rows", damaged("Update Save_Flags Set Flag_Value = 0 Where Flag_Name = "
      "'GPBRoid'"), "loading planet asteroid data"},
    {"a huge initiative", damaged("Update PShip_Data Set MInit = 200000000"), "loading player ship data"},
    {"an initiative wider than 32 bits", damaged("Update PShip_Data Set MInit = 4294967301"),
      "loading player ship data"},
    {"huge Xarn", damaged("Update Player_Data Set Xarn = 2147483648"), "loading player data"},
    {"a negative stack", damaged("Update Player_Station_Inv Set Number_Of_Items = -5 Where Type <> 'Ship'"),
      "loading station inventory data"},
    {"a huge cost multiplier", damaged("Update Generated_Stations Set Cost_Multiplier = 1e9"),
      "loading station data"},
    {"a size beyond a float", damaged("Update Generated_Planets Set EKS = 1e300"), "loading planet data"},
    {"a huge population", damaged("Update Generated_Planets Set Current_Pop = 4000000000000000000"),
      "loading planet data"},
    {"an asteroid far out", damaged("Update GPB_Roids Set XPos = -2000000000"), "loading planet asteroid data"},
    {"a text for a number", damaged("Update Planetary_Defenses Set PDID = 'many'"), "loading planet defense data"},
    {"no Xarn and no experience", damaged("Update Player_Data Set Xarn = NULL, CEXP = NULL"), "loading player data"},
    {"a ship without shield points", damaged("Update PShip_Data Set SPoints = NULL"), "loading player ship data"},
    {"a carried ship named twice", damaged("Insert Into PShip_Inv Select TID + 100, SID, IID, IType, IAmount, ISG2 "
      "From PShip_Inv Where IType = 'Ship'"), "loading player ship cargo data"},
    {"a parked ship named twice", damaged("Insert Into Player_Station_Inv Select TID + 100, SID, IID, "
      "Number_Of_Items, Type, Unit_Space From Player_Station_Inv Where Type = 'Ship'"),
      "loading station inventory data"},
    {"a parked ship also in the hold", damaged("Insert Into PShip_Inv Select 100, SID, (Select IID From "
      "Player_Station_Inv Where Type = 'Ship'), 'Ship', 1, 0 From PShip_Inv Limit 1"),
      "loading station inventory data"},
    {"four lasers on three banks", damaged("Insert Into PShip_WHPVect Values (3, 999999, 'laser')"),
      "loading player ship weapon hardpoint data"},
    {"a bomb on a ship without bomb holds", damaged("Insert Into PShip_WHPVect Values (0, 999999, 'bomb')"),
      "loading player ship weapon hardpoint data"},
    {"a wingman's laser beyond his bank", damaged("Insert Into PWShip_WHPVect Values (1, 999999, 'laser', 1)"),
      "loading wingmen weapon hardpoints"},
  };
  for(const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameSetup setup;
    std::string before;
    setup.prepare = [&](const fs::path& dir) {
      c.prepare(dir);
      before = fileBytes(dir / "kdSave.sqlite");
    };
    setup.inspect = [&](const fs::path& dir) {
      EXPECT_EQ(fileBytes(dir / "kdSave.sqlite"), before) << "the file is left as it was";
    };
    GameRun run = playGame("2\n3\n", setup);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    bool unreadable = run.output.find(shippedMessage(2018)) != std::string::npos;
    bool notLoaded = run.output.find("Loading did not complete successfully.") != std::string::npos;
    EXPECT_TRUE(unreadable != notLoaded) << run.output;
    EXPECT_GE(countReports(run.log), 1) << "the log tells more, as the notices say";
    if(c.notice) {
      EXPECT_EQ(occurrences(run.log, "Bug Description: " + tableOfNotice(c.notice) + ": "), 1) << run.log;
      const std::size_t at = run.output.find(std::string("A problem occured while ") + c.notice + ".");
      EXPECT_NE(at, std::string::npos) << run.output;
      if(at != std::string::npos) {
        EXPECT_EQ(run.output.find("\nLoading ", at), run.output.find("\nLoading did not complete", at))
          << "nothing more is loaded, so the notice stays right above the outcome";
      }
    }
    EXPECT_EQ(occurrences(run.output, BANNER), 2) << "the main menu again";
    EXPECT_EQ(run.output.find(GAME_MENU), std::string::npos) << "never a game on a partial state";
  }
}

// The game under a pipe fed answer by answer, so a test can act between
// two of them (copy the file, or kill the game in the middle of a save).
class LiveGame {
public:
  explicit LiveGame(const fs::path& folder)
  {
    int in[2];
    int out[2];
    if(pipe(in) != 0 || pipe(out) != 0)
      return;
    child = fork();
    if(child == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      close(in[1]);
      close(out[0]);
      fs::current_path(folder);
      setenv("KD_SEED", "3", 1);
      setenv("KD_NO_WAIT", "1", 1);
      execl(KD_BUILD_DIR "/kestrevaldine", "kestrevaldine", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input = in[1];
    output = out[0];
  }
  ~LiveGame()
  {
    kill();
    close(input);
    close(output);
  }

  void send(const std::string& answers)
  {
    ASSERT_EQ(write(input, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  }
  // Reads until text has appeared `count` times in all the output; false
  // when the game ends or the time runs out first.
  bool waitFor(const std::string& text, int count, int seconds)
  {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while(occurrences(transcript, text) < count) {
      if(std::chrono::steady_clock::now() > deadline)
        return false;
      pollfd fd{output, POLLIN, 0};
      if(poll(&fd, 1, 5) > 0) {
        char buffer[4096];
        ssize_t got = read(output, buffer, sizeof buffer);
        if(got <= 0)
          return false;
        transcript.append(buffer, static_cast<std::size_t>(got));
      }
    }
    return true;
  }
  void kill()
  {
    if(child <= 0)
      return;
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
  }

  std::string transcript;

private:
  pid_t child = -1;
  int input = -1;
  int output = -1;
};

// Killed while a large save is under way, the game leaves the file with its
// previous save and a journal of what was being replaced; the next run
// rolls the journal back and continues the previous game.
TEST(SaveGameRun, AGameKilledInTheMiddleOfASaveKeepsThePreviousSave)
{
  TempDir folder;
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdDatabase.sqlite", folder.path() / "kdDatabase.sqlite");
  fs::copy_file(fs::path(KD_BUILD_DIR) / "kdSave.sqlite", folder.path() / "kdSave.sqlite");
  const fs::path save = folder.path() / "kdSave.sqlite";
  std::string previous;
  {
    LiveGame game(folder.path());
    game.send(newGame + "6\n");
    ASSERT_TRUE(game.waitFor(SAVED, 1, 150)) << game.transcript;
    previous = dumpTables(save);
    // A station trip changes the game; its save is cut short.
    game.send("2\n1\ny\n10\n6\n");
    ASSERT_TRUE(game.waitFor("Saving ship data", 2, 60)) << game.transcript;
    game.kill();
    EXPECT_EQ(occurrences(game.transcript, SAVED), 1) << "the second save never finished";
  }
  EXPECT_TRUE(fs::exists(save.string() + "-journal")) << "killed inside the save's transaction";

  GameSetup setup;
  setup.prepare = [&](const fs::path& dir) {
    fs::copy_file(save, dir / "kdSave.sqlite", fs::copy_options::overwrite_existing);
    fs::copy_file(save.string() + "-journal", dir / "kdSave.sqlite-journal");
  };
  std::string after;
  setup.inspect = [&](const fs::path& dir) { after = dumpTables(dir / "kdSave.sqlite"); };
  GameRun run = playGame("2\n8\n", setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(occurrences(run.output, LOADED), 1) << run.output.substr(0, 2000);
  EXPECT_EQ(after, previous);
  EXPECT_NE(after.find("Generated_Stations\nPlayer_Station_Inv\n"), std::string::npos)
    << "the station of the cut save is not there";
}

}
