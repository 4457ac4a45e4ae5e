#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The game week: the current day, advanced once per span of the "weekExecManager" task, also
// while the app is closed; the day's name on "dayText" and the time left on "nextDayTimeText".
class weekManager : public engine::Behaviour<weekManager> {
 public:
  static constexpr const char* kObjectName = "weekManager";
  enum class DAY { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, ALL };
  static constexpr const char* kKey = "nowDay";
  static const char* DayName(DAY day);

  DAY nowDay = DAY::Monday;
  std::array<std::string, 7> weekString{"day_Monday",   "day_Tuesday", "day_Wednesday",
                                        "day_Thursday", "day_Friday",  "day_Saturday",
                                        "day_Sunday"};
  engine::Ref<engine::GameObject> nextDayTimeText;
  // Shown under the top bar when a day begins during play (optional; configured).
  engine::Ref<engine::GameObject> newDayInfo;
  long long daysPassed = 0;  // day changes since the launch (the welcome-back card counts them)

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  int GetDayNowIndex() const { return static_cast<int>(nowDay); }
  void Exec() { NextDays(1, true); }
  void ExecFromLoad() { NextDays(1, false); }
  void Save();
  void Load();
  // "HH:MM:SS" for a number of seconds (hours may pass 99).
  static std::string Countdown(int seconds);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // Moves on `days` days; the label shows the last of them, as it would after each in turn.
  // A day that begins in play (not one credited at the start) is announced.
  void NextDays(int days, bool inPlay);
  void AnnounceDay();
  void ShowDay();
};
