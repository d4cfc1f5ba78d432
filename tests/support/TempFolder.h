#pragma once

// A fresh folder under the system's temporary folder, named from a prefix
// ("kd-test-" gives kd-test-Ab12Cd), removed with everything in it on
// destruction. The working directory is left alone.

#include <filesystem>
#include <string>

class TempFolder {
public:
  explicit TempFolder(const std::string& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return folder; }

private:
  std::filesystem::path folder;
};
