/*
 * Chooses the data folder and makes it ready for use. Locate only works out a path, trying the
 * caller's choice, then XDG_DATA_HOME, then HOME, and touches no files. Ensure takes that path,
 * creates the folder and proves it writable, reporting trouble as text. The environment comes in
 * as a function, so Locate can run on made-up variables as well as on those of the process.
 */
#include "engine/AppFolder.h"

#include <cstdlib>

#include "engine/PosixFileOps.h"

namespace engine {
namespace {

// A variable that is set to an absolute path; the XDG rules say to ignore relative ones.
std::optional<std::filesystem::path> AbsoluteFrom(const AppFolder::Environment& environment,
                                                  const char* name) {
  std::optional<std::string> value = environment(name);
  // Set but empty counts as not set, so Locate goes on to its next candidate.
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

AppFolder::Environment AppFolder::ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path AppFolder::Locate(const std::filesystem::path& chosen,
                                        const Environment& environment) {
  if (!chosen.empty()) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(chosen, ec);
    // If the path cannot be made absolute, the user's choice is kept as given rather than replaced
    // by a default folder.
    return ec ? chosen : absolute;
  }
  if (auto dataHome = AbsoluteFrom(environment, "XDG_DATA_HOME")) return *dataHome / kAppName;
  if (auto home = AbsoluteFrom(environment, "HOME")) {
    return *home / ".local" / "share" / kAppName;
  }
  return {};
}

std::string AppFolder::Ensure(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return "no data folder: neither XDG_DATA_HOME nor HOME is set; choose one with --data-dir DIR";
  }
  PosixFileOps files;
  if (std::error_code ec = files.CreateFolders(folder)) {
    return "cannot create the data folder " + folder.string() + ": " + ec.message();
  }
  // An existing folder may still refuse writes, so a small file is really written. Its removal is
  // not checked: a leftover probe does not make the folder unusable.
  const std::filesystem::path probe = folder / ".write-test";
  if (std::error_code ec = files.Write(probe, "diner")) {
    return "cannot write in the data folder " + folder.string() + ": " + ec.message();
  }
  files.Remove(probe);
  return {};
}

}  // namespace engine
