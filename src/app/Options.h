#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of the game.
struct Options {
  enum class Mode { Play, Script, Screenshot, Help, Version };
  Mode mode = Mode::Play;
  std::filesystem::path script;         // --script FILE ("-" = standard input)
  std::filesystem::path screenshot;     // --screenshot FILE
  double after = 0;                     // --after DURATION
  std::filesystem::path setup;          // --setup FILE: script commands run before the capture
  std::filesystem::path dataDir;        // --data-dir DIR
  std::vector<std::string> settings;    // --setting NAME=VALUE, in order
  std::optional<uint64_t> seed;         // --seed N
  std::optional<std::string> clock;     // --clock YYYY-MM-DDTHH:MM:SS
  std::optional<std::string> deviceId;  // --device-id TEXT
  int windowWidth = 450, windowHeight = 800;  // --window WxH
  bool quiet = false;                         // --quiet: no log lines on stderr
};

// Parses argv; on a mistake returns nothing and sets `error` to a message for the user.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string UsageText();
