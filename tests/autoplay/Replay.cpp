/*
 * Turns recorded runs into replay text and back, and plays them against the game again. The text
 * is read with one cursor, and the byte count before each run's answers lets them be taken as they
 * stand. A replay starts a new process per run in one shared folder, so files left by a run are
 * there for the next. It stops after the first run that shows a fault.
 */
#include "autoplay/Replay.h"

#include "autoplay/GameProcess.h"
#include "autoplay/RunChecks.h"

#include <sstream>

namespace fs = std::filesystem;



std::string formatReplay(const std::vector<RecordedRun>& runs, const std::vector<std::string>& notes)
{
  std::string text;
  for(const std::string& note : notes) {
    // A note may span several lines, and each needs its own "#": a bare "seed 17" inside a note
    // would otherwise be read as the start of a run.
    std::istringstream lines(note);
    for(std::string line; std::getline(lines, line);)
      text += "# " + line + "\n";
  }
  // The line end added after the answers isn't counted: "2\n8\n" is written as "answers 4" and is
  // followed by an empty line.
  for(const RecordedRun& run : runs)
    text += "seed " + std::to_string(run.seed) + "\nanswers " + std::to_string(run.answers.size()) + "\n"
      + run.answers + "\n";
  return text;
}



std::string parseReplay(const std::string& text, std::vector<RecordedRun>& runs)
{
  runs.clear();
  std::size_t at = 0;
  int lineNumber = 0;
  // Leaves at just past the line end, which is where the counted answers begin after an "answers"
  // line.
  auto nextLine = [&](std::string& line) {
    if(at >= text.size())
      return false;
    std::size_t end = text.find('\n', at);
    if(end == std::string::npos)
      end = text.size();
    line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    return true;
  };
  for(std::string line; nextLine(line);) {
    if(line.empty() || line[0] == '#')
      continue;
    RecordedRun run;
    unsigned long long count = 0;
    if(std::sscanf(line.c_str(), "seed %u", &run.seed) != 1)
      return "line " + std::to_string(lineNumber) + ": \"seed N\" expected";
    if(!nextLine(line) || std::sscanf(line.c_str(), "answers %llu", &count) != 1)
      return "line " + std::to_string(lineNumber) + ": \"answers N\" expected";
    if(at + count > text.size())
      return "line " + std::to_string(lineNumber) + ": fewer than " + std::to_string(count) + " bytes of answers";
    run.answers = text.substr(at, count);
    at += count;
    // The line end after the answers.
    if(at < text.size() && text[at] == '\n')
      ++at;
    runs.push_back(run);
  }
  return runs.empty() ? "no run in the file" : "";
}



std::vector<std::string> replayRuns(const std::vector<RecordedRun>& runs, double screenSeconds)
{
  std::vector<std::string> faults;
  GameFolder folder;
  for(std::size_t r = 0; r < runs.size() && faults.empty(); ++r) {
    GameProcess game(folder.path(), runs[r].seed);
    std::istringstream answers(runs[r].answers);
    std::string printed;
    std::string answer;
    // n numbers the answer the game is waiting for, so a fault under "answer 3" arose after two
    // answers were sent.
    for(int n = 1;; ++n) {
      GameProcess::Wait wait = game.readScreen(printed, screenSeconds);
      std::string where = "run " + std::to_string(r + 1) + ", answer " + std::to_string(n) + ": ";
      if(wait == GameProcess::Wait::TimedOut) {
        faults.push_back(where + "no question within " + std::to_string(screenSeconds) + " s");
        break;
      }
      if(wait == GameProcess::Wait::Exited) {
        for(const std::string& fault : checkRunEnd(game, folder.path()))
          faults.push_back(where + fault);
        break;
      }
      if(!std::getline(answers, answer)) {
        // checkRunEnd() reads the exit code and signal, so a game still asking when the answers
        // run out is finished first.
        game.finish(screenSeconds);
        for(const std::string& fault : checkRunEnd(game, folder.path()))
          faults.push_back(where + fault);
        break;
      }
      // Emptied before sending, so the next reading holds only what the game prints after this
      // answer.
      printed.clear();
      game.send(answer);
    }
  }
  return faults;
}
