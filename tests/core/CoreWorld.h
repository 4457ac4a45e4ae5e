#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PreferenceStore.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/PlatformPrefs.h"
#include "engine/Settings.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/RecordingNotifications.h"

// A world as the diner's managers see it: a simulated wall clock on 2026-01-05 09:00 (a
// Monday), seed 1, the platform store in a fresh data folder behind PreferenceStore, recorded
// notifications, settings the test may fill, and the class-wide fields as a start finds them
// (the world's own). Each test creates only the named objects it needs, with their components
// configured in code, in the order the scene would wake them.
class CoreWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 30.f;
  static constexpr engine::Ticks kSecond = engine::kTicksPerSecond;

  CoreWorld() { Open(); }
  ~CoreWorld() override { world_.reset(); }

  engine::World& world() { return *world_; }
  PreferenceStore& store() { return PreferenceStore::Of(*world_); }

  engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return world_->CreateObject(name, parent);
  }
  // A new object named `name` with a component of type T, whose fields `configure` sets
  // before the component wakes.
  template <class T, class Configure>
  T* Add(const std::string& name, Configure&& configure) {
    return Object(name)->AddComponentConfigured<T>(std::forward<Configure>(configure));
  }
  template <class T>
  T* Add(const std::string& name) {
    return Add<T>(name, [](T&) {});
  }

  // Frames of `seconds` each; the wall clock moves with them, as in the headless game.
  void Run(int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
      clock_.AdvanceSeconds(seconds);
      world_->Step(seconds);
    }
  }
  // Time that passes with no frame (the app closed or in the background).
  void Away(double seconds) { clock_.AdvanceSeconds(seconds); }
  engine::Ticks Now() const { return clock_.Now(); }

  // A new start of the app on the same data folder: only what was flushed survives. The
  // test then builds the scene again.
  void Restart() {
    world_.reset();
    Open();
  }

  // The committed store, as the next start of the app would read it.
  nlohmann::json Committed() const { return prefs_->CommittedJson(); }

  bool Logged(std::string_view text) const {
    const auto& lines = log_.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // How many lines logged so far hold `text`.
  long LinesAbout(std::string_view text) const {
    const auto& lines = log_.Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  engine::TempFolder data_;
  engine::Settings settings_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::LogCapture log_;
  RecordingNotifications notifications_;

 private:
  void Open() {
    prefs_ = std::make_unique<engine::PlatformPrefs>(data_.Path());
    settings_.Set("legacyPrefsKey", "Gm4t");
    engine::Platform platform;
    platform.clock = &clock_;
    platform.runtimeDir = data_.Path();
    platform.settings = &settings_;
    platform.prefs = prefs_.get();
    platform.dataFolder = data_.Path();
    platform.deviceId = "5eed0000";
    world_ = std::make_unique<engine::World>(std::move(platform));
    notifications_.LendTo(*world_);
  }

  std::unique_ptr<engine::PlatformPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
};

// Writes down the named messages its object receives: "Name", "Name:text" or "Name:number".
class MessageLog : public engine::Behaviour<MessageLog> {
 public:
  std::vector<std::string> plain;    // messages without an argument
  std::vector<std::string> texts;    // messages with a text
  std::vector<std::string> numbers;  // messages with an int
  std::vector<std::string> received;

  long Count(std::string_view entry) const {
    return std::count(received.begin(), received.end(), entry);
  }

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    for (const std::string& name : plain)
      table.On(name, [this, name] { received.push_back(name); });
    for (const std::string& name : texts)
      table.OnString(name,
                     [this, name](const std::string& t) { received.push_back(name + ":" + t); });
    for (const std::string& name : numbers)
      table.OnInt(name,
                  [this, name](int n) { received.push_back(name + ":" + std::to_string(n)); });
  }
};
