#include "autoplay/Session.h"

#include "autoplay/GameProcess.h"
#include "autoplay/RunChecks.h"
#include "autoplay/Goals.h"
#include "autoplay/SaveDump.h"
#include "autoplay/Screen.h"
#include "autoplay/ResourceLedger.h"
#include "autoplay/RewardTable.h"
#include "autoplay/ShipCondition.h"
#include "autoplay/Strategy.h"
#include "support/ShippedMessage.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// How many of the last screens a fault's report shows.
constexpr std::size_t KEPT_SCREENS = 6;
// Answers away from the game menu before the player counts as stuck.
constexpr int STUCK_ANSWERS = 1000;
// The same screen, word for word, this many times in a row is a loop.
constexpr int SAME_SCREEN_LIMIT = 50;

// What the session is doing at the game menu besides playing: reading every
// information section (before a save), only those that confirm a claim (the
// resources and the assets), saving, quitting.
enum class Step { ReadInfo, ReadEvidence, Save, Quit };

// The information sections that show the captain's resources and the
// assets in storage.
const int EVIDENCE_SECTIONS[] = {3, 8};

// The first line where two texts differ, for a report.
std::string firstDifference(const std::string& before, const std::string& after)
{
  std::istringstream a(before);
  std::istringstream b(after);
  std::string lineA;
  std::string lineB;
  for(int n = 1;; ++n) {
    bool moreA = static_cast<bool>(std::getline(a, lineA));
    bool moreB = static_cast<bool>(std::getline(b, lineB));
    if(!moreA && !moreB)
      return "no difference";
    if(!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(n) + ": before \"" + (moreA ? lineA : "<end>") + "\", after \""
        + (moreB ? lineB : "<end>") + "\"";
  }
}

class Session {
public:
  explicit Session(const SessionConfig& config);
  SessionResult run();

private:
  // Plays one start of the game until it ends; false when the session
  // must stop (a fault, or the turns or the time are used up).
  bool playRun();
  std::string answerFor(const Screen& screen, const ScreenKind* kind);
  std::string atGameMenu(const Screen& screen, const ScreenKind* kind);
  std::string atInformation(const Screen& screen, const ScreenKind* kind);
  void afterSave(const Screen& screen);
  void checkRewards(const Screen& screen);
  void endRun(const GameProcess& game);
  void keep(const Screen& screen, const std::string& answer);
  void note(const std::string& text);
  void readShipCondition(const Screen& screen, const ScreenKind* kind);
  void noteUnknown(const Screen& screen);
  void fault(const std::string& text);
  bool timeIsUp() const;

  SessionConfig config;
  SessionResult result;
  GoalTracker goals;
  Strategy strategy;
  GameFolder folder;
  Clock::time_point start;

  std::deque<std::string> recent;      // the last screens and answers
  std::ofstream transcript;            // every screen and answer, when asked for
  ShipCondition condition;             // the captain's ship as last seen
  ResourceLedger resources;            // the captain's resources as last seen
  std::deque<Step> plan;               // steps queued for the game menu
  std::size_t nextSaveTurn = 0;        // index into config.saveTurns
  bool quitting = false;               // the session asked the game to end
  bool continueNext = false;           // the next start continues the save
  bool continued = false;              // this start continued a save
  bool comparePending = false;         // compare once back in a continued game
  bool saving = false;                 // the last game-menu pick was the save
  bool capturing = false;              // reading every information section
  bool checking = false;               // reading the evidence sections
  int section = 0;                     // the next section to read (an index while checking)
  int checkedAtTurn = -1;              // the turn the evidence sections were last read
  std::string capture;                 // the sections read this time
  std::string infoBeforeSave;          // as read before the last save
  std::string dumpAtSave;              // the save file after the last save
  int staying = 0;                     // answers since the game menu
  int sameScreen = 0;
  std::string lastCurrent;
};



Session::Session(const SessionConfig& sessionConfig)
  : config(sessionConfig), strategy(sessionConfig.seed), start(Clock::now())
{
  if(!config.transcript.empty())
    transcript.open(config.transcript, std::ios::binary);
}



SessionResult Session::run()
{
  while(result.faults.empty() && result.turns < config.turns && !timeIsUp())
    if(!playRun())
      break;
  if(result.faults.empty()) {
    for(const std::string& line : goals.missed(config.turns * 2 / 3))
      fault(line);
  }
  result.goals = goals.summary();
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for(const std::string& screen : recent)
    result.lastScreens += screen;
  return result;
}



bool Session::playRun()
{
  result.runs.push_back({config.seed, ""});
  continued = false;
  quitting = false;
  capturing = false;
  checking = false;
  staying = 0;
  condition.reset();
  resources = ResourceLedger();
  GameProcess game(folder.path(), config.seed);
  for(;;) {
    std::string printed;
    GameProcess::Wait wait = game.readScreen(printed, config.screenSeconds);
    if(wait == GameProcess::Wait::TimedOut) {
      recent.push_back(printed);
      fault("no question within " + std::to_string(static_cast<int>(config.screenSeconds))
        + " s after the last answer (the game hangs or works without end)");
      return false;
    }
    Screen screen = parseScreen(printed);
    goals.observe(screen, result.turns);
    if(resources.read(screen.printed))
      goals.complete(goal::EARN);
    checkRewards(screen);
    if(wait == GameProcess::Wait::Exited) {
      keep(screen, "<the game ended>");
      endRun(game);
      if(!quitting && result.faults.empty())
        note("the game ended by itself (turn " + std::to_string(result.turns) + ")");
      return result.faults.empty();
    }
    const ScreenKind* kind = recognise(screen);
    readShipCondition(screen, kind);
    std::string answer = answerFor(screen, kind);
    keep(screen, answer);
    if(!result.faults.empty())
      return false;
    result.runs.back().answers += answer + "\n";
    ++result.answers;
    game.send(answer);
  }
}



std::string Session::answerFor(const Screen& screen, const ScreenKind* kind)
{
  if(kind && std::string(kind->name) == "game menu")
    return atGameMenu(screen, kind);
  ++staying;
  sameScreen = screen.current == lastCurrent ? sameScreen + 1 : 0;
  lastCurrent = screen.current;
  if(staying > STUCK_ANSWERS)
    fault("dead end: " + std::to_string(STUCK_ANSWERS) + " answers without getting back to the game menu");
  if(sameScreen >= SAME_SCREEN_LIMIT)
    fault("dead end: the same screen " + std::to_string(SAME_SCREEN_LIMIT) + " times in a row");
  if(!kind && screen.prompt == Prompt::Number)
    noteUnknown(screen);
  if(kind && std::string(kind->name) == "main menu") {
    // A continue that finds no game shows the main menu again: play anew.
    if(continueNext) {
      continueNext = false;
      continued = true;
      goals.startGame(false);
      return std::to_string(screen.optionNumber("Continue Game"));
    }
    if(continued && comparePending)
      fault("\"2) Continue Game\" did not load the game just saved");
    continued = false;
    comparePending = false;
    goals.startGame(true);
    return std::to_string(screen.optionNumber("New Game"));
  }
  if(kind && std::string(kind->name) == "information")
    return atInformation(screen, kind);
  if(quitting && screen.prompt == Prompt::YesNo)
    return "y";
  return strategy.answer(screen, kind, goals, staying, {});
}



std::string Session::atGameMenu(const Screen& screen, const ScreenKind* kind)
{
  ++result.turns;
  staying = 0;
  sameScreen = 0;
  if(saving)
    afterSave(screen);
  if(comparePending && plan.empty()) {
    // Back in the continued game: read the information screens again and
    // save again; both must match what was there before the quit.
    plan = {Step::ReadInfo, Step::Save};
  }
  if(plan.empty() && nextSaveTurn < config.saveTurns.size() && result.turns >= config.saveTurns[nextSaveTurn]) {
    ++nextSaveTurn;
    plan = {Step::ReadInfo, Step::Save, Step::Quit};
  }
  if(plan.empty() && (result.turns >= config.turns || timeIsUp()))
    plan = {Step::Quit};
  // A claim the information screens confirm is read at once, but not at
  // every turn when they show nothing new.
  if(plan.empty() && goals.wantsInformation() && checkedAtTurn + 1 < result.turns)
    plan = {Step::ReadEvidence};
  if(!plan.empty()) {
    Step step = plan.front();
    plan.pop_front();
    switch(step) {
    case Step::ReadInfo:
      capturing = true;
      section = 1;
      capture.clear();
      return std::to_string(screen.optionNumber("Ship Status"));
    case Step::ReadEvidence:
      checking = true;
      section = 0;
      checkedAtTurn = result.turns;
      return std::to_string(screen.optionNumber("Ship Status"));
    case Step::Save:
      saving = true;
      return std::to_string(screen.optionNumber("Save Game"));
    case Step::Quit:
      quitting = true;
      continueNext = result.turns < config.turns && !timeIsUp() && !dumpAtSave.empty();
      return std::to_string(screen.optionNumber("Quit"));
    }
  }
  return strategy.answer(screen, kind, goals, 0, {"Save Game", "Quit"});
}



std::string Session::atInformation(const Screen& screen, const ScreenKind* kind)
{
  if(checking) {
    if(section < static_cast<int>(std::size(EVIDENCE_SECTIONS)))
      return std::to_string(EVIDENCE_SECTIONS[section++]);
    checking = false;
    return std::to_string(screen.optionNumber("Leave Information Database"));
  }
  if(!capturing)
    return strategy.answer(screen, kind, goals, staying, {});
  capture += screen.printed;
  if(section <= 8)
    return std::to_string(section++);
  capturing = false;
  goals.complete(goal::INFO_SCREENS);
  if(comparePending && continued && capture != infoBeforeSave)
    fault("the information screens differ after saving and continuing: " + firstDifference(infoBeforeSave, capture));
  infoBeforeSave = capture;
  return std::to_string(screen.optionNumber("Leave Information Database"));
}



void Session::afterSave(const Screen& screen)
{
  saving = false;
  goals.enable(goal::SAVE, result.turns);
  if(screen.printed.find(shippedMessage(2001)) != std::string::npos) {
    fault("\"Save Game\" answered \"" + shippedMessage(2001) + "\" instead of saving");
    return;
  }
  SaveDump dump = dumpSave(folder.path() / "kdSave.sqlite");
  if(!dump.error.empty()) {
    fault("the save file cannot be read after saving: " + dump.error);
    return;
  }
  if(dump.playerRows == 0) {
    fault("saving wrote no Player_Data row");
    return;
  }
  goals.complete(goal::SAVE);
  if(comparePending && continued) {
    comparePending = false;
    goals.complete(goal::CONTINUE);
    if(dump.text != dumpAtSave)
      fault("the save file differs when the continued game is saved again: "
        + firstDifference(dumpAtSave, dump.text));
  }
  dumpAtSave = dump.text;
  goals.enable(goal::CONTINUE, result.turns);
}



void Session::checkRewards(const Screen& screen)
{
  // Every ship class that counts a kill carries Combat EXP for its victor.
  RewardTable table = readRewardTable(screen.printed);
  if(table.kills() > 0 && table.added["Combat EXP"] <= 0)
    fault("the reward table counts " + std::to_string(table.kills()) + " ship(s) destroyed but adds no Combat EXP");
}



void Session::endRun(const GameProcess& game)
{
  for(const std::string& text : checkRunEnd(game, folder.path()))
    fault(text);
  if(quitting) {
    comparePending = continueNext;
    if(continueNext && config.beforeContinue)
      config.beforeContinue(folder.path());
  }
  else {
    // The game ended by itself (the captain died): go on from the last
    // save when there is one.
    continueNext = !dumpAtSave.empty();
    comparePending = false;
  }
}



void Session::keep(const Screen& screen, const std::string& answer)
{
  recent.push_back(screen.printed + "\n[answer: " + answer + "]\n");
  if(transcript.is_open())
    transcript << recent.back() << std::flush;
  while(recent.size() > KEPT_SCREENS)
    recent.pop_front();
}



void Session::readShipCondition(const Screen& screen, const ScreenKind* kind)
{
  condition.read(screen.printed);
  // The repair docks offer a repair only for a damaged ship; one the
  // captain cannot pay for is put off.
  if(kind && std::string(kind->name) == "repair docks" && !screen.offers("Repair"))
    condition.reset();
  for(int unpaid : {2014, 2024})
    if(screen.printed.find(shippedMessage(unpaid)) != std::string::npos)
      condition.acceptDamage();
  strategy.setDanger(condition.inDanger());
  strategy.setDamaged(condition.isDamaged());
}



void Session::note(const std::string& text)
{
  if(std::find(result.notes.begin(), result.notes.end(), text) == result.notes.end())
    result.notes.push_back(text);
}



void Session::noteUnknown(const Screen& screen)
{
  // Known by its first line that is not an option, and its first options.
  std::istringstream lines(screen.current);
  std::string heading;
  for(std::string line; heading.empty() && std::getline(lines, line);)
    if(!line.empty() && line.find(") ") == std::string::npos)
      heading = line;
  // Numbers (a position, an amount) do not make another screen.
  heading = std::regex_replace(heading, std::regex("-?[0-9]+"), "#");
  std::string text = "\"" + heading + "\"";
  for(std::size_t i = 0; i < screen.options.size() && i < 3; ++i)
    text += " | " + std::to_string(screen.options[i].number) + ") " + screen.options[i].text;
  if(std::find(result.unknownScreens.begin(), result.unknownScreens.end(), text) == result.unknownScreens.end())
    result.unknownScreens.push_back(text);
}



void Session::fault(const std::string& text)
{
  result.faults.push_back("turn " + std::to_string(result.turns) + ", answer " + std::to_string(result.answers)
    + ": " + text);
}



bool Session::timeIsUp() const
{
  return std::chrono::duration<double>(Clock::now() - start).count() > config.seconds;
}
}



SessionResult playSession(const SessionConfig& config)
{
  Session session(config);
  return session.run();
}
