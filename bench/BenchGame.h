#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/Session.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/headless/HeadlessBackend.h"

// A benchmark that measures nothing is a defect: each one checks that its work happened and
// stops the whole run, with a message and a failed exit, when it did not.
//   Require require{__func__};  ...  require(saved, "the save did not reach the disk");
struct Require {
  const char* benchmark;
  void operator()(bool done, std::string_view what) const {
    if (done) return;
    std::fprintf(stderr, "%s: %.*s\n", benchmark, static_cast<int>(what.size()), what.data());
    std::abort();
  }
};

// The committed stores of tests/fixtures/saves.
inline std::filesystem::path SavedStore(std::string_view name) {
  return std::filesystem::path(DINER_SAVES) / name / "prefs.dat";
}

// When tools/saves/late.scn saved the late-game store (its endTime).
inline constexpr engine::DateTime kLateStoreSaved{2026, 1, 5, 10, 2, 1};

// The real game, headless, on a simulated clock, in a data folder of its own. Only the game's
// warnings and errors reach the terminal.
struct Game {
  headless::HeadlessBackend backend;
  engine::SimulatedWallClock clock{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::Settings settings;
  std::filesystem::path folder;
  std::unique_ptr<Session> session;
  int logListener = 0;

  Game() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    engine::Log::SetStderr(false);
    logListener = engine::Log::AddListener([](engine::Log::Level level, std::string_view line) {
      if (level >= engine::Log::Level::Warning)
        std::fprintf(stderr, "[game] %.*s\n", static_cast<int>(line.size()), line.data());
    });
    Session::Config c;
    c.backend = &backend;
    c.clock = &clock;
    c.settings = &settings;
    c.dataFolder = folder;
    c.runtimeDir = DINER_RUNTIME;
    c.deviceId = "5eed00000000000000000000000000a1";
    session = std::make_unique<Session>(c);
  }
  ~Game() {
    session.reset();
    engine::Log::RemoveListener(logListener);
    engine::Log::SetStderr(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Makes the committed store `name` this folder's only store, as if the game had just saved
  // it (the app must not be running).
  void UseStore(std::string_view name) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      std::filesystem::remove_all(entry);
    std::filesystem::copy_file(SavedStore(name), folder / engine::PlatformPrefs::kFileName);
  }
  // Starts the app and opens the main scene, as a player's tap on the title does. Its objects
  // start in the next frame: the start-up load runs there.
  void Open() {
    session->Launch();
    session->world()->LoadScene("main");
  }
  void Frame() {
    clock.AdvanceSeconds(1 / 30.0);
    session->Frame(1 / 30.f, false);
  }
  // What the desktop backend draws after each frame (the headless one draws nothing).
  void Draw(engine::DrawList& list) const { session->world()->CollectDrawList(list); }
};
