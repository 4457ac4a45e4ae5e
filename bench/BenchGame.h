#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/headless/HeadlessBackend.h"

// The real game, headless, on a simulated clock, in a data folder of its own.
struct Game {
  headless::HeadlessBackend backend;
  engine::SimulatedWallClock clock{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::Settings settings;
  std::filesystem::path folder;
  std::unique_ptr<Session> session;

  Game() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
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
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Starts the app and opens the main scene, as a player's tap on the title does.
  void Start() {
    session->Launch();
    session->world()->LoadScene("main");
    Frame();  // the main scene's objects start: the start-up load runs here
  }
  void Frame() {
    clock.AdvanceSeconds(1 / 30.0);
    session->Frame(1 / 30.f, false);
  }
};
