/*
 * Runs a program with a file as its input and collects its output and errors through two pipes.
 * runProcess builds the environment before the fork; afterwards the parent loops over the limit
 * checks, poll and drain until both pipes end or a limit strikes, then collects the child's
 * status. A limit sets its flag and kills the child, and that flag keeps the exit code and signal
 * at their defaults.
 */
#include "support/ProcessRun.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
// Reads what a non-blocking pipe holds into text; true once it has ended.
bool drain(int fd, std::string& text)
{
  char buffer[4096];
  for(;;) {
    // A count above 0 is kept and the loop reads on; 0 means the write ends are closed. On -1, as
    // when the pipe is empty for now, the result is false and the caller tries again later.
    ssize_t got = read(fd, buffer, sizeof buffer);
    if(got > 0)
      text.append(buffer, static_cast<size_t>(got));
    else
      return got == 0;
  }
}



// Our environment with the spec's settings put over it, built before the
// fork so the child only has to call exec.
std::vector<std::string> childEnvironment(const ProcessSpec& spec)
{
  std::vector<std::string> entries;
  for(char** entry = environ; *entry; ++entry) {
    std::string text = *entry;
    bool replaced = false;
    // The "=" is part of the comparison, so a setting for KD_SEED does not remove a variable named
    // KD_SEED_2.
    for(const auto& [name, value] : spec.environment)
      replaced = replaced || text.compare(0, name.size() + 1, name + "=") == 0;
    if(!replaced)
      entries.push_back(text);
  }
  for(const auto& [name, value] : spec.environment)
    entries.push_back(name + "=" + value);
  return entries;
}
}



ProcessResult runProcess(const ProcessSpec& spec)
{
  ProcessResult result;
  std::vector<std::string> environment = childEnvironment(spec);
  // Holds pointers into the strings of environment, which must stay unchanged until the exec. The
  // list ends with a null pointer, as execve requires.
  std::vector<char*> envp;
  for(auto& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = spec.program.string();
  std::string folder = spec.folder.string();
  std::string input = spec.input.string();

  int outPipe[2];
  int errPipe[2];
  if(pipe(outPipe) != 0) {
    result.startProblem = "no pipe: " + std::string(std::strerror(errno));
    return result;
  }
  if(pipe(errPipe) != 0) {
    result.startProblem = "no pipe: " + std::string(std::strerror(errno));
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }
  pid_t child = fork();
  if(child < 0)
    result.startProblem = "no fork: " + std::string(std::strerror(errno));
  if(child == 0) {
    // Opened before chdir, so a relative input path counts from the parent's directory, while a
    // relative program path counts from the new folder.
    int in = open(input.c_str(), O_RDONLY);
    if(in < 0 || chdir(folder.c_str()) != 0)
      _exit(126);
    dup2(in, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    char* argv[] = {program.data(), nullptr};
    execve(program.c_str(), argv, envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and the parent sees 127 as an ordinary exit code.
    _exit(127);
  }
  // The parent's copies of the write ends must go, or the pipes would not report their end after
  // the child exits.
  close(outPipe[1]);
  close(errPipe[1]);
  if(child < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
  }
  // drain reads until nothing is left, so a blocking read would hold up the limit checks.
  fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
  fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(spec.timeoutSeconds);
  bool outDone = false;
  bool errDone = false;
  while(!outDone || !errDone) {
    if(std::chrono::steady_clock::now() > deadline)
      result.timedOut = true;
    else if(spec.outputLimit > 0 && result.output.size() > spec.outputLimit)
      result.outputCapped = true;
    if(result.timedOut || result.outputCapped) {
      kill(child, SIGKILL);
      break;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // Wakes after at most 100 ms, so the deadline is checked even when the child is silent.
    poll(fds, 2, 100);
    if(!outDone)
      outDone = drain(outPipe[0], result.output);
    if(!errDone)
      errDone = drain(errPipe[0], result.errors);
  }
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // After a limit the status may only show the runner's own SIGKILL, so exitCode stays -1 and
  // signal 0.
  if(WIFEXITED(status) && !result.timedOut && !result.outputCapped)
    result.exitCode = WEXITSTATUS(status);
  else if(WIFSIGNALED(status) && !result.timedOut && !result.outputCapped)
    result.signal = WTERMSIG(status);
  return result;
}
