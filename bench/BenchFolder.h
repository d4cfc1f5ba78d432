#pragma once

// What the benchmarks share: a scratch working folder holding copies of the
// built databases, and a stream buffer that swallows what the timed code
// prints.

#include <filesystem>
#include <initializer_list>
#include <streambuf>
#include <string>
#include <unistd.h>

class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Makes a folder in the temporary directory named after the benchmark and
// this process, copies the named files of the build folder there and makes
// it the working directory.
inline std::filesystem::path enterScratchFolder(const std::string& name, std::initializer_list<const char*> files)
{
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for(const char* file : files)
    fs::copy_file(fs::path(KD_BUILD_DIR) / file, folder / file);
  fs::current_path(folder);
  return folder;
}
