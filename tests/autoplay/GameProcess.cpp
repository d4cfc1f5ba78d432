/*
 * Runs the game as a child process with its three standard streams on pipes. The constructor forks
 * and starts it; a caller then alternates readScreen and send, and ends with finish or lets the
 * destructor kill what still runs. drain reads without blocking, and readScreen judges by the end
 * of output, the unread input and the child's state which outcome to return. collectExit reaps the
 * child and records its status once.
 */
#include "autoplay/GameProcess.h"

#include "support/ProcessState.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// Off Linux's /proc the game is taken to wait once it printed a prompt and
// stayed quiet this long.
constexpr auto QUIET_FALLBACK = std::chrono::milliseconds(300);

double secondsSince(Clock::time_point start)
{
  return std::chrono::duration<double>(Clock::now() - start).count();
}
}



GameProcess::GameProcess(const fs::path& folder, unsigned seed)
{
  int in[2];
  int out[2];
  int err[2];
  if(pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
    throw std::runtime_error("no pipe for the game");
  child = fork();
  if(child < 0)
    throw std::runtime_error("no process for the game");
  if(child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must drop its copies, above all the write end of its own input: with that open it
    // would never see the end of input when finish closes the parent's end.
    for(int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
      close(fd);
    if(chdir(folder.c_str()) != 0)
      _exit(126);
    setenv("KD_SEED", std::to_string(seed).c_str(), 1);
    setenv("KD_NO_WAIT", "1", 1);
    std::string binary = KD_BUILD_DIR "/kestrevaldine";
    // execl returns only on failure. _exit then skips the exit handlers and buffered output that
    // fork copied from the parent; the caller sees status 127, or 126 for a bad folder, not an
    // exception.
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  // While the parent held a write end, read would never return 0 and the end of the game's output
  // would go unnoticed.
  close(out[1]);
  close(err[1]);
  input = in[1];
  output = out[0];
  errorsFd = err[0];
  fcntl(output, F_SETFL, O_NONBLOCK);
  fcntl(errorsFd, F_SETFL, O_NONBLOCK);
  // A game that ended must not end the driver with SIGPIPE on the next write.
  std::signal(SIGPIPE, SIG_IGN);
}



GameProcess::~GameProcess()
{
  if(!hasExited) {
    kill(child, SIGKILL);
    collectExit(true);
  }
  for(int fd : {input, output, errorsFd})
    if(fd >= 0)
      close(fd);
}



GameProcess::Wait GameProcess::readScreen(std::string& text, double seconds)
{
  auto start = Clock::now();
  std::size_t before = text.size();
  auto lastOutput = start;
  for(;;) {
    pollfd fds[2] = {{output, POLLIN, 0}, {errorsFd, POLLIN, 0}};
    poll(fds, 2, 5);
    std::size_t had = text.size();
    drain(text);
    if(text.size() != had)
      lastOutput = Clock::now();
    if(outputClosed) {
      // Standard output ended: the game is ending; collect it.
      while(!collectExit(false)) {
        if(secondsSince(start) > seconds) {
          kill(child, SIGKILL);
          collectExit(true);
          return Wait::TimedOut;
        }
        poll(nullptr, 0, 5);
      }
      drain(text);
      return Wait::Exited;
    }
    // Every answer is followed by some output before the next question, so
    // a read that began before that output cannot be taken for the next one.
    if(text.size() > before) {
      // Bytes still unread in the pipe mean the game has not taken the last answer yet.
      int pending = 0;
      ioctl(input, FIONREAD, &pending);
      if(pending == 0 && waitsForInput(Clock::now() - lastOutput > QUIET_FALLBACK)) {
        // Picks up text printed between the drain above and the moment the game began to wait.
        drain(text);
        return Wait::Answer;
      }
    }
    // The game is left running here, unlike in the timeout above, which kills it.
    if(secondsSince(start) > seconds)
      return Wait::TimedOut;
  }
}



void GameProcess::send(const std::string& answer)
{
  std::string line = answer + "\n";
  const char* at = line.data();
  std::size_t left = line.size();
  while(left > 0) {
    ssize_t wrote = write(input, at, left);
    if(wrote <= 0)
      return;  // the game has ended; readScreen reports it
    at += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}



void GameProcess::finish(double seconds)
{
  if(input >= 0) {
    close(input);
    // Keeps the destructor from closing the descriptor a second time.
    input = -1;
  }
  std::string rest;
  if(!hasExited && readScreen(rest, seconds) == Wait::TimedOut) {
    kill(child, SIGKILL);
    collectExit(true);
  }
}



bool GameProcess::waitsForInput(bool quiet) const
{
  return readsStandardInput(child).value_or(quiet);
}



bool GameProcess::collectExit(bool block)
{
  if(hasExited)
    return true;
  int raw = 0;
  pid_t got = waitpid(child, &raw, block ? 0 : WNOHANG);
  if(got != child)
    return false;
  hasExited = true;
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  signalNumber = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  return true;
}



void GameProcess::drain(std::string& text)
{
  char buffer[8192];
  auto readAll = [&buffer](int fd, std::string& into, bool& closed) {
    while(!closed) {
      ssize_t got = read(fd, buffer, sizeof buffer);
      if(got > 0)
        into.append(buffer, static_cast<std::size_t>(got));
      else {
        // 0 is the end of the stream for good; -1 leaves it open, as when the pipe is merely
        // empty, so a later drain tries again.
        closed = (got == 0);
        return;
      }
    }
  };
  readAll(output, text, outputClosed);
  readAll(errorsFd, errorText, errorsClosed);
}
