#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's log. Lines go to stderr and, once a folder is set, to a rotating file there.
// Listeners (the scenario runner, tests) see every line that is written.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Listener = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  // Written only in debug builds (or when debug lines are switched on, as the runner does).
  static void Debug(std::string_view line);

  // Stops an attached debugger; does nothing when none is attached.
  static void DebuggerBreak();

  // Where the log file lives ("diner.log", rotated to "diner.log.1" .. ".3" past 1 MiB).
  static void SetFolder(const std::filesystem::path& folder);
  static void SetDebugLines(bool on);
  static void SetStderr(bool on);
  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  static std::string_view LevelName(Level level);
};

}  // namespace engine
