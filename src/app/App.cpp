#include "app/App.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/ScreenFiles.h"
#include "app/Session.h"
#include "app/WindowLoop.h"
#include "engine/AppFolder.h"
#include "engine/DeviceId.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace {

constexpr const char* kVersion = "0.1.0";
constexpr const char* kDefaultClock = "2026-01-05T09:00:00";
constexpr const char* kDefaultScriptDevice = "5eed00000000000000000000000000a1";

// The folder of the running binary: data/ and assets/ sit beside it.
std::filesystem::path RuntimeDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

// A temporary data folder for a script run without --data-dir, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Settings: the game's defaults shipped in data/, the player's settings.ini, the command line.
bool LoadSettings(engine::Settings& settings, const Options& o,
                  const std::filesystem::path& folder) {
  for (const char* secret : {"legacyPrefsKey", "attributionDevKey", "mediationSdkKey"})
    settings.MarkSecret(secret);
  settings.LoadDefaults(RuntimeDir() / "data" / "defaultSettings.ini");
  auto result = settings.Load(folder / engine::Settings::kFileName);
  for (auto& e : result.errors) std::cerr << "diner: " << (folder / e).string() << "\n";
  for (auto& assignment : o.settings) {
    std::string problem;
    if (!settings.Override(assignment, problem)) {
      // The assignment itself is not repeated: its value may be a secret.
      std::cerr << "diner: --setting: " << problem << "\n";
      return false;
    }
  }
  return true;
}

std::optional<std::string> ReadScript(const std::filesystem::path& file, std::string* error) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  text << in.rdbuf();
  return text.str();
}

ScenarioRunner::Options RunnerOptions(const Options& o, engine::Backend& backend,
                                      const std::filesystem::path& folder) {
  ScenarioRunner::Options r;
  r.backend = &backend;
  r.dataFolder = folder;
  r.runtimeDir = RuntimeDir();
  r.seed = o.seed.value_or(1);
  r.clockStart = engine::ToTicks(*engine::ParseIsoDateTime(o.clock.value_or(kDefaultClock)));
  r.deviceId = o.deviceId.value_or(kDefaultScriptDevice);
  return r;
}

int RunScript(const Options& o, const std::filesystem::path& folder) {
  std::string error;
  auto script = ReadScript(o.script, &error);
  if (!script) {
    std::cerr << "diner: " << error << "\n";
    return 2;
  }
  headless::HeadlessBackend backend;
  auto ro = RunnerOptions(o, backend, folder);
  if (!LoadSettings(ro.settings, o, folder)) return 2;
  ScenarioRunner runner(std::move(ro));
  std::filesystem::path base =
      o.script == "-" ? std::filesystem::current_path() : o.script.parent_path();
  return runner.Run(*script, o.script.string(), base);
}

sdl::SdlOptions WindowOptions(const Options& o, const engine::Settings& settings) {
  sdl::SdlOptions w;
  w.width = o.windowWidth;
  w.height = o.windowHeight;
  w.fontPath = settings.GetString("fontPath");
  w.fontBoldPath = settings.GetString("fontBoldPath");
  w.chinese = settings.GetString("language", "JPN") == "CHN";
  // The game opens on its title screen.
  w.firstPictures = ScreenPictures(RuntimeDir(), "title");
  return w;
}

// Plays the --setup script, if any, in the window, and launches the app if the script has not.
// The exit status of a script that stopped, or nothing.
std::optional<int> PlaySetup(const Options& o, ScenarioRunner& runner, int& line) {
  if (!o.setup.empty()) {
    std::string error;
    auto script = ReadScript(o.setup, &error);
    if (!script) {
      std::cerr << "diner: " << error << "\n";
      return 2;
    }
    if (int status = runner.Run(*script, o.setup.string(), o.setup.parent_path())) return status;
  }
  if (!runner.session().running() && runner.RunLine("launch", line++) != 0) return 2;
  return std::nullopt;
}

