#include "engine/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "engine/PosixFileOps.h"

namespace engine {
namespace {

constexpr std::uintmax_t kRotateBytes = 1 << 20;
constexpr int kKeptFiles = 3;

struct LogState {
  std::filesystem::path file;
  int fd = -1;  // the open log file, opened as every file the game writes (OpenToWrite)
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

// A name planted as a link is refused: the game's lines go nowhere but into its own file.
void Open(LogState& s) {
  if (s.fd >= 0) ::close(s.fd);
  s.fd = OpenToWrite(s.file, true);
  if (s.fd < 0)
    Log::Warning("cannot write the log file " + s.file.string() + ": " + std::strerror(errno));
}

void Append(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk loses log lines, never the game
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void Rotate(LogState& s) {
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
  Open(s);
}

void Write(Log::Level level, std::string_view line) {
  LogState& s = State();
  if (level == Log::Level::Debug && !s.debugLines) return;
  if (s.toStderr) std::cerr << "[" << Log::LevelName(level) << "] " << line << '\n';
  if (s.fd >= 0) {
    Append(s.fd, "[" + std::string(Log::LevelName(level)) + "] " + std::string(line) + '\n');
    struct stat info {};
    if (::fstat(s.fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > kRotateBytes)
      Rotate(s);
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
  s.file = folder / "diner.log";
  Open(s);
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
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "?";
}

}  // namespace engine
