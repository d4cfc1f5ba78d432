#include "support/ProcessState.h"

#include <fstream>
#include <string>
#include <sys/syscall.h>



std::optional<bool> readsStandardInput(pid_t process)
{
  // /proc/<pid>/syscall names the system call a sleeping process is in and
  // its arguments: a read of descriptor 0 is a wait for input. It reads
  // "running" while the process works.
  std::ifstream file("/proc/" + std::to_string(process) + "/syscall");
  std::string number;
  std::string fd;
  if(!(file >> number))
    return std::nullopt;
  if(number == "running" || !(file >> fd))
    return false;
  return number == std::to_string(SYS_read) && (fd == "0x0" || fd == "0");
}