int RunScreenshot(const Options& o, const std::filesystem::path& folder) {
  std::string error;
  engine::Settings probe;
  if (!LoadSettings(probe, o, folder)) return 2;
  auto backend = sdl::SdlBackend::Create(WindowOptions(o, probe), &error);
  if (!backend) {
    std::cerr << "diner: " << error << "\n";
    return 1;
  }
  auto ro = RunnerOptions(o, *backend, folder);
  ro.settings = probe;
  ScenarioRunner runner(std::move(ro));
  int line = 1 << 20;
  if (auto status = PlaySetup(o, runner, line)) return *status;
  std::ostringstream after;
  after << "run " << std::fixed << o.after << "s";
  if (int status = runner.RunLine(after.str(), line++)) return status;
  if (!runner.session().running()) {
    std::cerr << "diner: the app ended before the screenshot\n";
    return 1;
  }
  backend->Present(*runner.session().world());
  if (!backend->SaveScreenshot(o.screenshot, &error)) {
    std::cerr << "diner: " << error << "\n";
    return 1;
  }
  // Said at once: whoever waits for the picture need not wait for the app to close.
  std::cout << "wrote " << o.screenshot.string() << std::endl;
  return 0;
}

// What a window's play is made of, shared with PlayInWindow: in the browser the page's frames
// keep it after RunWindow has returned.
struct WindowPlay {
  engine::Settings settings;
  std::unique_ptr<sdl::SdlBackend> backend;
  engine::SystemWallClock clock;
  std::unique_ptr<ScenarioRunner> runner;  // after a --setup script; it owns the session then
  std::unique_ptr<Session> session;
};

// The window after a --setup script: play goes on from where the script left it, on the
// script's clock, which from then on moves with real time.
int RunWindowAfterSetup(const Options& o, const std::filesystem::path& folder,
                        const std::shared_ptr<WindowPlay>& play) {
  auto ro = RunnerOptions(o, *play->backend, folder);
  ro.settings = play->settings;
  ro.desktopServices = true;
  play->runner = std::make_unique<ScenarioRunner>(std::move(ro));
  ScenarioRunner& runner = *play->runner;
  int line = 1 << 20;
  if (auto status = PlaySetup(o, runner, line)) return *status;
  engine::Log::Info("the setup " + o.setup.string() + " has run; playing on in the window");
  PlayInWindow(
      runner.session(), [&runner](float seconds) { runner.AdvanceClock(seconds); }, play);
  return 0;
}

int RunWindow(const Options& o, const std::filesystem::path& folder) {
  auto play = std::make_shared<WindowPlay>();
  if (!LoadSettings(play->settings, o, folder)) return 2;
  std::string error;
  play->backend = sdl::SdlBackend::Create(WindowOptions(o, play->settings), &error);
  if (!play->backend) {
    std::cerr << "diner: " << error << "\n";
    return 1;
  }
  if (!o.setup.empty()) return RunWindowAfterSetup(o, folder, play);
  engine::Random seedSource(std::random_device{}());
  std::string deviceId = o.deviceId.value_or(
      engine::DeviceId::LoadOrCreate(folder, [&] { return seedSource.NextU32(); }));
  Session::Config config;
  config.backend = play->backend.get();
  config.clock = &play->clock;
  config.settings = &play->settings;
  config.dataFolder = folder;
  config.saveFiles = WindowSaveFiles();
  config.runtimeDir = RuntimeDir();
  config.deviceId = deviceId;
  config.seed = o.seed.value_or(seedSource.NextU32());
  config.desktopServices = true;
  play->session = std::make_unique<Session>(config);
  play->session->Launch();
  PlayInWindow(*play->session, {}, play);
  return 0;
}

}  // namespace

int RunApp(const Options& o) {
  if (o.mode == Options::Mode::Help) {
    std::cout << UsageText();
    return 0;
  }
  if (o.mode == Options::Mode::Version) {
    std::cout << "diner " << kVersion << "\n";
    return 0;
  }
  engine::Log::SetStderr(!o.quiet);
  std::unique_ptr<TempFolder> temp;
  std::filesystem::path folder;
  if (o.mode == Options::Mode::Script && o.dataDir.empty()) {
    temp = std::make_unique<TempFolder>();
    folder = temp->path();
  } else {
    folder = engine::AppFolder::Locate(o.dataDir, engine::AppFolder::ProcessEnvironment());
  }
  // A data folder that cannot be had is a mistake of the set-up, as a bad option is (status 2;
  // 1 is a script's failed expectation).
  if (folder.empty()) {
    std::cerr << "diner: no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR\n";
    return 2;
  }
  if (std::string problem = engine::AppFolder::Ensure(folder); !problem.empty()) {
    std::cerr << "diner: " << problem << "\n";
    return 2;
  }
  engine::Log::SetFolder(folder);
  switch (o.mode) {
    case Options::Mode::Script:
      return RunScript(o, folder);
    case Options::Mode::Screenshot:
      return RunScreenshot(o, folder);
    default:
      return RunWindow(o, folder);
  }
}
