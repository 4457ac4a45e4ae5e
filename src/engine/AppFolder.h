#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's private data folder, home of the preference store, the settings file, the device id
// and the log.
class AppFolder {
 public:
  static constexpr std::string_view kAppName = "diner";

  // Reads one environment variable; nothing when it is not set.
  using Environment = std::function<std::optional<std::string>(const char* name)>;
  static Environment ProcessEnvironment();

  // The folder to use: `chosen` (from --data-dir) when not empty, else $XDG_DATA_HOME/diner, else
  // $HOME/.local/share/diner. Empty when none can be told (no HOME). Always absolute otherwise.
  static std::filesystem::path Locate(const std::filesystem::path& chosen,
                                      const Environment& environment);

  // Creates the folder with its parents and checks that files can be written in it. Returns an
  // empty text when it is ready, else a message naming the folder.
  static std::string Ensure(const std::filesystem::path& folder);
};

}  // namespace engine
