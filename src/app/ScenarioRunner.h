#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "app/Session.h"
#include "engine/Backend.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"

// Runs scenario scripts against the real game, on a simulated wall clock with seeded
// randomness. Exit statuses: 0 everything ran and held, 1 an expectation failed, 2 the script
// itself is wrong (unknown command, bad argument, nothing to tap). docs/scenario-runner.md
// lists every command.
class ScenarioRunner {
 public:
  enum Status { kOk = 0, kFailed = 1, kScriptError = 2 };

  struct Options {
    engine::Backend* backend = nullptr;
    std::filesystem::path dataFolder;
    std::filesystem::path runtimeDir;
    engine::Settings settings;
    uint64_t seed = 1;
    engine::Ticks clockStart = 0;
    std::string deviceId;
    bool desktopServices = false;  // as Session::Config says
    std::ostream* out = nullptr;   // snapshot, print, count, prefs
    std::ostream* err = nullptr;   // failures and script errors
  };

  explicit ScenarioRunner(Options options);
  ~ScenarioRunner();

  // Runs every line; stops at the first failure or script error. `name` labels messages and
  // `folder` anchors the relative file names of the script (legacy FILE).
  Status Run(std::string_view script, const std::string& name, const std::filesystem::path& folder);
  // Runs one more command, as a script line would (the screenshot mode adds "run AFTER").
  Status RunLine(const std::string& line, int lineNumber);

  Session& session() { return session_; }
  // Moves the simulated clock by real time, for play that goes on in the window after a setup.
  void AdvanceClock(double seconds) { clock_.AdvanceSeconds(seconds); }

 private:
  using Args = std::vector<std::string>;
  struct Command {
    size_t minArgs;
    size_t maxArgs;
    enum class When { Setup, Running, Any } when;
    std::function<Status(const Args&)> run;
  };
  void DefineCommands();
  Status Fail(const std::string& message);
  Status ScriptError(const std::string& message);
  Status Step(int frames, float seconds);
  Status RunFor(double seconds);
  Status Play(double seconds);
  Status RunUntil(const std::function<bool()>& done, double timeout, const std::string& what);
  Status Tap(engine::Vec2 world);
  Status Press(engine::Vec2 world);
  Status Move(engine::Vec2 world);
  Status Release(engine::Vec2 world);
  engine::Vec2 WorldToScreen(engine::Vec2 world) const;
  // Where `enter` taps: the house advertisement's close button while it shows, else the middle.
  engine::Vec2 TapToEnter() const;
  nlohmann::json Snapshot();
  std::optional<nlohmann::json> ParseJson(const std::string& text);
  Status Expect(const std::string& path, const std::string& op, const std::string& value);
  Status ExpectCount(const std::string& name, const std::string& op, const std::string& value);
  int CountObjects(const std::string& name) const;
  Status SetPref(const Args& args);
  Status WriteLegacy(const Args& args);
  engine::PlatformPrefs& OfflinePrefs();

  Options options_;
  engine::SimulatedWallClock clock_;
  Session session_;
  std::map<std::string, Command> commands_;
  std::unique_ptr<engine::PlatformPrefs> offlinePrefs_;
  std::optional<AutoPlayer> player_;
  std::vector<std::string> logSince_;
  int logListener_ = 0;
  std::string scriptName_;
  std::filesystem::path folder_;
  int line_ = 0;
};
