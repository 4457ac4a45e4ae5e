#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine {

// Collects the log lines written while it exists.
class LogCapture {
 public:
  LogCapture()
      : id_(Log::AddListener([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Debug) lines_.emplace_back(line);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::RemoveListener(id_); }

  // Info, warning and error lines, oldest first.
  const std::vector<std::string>& Lines() const { return lines_; }
  // How many of those lines contain `part`.
  int Count(std::string_view part) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.find(part) != std::string::npos;
    return n;
  }
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace engine
