#pragma once

#include <filesystem>
#include <string>

// File utilities for the screenshot folder. Failures are logged and never thrown: a folder
// that cannot be made or read only means no screenshot.
namespace DirectoryUtils {

// Makes the folder (and those above it) unless it exists; false, logged, when it cannot.
bool SafeCreateDirectory(const std::filesystem::path& path);
// Deletes every file directly in `folder` whose name matches `searchPattern` ('*' and '?'
// wildcards), logging the start and each file deleted.
void DeleteDirectoryFiles(const std::filesystem::path& folder, const std::string& searchPattern);

}  // namespace DirectoryUtils
