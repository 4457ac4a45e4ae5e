#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The wall-clock source of the timed tasks: local time in ticks, elapsed whole seconds, and
// the time-speed setting that multiplies both measured time and the game's frame time.
class TimeManager : public engine::Behaviour<TimeManager> {
 public:
  static constexpr const char* kObjectName = "TimeManager";
  static constexpr const char* kRegistryLogName =
      "timeManager";  // as the registry has always named it
  enum class TimeSpeed {
    x1,
    x10sec,
    x1min,
    x3min,
    x5min,
    x10min,
    x15min,
    x30min,
    x60min,
    x120min,
    x180min
  };
  static constexpr int kSpeedCount = 11;
  static constexpr std::array<double, kSpeedCount> timeSpeedTable = {
      1, 10, 60, 180, 300, 600, 900, 1800, 3600, 7200, 10800};
  static constexpr std::array<float, kSpeedCount> timeScaleTable = {1,  5,  10, 15, 20, 20,
                                                                    20, 20, 20, 20, 20};

  static std::optional<TimeSpeed> SpeedFromName(std::string_view name);
  static std::string_view SpeedName(TimeSpeed speed);

  int64_t beginTime = 0;
  bool isAwake = false;
  double timeSpeed = 1.0;
  TimeSpeed timeSpeedMode = TimeSpeed::x1;

  // The scene may set "timeSpeedMode" by name; the setting of that name wins.
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  int64_t GetNowTime();
  int64_t GetNowTimeAddSec(double sec);
  double GetElapseSec(int64_t start);
  double GetElapseSec(int64_t start, int64_t to);
  double GetTimeSpeed();
  void SaveTime(std::string_view key, int64_t time);
  int64_t LoadTime(std::string_view key);

 private:
  void CheckAwake();
  void ApplySpeed();
};
