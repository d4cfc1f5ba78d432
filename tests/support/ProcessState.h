#pragma once

// What a child process is doing right now, as Linux's /proc tells it.

#include <optional>
#include <sys/types.h>

// Whether the process is blocked reading its standard input (waiting for an
// answer or a key); no value where /proc cannot tell.
std::optional<bool> readsStandardInput(pid_t process);
