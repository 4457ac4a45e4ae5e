#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr double kDay = 86400;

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

// The start-up load after a year away: the week task delivers a day per hour missed and the
// cook-point task a point per span, caught up at once.
void BM_StartupAfterAYearAway(benchmark::State& state) {
  Game game;
  game.Start();
  game.session->Quit();
  for (auto _ : state) {
    state.PauseTiming();
    game.clock.AdvanceSeconds(365 * kDay);
    game.session->Launch();
    game.session->world()->LoadScene("main");
    state.ResumeTiming();
    game.Frame();
    state.PauseTiming();
    game.session->Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupAfterAYearAway)->Unit(benchmark::kMillisecond);

// The return from the background after a year: the same catch-up through the running game.
void BM_ReturnAfterAYearInTheBackground(benchmark::State& state) {
  Game game;
  game.Start();
  for (auto _ : state) {
    game.session->ToBackground();
    game.clock.AdvanceSeconds(365 * kDay);
    game.session->ToForeground();
    game.Frame();
  }
}
BENCHMARK(BM_ReturnAfterAYearInTheBackground)->Unit(benchmark::kMillisecond);

// The save sequence with its Flush, as going to the background runs it.
void BM_SaveSequence(benchmark::State& state) {
  Game game;
  game.Start();
  gameManager* controller = game.session->world()->Find("gameManager")->GetComponent<gameManager>();
  for (auto _ : state) controller->SaveAll();
}
BENCHMARK(BM_SaveSequence)->Unit(benchmark::kMillisecond);

}  // namespace
