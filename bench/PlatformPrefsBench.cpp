#include "engine/PlatformPrefs.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchGame.h"

namespace {

// A fresh folder in the system's temporary folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store the size of a full game save: 1,500 keys, a third each of ints, floats and texts
// (the texts as long as the game's dates and tick counts).
void FillLikeAFullSave(engine::PlatformPrefs& prefs) {
  for (int i = 0; i < 500; ++i) {
    prefs.SetInt("foodParamLevel" + std::to_string(i), i * 7);
    prefs.SetFloat("charaEatTime" + std::to_string(i), static_cast<float>(i) * 0.37f);
    prefs.SetString("eventIsOpen" + std::to_string(i), "638712345678901234 2026-01-05T09:00:00");
  }
}

constexpr size_t kFullSaveKeys = 1500;

// Each Flush commits this round's value; the store read back at the end holds the last one.
void BM_PlatformPrefsFlush1500Keys(benchmark::State& state) {
  Require require{__func__};
  BenchFolder folder;
  engine::PlatformPrefs prefs(folder.Path());
  FillLikeAFullSave(prefs);
  int round = 0;
  for (auto _ : state) {
    prefs.SetInt("foodParamLevel0", ++round);
    require(prefs.Flush(), "Flush failed");
  }
  engine::PlatformPrefs reread(folder.Path());
  require(reread.CurrentJson().size() == kFullSaveKeys && reread.GetInt("foodParamLevel0") == round,
          "the store read back is not the last one flushed");
}
BENCHMARK(BM_PlatformPrefsFlush1500Keys)->Unit(benchmark::kMicrosecond);

void BM_PlatformPrefsOpen1500Keys(benchmark::State& state) {
  Require require{__func__};
  BenchFolder folder;
  {
    engine::PlatformPrefs prefs(folder.Path());
    FillLikeAFullSave(prefs);
    require(prefs.Flush(), "Flush failed");
  }
  for (auto _ : state) {
    engine::PlatformPrefs prefs(folder.Path());
    require(prefs.HasKey("eventIsOpen499"), "the store opened empty");
  }
}
BENCHMARK(BM_PlatformPrefsOpen1500Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
