#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "core/weekManager.h"
#include "customers/customerManager.h"
#include "engine/PrefsFormat.h"
#include "food/cookPointManager.h"

namespace {

constexpr engine::Ticks kYear = 365LL * 86400 * engine::kTicksPerSecond;

// A store file as the next start would read it; empty when it cannot be read.
engine::PrefsTable ReadStore(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  engine::PrefsTable table;
  std::string problem;
  engine::DecodePrefs(bytes.str(), table, problem);
  return table;
}

template <typename T>
T Value(const engine::PrefsTable& store, const std::string& key, T otherwise) {
  auto it = store.find(key);
  const T* value = it == store.end() ? nullptr : std::get_if<T>(&it->second);
  return value ? *value : otherwise;
}

int DayIndex(const std::string& name) {
  for (int d = 0; d < 7; ++d)
    if (name == weekManager::DayName(static_cast<weekManager::DAY>(d))) return d;
  return -1;
}

// What the late-game store must be credited with when the game runs again at `now`: the game
// days of the week task's spans that fell due, all the cook points it lacks, and
// customers at all its free places.
struct LateCatchUp {
  int day = -1;
  int lifeMax = 0;

  LateCatchUp(const Require& require, engine::Ticks now) {
    engine::PrefsTable store = ReadStore(SavedStore("late"));
    int saved = DayIndex(Value<std::string>(store, weekManager::kKey, ""));
    engine::Ticks start = std::stoll(Value<std::string>(store, "weekExecManagerSTARTTIME", "0"));
    double span = std::stod(Value<std::string>(store, "weekExecManagerSPANBASE", "0"));
    int count = Value<int32_t>(store, "weekExecManagerCOUNT", 0);
    require(saved >= 0 && start > 0 && span > 0, "the late store has no running week task");
    auto due =
        static_cast<int64_t>(static_cast<double>(now - start) / engine::kTicksPerSecond / span) -
        count;
    require(due >= 365 * 24, "less than a year of game days is due");
    day = static_cast<int>((saved + due) % 7);
    lifeMax = Value<int32_t>(store, cookPointManager::kLifeMax, 0);
    require(Value<int32_t>(store, cookPointManager::kLifeNow, lifeMax) < lifeMax,
            "the late store's cook points are full: nothing to credit");
    bool freePlace = false;
    for (int p = 0; p < customerManager::placeMax; ++p) {
      std::string n = std::to_string(p);
      freePlace |= Value<std::string>(store, "enablePlace" + n, "") == "True" &&
                   Value<int32_t>(store, "isUsedPlace" + n, 0) == -1;
    }
    require(freePlace, "the late store has no free place for a customer");
  }

  void Check(const Require& require, engine::World& world) const {
    require(static_cast<int>(scriptManager::Get<weekManager>(world)->nowDay) == day,
            "the game days away were not credited");
    require(scriptManager::Get<cookPointManager>(world)->lifeNow == lifeMax,
            "the cook points away were not credited");
    require(scriptManager::Get<customerManager>(world)->GetEmptyPlace() == 0,
            "no customers were seated for the time away");
  }
};

// A new start of the app on the late-game store as committed, with the clock at `now`.
void LaunchLate(Game& game, engine::Ticks now) {
  game.session->Crash();
  game.UseStore("late");
  game.clock.Set(now);
  game.Open();
}

engine::Ticks LateSaved() { return engine::ToTicks(kLateStoreSaved); }

// The start-up of the late-game store after a year away, in the main scene's first frame: the
// start-up load delivers the week task's days and the cook-point task's points at once, and
// seats the customers who came meanwhile.
void BM_StartupAfterAYearAway(benchmark::State& state) {
  Require require{__func__};
  Game game;
  LateCatchUp due(require, LateSaved() + kYear);
  for (auto _ : state) {
    state.PauseTiming();
    LaunchLate(game, LateSaved() + kYear);
    state.ResumeTiming();
    game.Frame();
    state.PauseTiming();
    due.Check(require, *game.session->world());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupAfterAYearAway)->Unit(benchmark::kMillisecond);

// The return to the late-game diner after a year in the background: the cook points and the
// customers are credited on the return, the game days by the week task in the first frame.
// Each round starts anew from the committed store, so that every one has a year to credit.
void BM_ReturnAfterAYearInTheBackground(benchmark::State& state) {
  Require require{__func__};
  Game game;
  LateCatchUp due(require, LateSaved() + kYear);
  for (auto _ : state) {
    state.PauseTiming();
    LaunchLate(game, LateSaved());
    game.Frame();
    engine::World& world = *game.session->world();
    int lifeBefore = scriptManager::Get<cookPointManager>(world)->lifeNow;
    int placesBefore = scriptManager::Get<customerManager>(world)->GetEmptyPlace();
    game.session->ToBackground();
    game.clock.Set(LateSaved() + kYear);
    state.ResumeTiming();
    game.session->ToForeground();
    game.Frame();
    state.PauseTiming();
    require(lifeBefore < due.lifeMax && placesBefore > 0, "the late store left nothing to credit");
    due.Check(require, world);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReturnAfterAYearInTheBackground)->Unit(benchmark::kMillisecond)->Iterations(100);

// The save sequence with its Flush on the late-game store, as going to the background runs it.
// Each save must reach the disk: the file read back holds every key of the game's store and
// this save's money.
void BM_SaveSequence(benchmark::State& state) {
  Require require{__func__};
  Game game;
  LaunchLate(game, LateSaved());
  game.Frame();
  engine::World& world = *game.session->world();
  gameManager* controller = scriptManager::Get<gameManager>(world);
  size_t lateKeys = ReadStore(SavedStore("late")).size();
  require(lateKeys > 0, "the late store cannot be read");
  int money = controller->money;
  for (auto _ : state) {
    state.PauseTiming();
    controller->money = ++money;  // what this save must write
    state.ResumeTiming();
    controller->SaveAll();
    state.PauseTiming();
    engine::PrefsTable saved = ReadStore(game.folder / engine::PlatformPrefs::kFileName);
    require(Value<int32_t>(saved, "money", -1) == money, "the save did not reach the disk");
    require(saved.size() >= lateKeys && saved.size() == game.session->prefs()->CurrentJson().size(),
            "the save did not commit every key");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveSequence)->Unit(benchmark::kMillisecond);

}  // namespace
