/*
 * Creates a uniquely named folder and deletes it with its contents; a failure leaves the path
 * empty.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;



TempFolder::TempFolder(const std::string& prefix)
{
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if(error)
    return;
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  // mkdtemp writes the final name over the X's in pattern itself.
  if(mkdtemp(pattern.data()))
    folder = pattern;
}



TempFolder::~TempFolder()
{
  std::error_code ignored;
  if(!folder.empty())
    fs::remove_all(folder, ignored);
}
