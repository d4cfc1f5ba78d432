/*
 * Reads the environment afresh at each call and caches nothing. An unset variable and an empty one
 * look the same to the callers, because environment turns a null result into an empty string.
 */
#include "platform/Settings.h"

#include <cstdlib>
#include <string>

namespace {
const char DEFAULT_BUG_TRACKER[] = "https://bugs.kestrevaldine.org";

std::string environment(const char* name)
{
  const char* value = std::getenv(name);
  return value ? value : "";
}
}



std::optional<std::uint32_t> settings::seed()
{
  std::string text = environment("KD_SEED");
  // Ten digits at most keep stoull from throwing; 4294967296 still gets through here and is
  // refused by the comparison below.
  if(text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long long value = std::stoull(text);
  if(value > 0xFFFFFFFFull)
    return std::nullopt;
  return static_cast<std::uint32_t>(value);
}



std::string settings::bugTrackerAddress()
{
  std::string address = environment("KD_BUG_TRACKER");
  return address.empty() ? DEFAULT_BUG_TRACKER : address;
}



bool settings::noWait()
{
  std::string value = environment("KD_NO_WAIT");
  return !value.empty() && value != "0";
}



std::filesystem::path settings::playFolder()
{
  std::string folder = environment("KD_PLAY_DIR");
  // KD_PLAY_DIR is taken as it stands, while the two fallbacks get a subfolder of their own.
  if(!folder.empty())
    return folder;
  std::string data = environment("XDG_DATA_HOME");
  if(!data.empty())
    return std::filesystem::path(data) / "kestrevaldine";
  std::string home = environment("HOME");
  if(!home.empty())
    return std::filesystem::path(home) / ".local" / "share" / "kestrevaldine";
  return {};
}
