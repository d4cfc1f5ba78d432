#pragma once

// One run of the real game, driven answer by answer over pipes: the game
// starts in a given folder with KD_SEED and KD_NO_WAIT, its output is read
// until it waits for the next answer (it is blocked reading its standard
// input) or it ends, and each answer is written as one line.

#include <filesystem>
#include <string>
#include <sys/types.h>

class GameProcess {
public:
  enum class Wait { Answer, Exited, TimedOut };

  // Starts build/kestrevaldine in folder; throws std::runtime_error when it
  // cannot be started.
  GameProcess(const std::filesystem::path& folder, unsigned seed);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Appends what the game prints to text until it waits for an answer, it
  // ends, or seconds pass without either.
  Wait readScreen(std::string& text, double seconds);
  // Writes answer and a line end to the game's standard input.
  void send(const std::string& answer);
  // Closes the game's input (it then ends as if the player quit) and waits
  // up to seconds for it to end; kills it after that.
  void finish(double seconds);

  bool exited() const { return hasExited; }
  // The exit status; -1 when the game was killed or ended by a signal.
  int exitCode() const { return status; }
  // Everything written to standard error so far.
  const std::string& errors() const { return errorText; }

private:
  // Whether the game is blocked reading an answer; where that cannot be
  // told, whether it has been quiet for a while.
  bool waitsForInput(bool quiet) const;
  bool collectExit(bool block);
  void drain(std::string& text);

  pid_t child = -1;
  int input = -1;
  int output = -1;
  int errorsFd = -1;
  bool outputClosed = false;
  bool errorsClosed = false;
  bool hasExited = false;
  int status = -1;
  std::string errorText;
};
