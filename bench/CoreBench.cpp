#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/gameManager.h"

namespace {

constexpr double kDay = 86400;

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
