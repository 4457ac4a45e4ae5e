#include "engine/Log.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr std::uintmax_t kRotateBytes = 1 << 20;
constexpr int kKeptFiles = 3;

struct LogState {
  std::filesystem::path file;
  std::ofstream out;
  bool debugLines =
#ifdef NDEBUG
      false;
#else
      true;
#endif
  bool toStderr = true;
  int nextListener = 1;
  std::map<int, Log::Listener> listeners;
};

// The log is process-wide by nature (like stderr); everything else in the engine is per world.
LogState& State() {
  static LogState state;
  return state;
}

void Rotate(LogState& s) {
  s.out.close();
  std::error_code ec;
  for (int i = kKeptFiles - 1; i >= 1; --i) {
    auto from = s.file;
    from += "." + std::to_string(i);
    auto to = s.file;
    to += "." + std::to_string(i + 1);
    std::filesystem::rename(from, to, ec);
  }
  auto first = s.file;
  first += ".1";
  std::filesystem::rename(s.file, first, ec);
  s.out.open(s.file, std::ios::app);
}

void Write(Log::Level level, std::string_view line) {
  LogState& s = State();
  if (level == Log::Level::Debug && !s.debugLines) return;
  if (s.toStderr) std::cerr << "[" << Log::LevelName(level) << "] " << line << '\n';
  if (s.out.is_open()) {
    s.out << "[" << Log::LevelName(level) << "] " << line << '\n';
    s.out.flush();
    std::error_code ec;
    if (std::filesystem::file_size(s.file, ec) > kRotateBytes && !ec) Rotate(s);
  }
  // Copy so a listener may remove itself while being called.
  auto listeners = s.listeners;
  for (auto& [id, listener] : listeners) listener(level, line);
}

bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "TracerPid:") {
      int pid = 0;
      status >> pid;
      return pid != 0;
    }
  }
  return false;
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }
void Log::Debug(std::string_view line) { Write(Level::Debug, line); }

void Log::DebuggerBreak() {
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

void Log::SetFolder(const std::filesystem::path& folder) {
  LogState& s = State();
  s.out.close();
  s.file = folder / "diner.log";
  s.out.open(s.file, std::ios::app);
  if (!s.out.is_open()) Warning("cannot write the log file " + s.file.string());
}

void Log::SetDebugLines(bool on) { State().debugLines = on; }
void Log::SetStderr(bool on) { State().toStderr = on; }

int Log::AddListener(Listener listener) {
  LogState& s = State();
  int id = s.nextListener++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

std::string_view Log::LevelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace engine
