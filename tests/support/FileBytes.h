#pragma once

// The bytes of a file, read whole (none when it cannot be read). Free of
// GoogleTest, so the fuzz runners share it with the tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string fileBytes(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
