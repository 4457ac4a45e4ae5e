/*
 * Turns wall-clock ticks into game time under a chosen speed, and keeps times in the preference
 * store as text. The speed's name comes from the scene in Configure and from the settings in
 * Awake; ApplySpeed then carries it into timeSpeed and the world's time scale at Start and in each
 * Update. The time methods expect Awake to have run and report it through CheckAwake if not.
 */
#include "core/TimeManager.h"

#include <charconv>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace {

// In the order of TimeSpeed, whose values index this table and the two number tables in the class.
constexpr const char* kSpeedNames[TimeManager::kSpeedCount] = {
    "x1",     "x10sec", "x1min",  "x3min",   "x5min",  "x10min",
    "x15min", "x30min", "x60min", "x120min", "x180min"};

}  // namespace

std::optional<TimeManager::TimeSpeed> TimeManager::SpeedFromName(std::string_view name) {
  for (int i = 0; i < kSpeedCount; ++i)
    if (name == kSpeedNames[i]) return static_cast<TimeSpeed>(i);
  return std::nullopt;
}

std::string_view TimeManager::SpeedName(TimeSpeed speed) {
  return kSpeedNames[static_cast<int>(speed)];
}

void TimeManager::Configure(engine::Config& config, engine::SceneLinks&) {
  std::string name;
  config.Read("timeSpeedMode", name);
  if (name.empty()) return;
  if (auto speed = SpeedFromName(name))
    timeSpeedMode = *speed;
  else
    config.Error("timeSpeedMode", "not a speed setting: " + name);
}

void TimeManager::Awake() {
  // The speed comes from the setting "timeSpeedMode" (normal play: x1).
  if (engine::Settings* settings = world().settings()) {
    // The current mode is passed as the default, so a speed set by the scene holds where the
    // setting is absent.
    std::string name = settings->GetString("timeSpeedMode", std::string(SpeedName(timeSpeedMode)));
    if (auto speed = SpeedFromName(name))
      timeSpeedMode = *speed;
    else
      engine::Log::Warning("timeSpeedMode " + name + " is not a speed setting; keeping " +
                           std::string(SpeedName(timeSpeedMode)));
  }
  beginTime = world().clock().Now();
  isAwake = true;
}

void TimeManager::Start() { ApplySpeed(); }

void TimeManager::Update() { ApplySpeed(); }

// Measured time and frame time scale differently: x1min multiplies elapsed seconds by 60 but frame
// time by 10, and from x5min on the frame scale stays at 20.
void TimeManager::ApplySpeed() {
  timeSpeed = timeSpeedTable[static_cast<size_t>(timeSpeedMode)];
  world().time().timeScale = timeScaleTable[static_cast<size_t>(timeSpeedMode)];
}

// Only reports the early call; the caller then carries on.
void TimeManager::CheckAwake() {
  if (isAwake) return;
  engine::Log::Error("Dont Awake!!!!!");
  engine::Log::DebuggerBreak();
}

int64_t TimeManager::GetNowTime() {
  CheckAwake();
  return world().clock().Now();
}

int64_t TimeManager::GetNowTimeAddSec(double sec) {
  CheckAwake();
  // The added seconds are real ones, not multiplied by the time speed.
  return world().clock().Now() + static_cast<int64_t>(sec * engine::kTicksPerSecond);
}

double TimeManager::GetElapseSec(int64_t start) { return GetElapseSec(start, GetNowTime()); }

double TimeManager::GetElapseSec(int64_t start, int64_t to) {
  CheckAwake();
  // Whole seconds first (truncated towards zero), then scaled.
  int64_t whole = (to - start) / engine::kTicksPerSecond;
  // At x1min, 1.9 real seconds count as 1 whole second and give 60, not 114.
  return static_cast<double>(whole) * timeSpeed;
}

double TimeManager::GetTimeSpeed() {
  CheckAwake();
  return timeSpeedTable[static_cast<size_t>(timeSpeedMode)];
}

void TimeManager::SaveTime(std::string_view key, int64_t time) {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  CheckAwake();
  // Ticks are 64-bit, too wide for SetInt, so they are kept as decimal text.
  prefs.SetString(key, std::to_string(time));
}

int64_t TimeManager::LoadTime(std::string_view key) {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  CheckAwake();
  // A missing key reads as "0" and so gives 0 without an error.
  std::string text = prefs.GetString(key, "0");
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12a" stops at the a and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("saved time " + std::string(key) + " is not a tick count: " + text);
    return 0;
  }
  return StoredValue::Limit<int64_t>(key, value, 0, engine::kLastTick);
}
