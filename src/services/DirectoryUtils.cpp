/*
 * Makes a folder together with its parents, and deletes a folder's matching regular files without
 * going into subfolders.
 */
#include "services/DirectoryUtils.h"

#include <fnmatch.h>

#include "engine/Log.h"

namespace DirectoryUtils {

bool SafeCreateDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return true;
  std::filesystem::create_directories(path, ec);
  if (ec) engine::Log::Error("cannot make the folder " + path.string() + ": " + ec.message());
  return !ec;
}

void DeleteDirectoryFiles(const std::filesystem::path& folder, const std::string& searchPattern) {
  engine::Log::Info("SS Delete Start :" + folder.string());
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an end iterator, so the loop does not run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // fnmatch returns 0 on a match. FNM_PERIOD keeps '*' from matching a leading dot, so "*.png"
    // leaves ".a.png" alone.
    if (!entry.is_regular_file(ec) ||
        fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), FNM_PERIOD) != 0)
      continue;
    engine::Log::Info("SS Delete File :" + entry.path().string());
    std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace DirectoryUtils
