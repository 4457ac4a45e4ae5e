/*
 * Advances the day of the week on messages from a timed task and shows the day's name and the time
 * left. Each of the four messages ends in `NextDays`, which counts the days, wraps the week,
 * refreshes the label and, in play, raises a banner. `Update` only reads the task's clock and
 * leaves the day alone. `Save` stores the day's name, and `Load` reads it back or starts the task
 * when none is stored.
 */
#include "core/weekManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/ExecManager.h"
#include "core/PreferenceStore.h"
#include "core/TextSetter.h"
#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kDayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
constexpr const char* kDayText = "dayText";
constexpr const char* kNextDayTimeText = "nextDayTimeText";
constexpr const char* kNewDayInfoName = "newDayInfo(Clone)";
constexpr const char* kNewDayText = "newDayText";
constexpr const char* kNewDayKey = "day_new";  // "{day}" is today's name
constexpr float kNewDaySeconds = 2.5f;

}  // namespace

const char* weekManager::DayName(DAY day) {
  auto i = static_cast<size_t>(day);
  return i < 7 ? kDayNames[i] : "ALL";
}

void weekManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "newDayInfo", newDayInfo);
  std::vector<std::string> keys;
  config.Read("weekString", keys);
  // An empty list keeps the default keys; a partial one is refused, since the position in the list
  // is the day.
  if (!keys.empty() && keys.size() != 7) return config.Error("weekString", "expected seven keys");
  for (size_t i = 0; i < keys.size(); ++i) weekString[i] = keys[i];
}

void weekManager::RegisterMessages(engine::MessageTable& table) {
  table.On(ExecManager::kExec, [this] { Exec(); });
  table.On(ExecManager::kExecFromLoad, [this] { ExecFromLoad(); });
  table.OnInt(ExecManager::kExecMany, [this](int n) { NextDays(n, true); });
  table.OnInt(ExecManager::kExecFromLoadMany, [this](int n) { NextDays(n, false); });
}

void weekManager::Awake() {
  world().inspector().AddSnapshot("day", this, [this] { return std::string(DayName(nowDay)); });
  // From here on `weekString` holds the texts to display. Without the table the keys stay and
  // would be shown as they are.
  if (TextTable* texts = scriptManager::Get<TextTable>(world()))
    for (auto& key : weekString) key = texts->GetString(key);
}

void weekManager::Start() { nextDayTimeText = world().Find(kNextDayTimeText); }

std::string weekManager::Countdown(int s) {
  if (s < 0) s = 0;
  char buf[32];
  // 3725 seconds give 01:02:05: one hour leaves 125, which is 2 minutes and 5 seconds.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 3600 % 60);
  return buf;
}

void weekManager::Update() {
  ExecManager* task = scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager);
  if (!task || !nextDayTimeText) return;
  // Whole seconds, bounded before the cast to int: a task past its span shows 00:00:00, and the
  // most shown is 99:59:59.
  double seconds = std::clamp(std::trunc(task->GetTime(0) - task->GetElapseSec()), 0.0, 359999.0);
  auto left = static_cast<int>(seconds);
  nextDayTimeText->SendMessage(textSetter::kSetText, Countdown(left));
}

void weekManager::NextDays(int days, bool inPlay) {
  if (days <= 0) return;
  daysPassed += days;
  // The day after Sunday, or after any value past it (ALL), is Monday.
  int from = std::min(static_cast<int>(nowDay), static_cast<int>(DAY::Sunday));
  // Reducing `days` first keeps the sum small for a long absence: Saturday (5) and 10 days give 5
  // + 3 = 8, and 8 % 7 is 1, Tuesday.
  nowDay = static_cast<DAY>((from + days % 7) % 7);
  ShowDay();
  if (inPlay) AnnounceDay();
}

void weekManager::AnnounceDay() {
  engine::GameObject* canvas = world().Find(gameManager::kCanvas);
  if (!newDayInfo || !canvas) return;
  // Over a conversation the reader's text comes first; the label has changed all the same.
  if (classWide(world()).bachan.isStoryStop) return;
  // The earlier banner goes at once, so two days in quick succession don't stack their banners.
  if (engine::GameObject* old = world().Find(kNewDayInfoName)) world().DestroyImmediate(old);
  engine::GameObject* banner = world().Instantiate(newDayInfo.get(), canvas);
  if (engine::GameObject* label = banner->FindDescendant(kNewDayText))
    if (auto* text = label->GetComponent<engine::Text>())
      text->text = TextTable::Fill(TextTable::Text(world(), kNewDayKey), "day",
                                   weekString[static_cast<size_t>(nowDay)]);
  // Real seconds: a faster clock for trying out long waits would hide it at once.
  banner->localScale = {0.6f, 0.6f};
  engine::TweenOptions pop;
  pop.ease = engine::Ease::OutBack;
  pop.unscaled = true;
  world().tweens().ScaleTo(banner, {1, 1}, 0.25f, pop);
  world().scheduler().Invoke(
      banner, kNewDaySeconds, [this, banner] { world().Destroy(banner); }, true);
}

void weekManager::ShowDay() {
  if (engine::GameObject* label = world().Find(kDayText))
    label->SendMessage(textSetter::kSetText, weekString[static_cast<size_t>(nowDay)]);
}

// For a value past Sunday this writes "ALL", which `Load` doesn't recognise: it logs an error and
// keeps the day it has.
void weekManager::Save() { PreferenceStore::Of(world()).SetString(kKey, DayName(nowDay)); }

void weekManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (prefs.HasKey(kKey)) {
    std::string name = prefs.GetString(kKey, "Monday");
    bool found = false;
    // Compares with the fixed English names, not the display texts, so a save stays readable after
    // a change of language.
    for (int i = 0; i < 7; ++i)
      if (name == kDayNames[i]) nowDay = static_cast<DAY>(i), found = true;
    if (!found)
      engine::Log::Error("saved day " + name + " is not a day of the week; keeping " +
                         DayName(nowDay));
  } else if (ExecManager* task =
                 scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager)) {
    // With no stored day, the week begins at the current `nowDay` and its countdown is started
    // here.
    task->StartExec(0);
  }
  ShowDay();
}
