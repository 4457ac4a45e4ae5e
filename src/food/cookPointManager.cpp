/*
 * Keeps the player's cook points, which return over time up to a maximum. While the game runs,
 * Update counts scaled frame time and gives one point per full interval; time spans passed on
 * loading arrive as messages and are added in one go by ExecFromLoadMany. Both ways go through
 * PointsReturned, which restarts the interval and tells the food window. setText then brings the
 * texts and the slider in line with the fields, so code that changes the points has to call it
 * afterwards.
 */
#include "food/cookPointManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/ControllerCalls.h"
#include "core/ExecManager.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "food/foodWindow.h"
#include "guidance/effectManager.h"

namespace {

constexpr const char* kEffectManager = effectManager::kObjectName;
constexpr const char* kEntryEffect = effectManager::kEntryEffect;
constexpr const char* kFoodWindow = foodWindow::kObjectName;
constexpr const char* kReset = foodWindow::kReset;
constexpr int kOnePointEffect = 22;
constexpr int kFullRecoverEffect = 23;

// Pads both numbers to two digits: 5 and 7 with ':' give "05:07". Larger numbers are written in
// full.
std::string TwoDigits(int a, char separator, int b) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%c%02d", a, separator, b);
  return buf;
}

}  // namespace

void cookPointManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("addOneTime", addOneTime);
  config.Read("lifeMax", lifeMax);
  config.Read("lifeNow", lifeNow);
  lifeMax = std::min(lifeMax, LIFEMAX);
  engine::Link(config, links, "recoverTimeText", recoverTimeText);
  engine::Link(config, links, "lifeText", lifeText);
  engine::Link(config, links, "slider", slider);
  engine::Link(config, links, "display", display_);
  engine::Link(config, links, "displayParent", displayParent_);
  if (addOneTime <= 0) config.Error("addOneTime", "the recovery interval must be positive");
}

void cookPointManager::RegisterMessages(engine::MessageTable& table) {
  table.On(ExecManager::kExec, [this] { Exec(); });
  table.On(ExecManager::kExecFromLoad, [this] { ExecFromLoad(); });
  // While the game runs, points return frame by frame (Update); the task's spans are ignored.
  table.OnInt(ExecManager::kExecMany, [](int) {});
  table.OnInt(ExecManager::kExecFromLoadMany, [this](int spans) { ExecFromLoadMany(spans); });
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
  table.On(controllerCalls::kFullRecover, [this] { FullRecover(); });
  table.On("AddMaxLife", [this] { AddMaxLife(); });
}

void cookPointManager::Awake() {
  // Remembers the maximum the scene started with, which Load later uses as the lower bound for a
  // stored one.
  startLifeMax_ = std::min(lifeMax, LIFEMAX);
  if (display_ && displayParent_) display_->SetParent(displayParent_.get(), true);
  RegisterInspection();
}

void cookPointManager::Start() {
  setText();
  if (ExecManager* task = scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager))
    task->StartExec(0);
}

void cookPointManager::Update() {
  // At the maximum the clock stands still, so the first point spent starts a full interval.
  if (lifeNow >= lifeMax) return;
  nowTime += world().time().deltaTime * gameManager::recoverLifeSpeed;
  if (nowTime >= addOneTime) {
    // Time beyond the interval is dropped: the next point starts from nothing.
    lifeNow += 1;
    ShowEffect(kOnePointEffect);
    PointsReturned();
  }
  setText();
}

// A single span is the same as a list of one.
void cookPointManager::ExecFromLoad() { ExecFromLoadMany(1); }

void cookPointManager::ExecFromLoadMany(int spans) {
  // Spans beyond the maximum are lost. With 7 of 10 points and 5 spans, 3 points are added.
  int missing = lifeMax - lifeNow;
  if (spans <= 0 || missing <= 0) return;
  lifeNow += std::min(spans, missing);
  PointsReturned();
  setText();
}

// Expects lifeNow to be raised already, since the slider is set from it.
void cookPointManager::PointsReturned() {
  nowTime = 0;
  if (slider) slider->SetValue(static_cast<float>(lifeNow));
  if (engine::GameObject* list = world().Find(kFoodWindow)) list->SendMessage(kReset);
}

void cookPointManager::setText() {
  // Time until all points are back, not just the next one. With an interval of 180, 8 of 10 points
  // and 50 seconds passed, 2 * 180 - 50 = 310, shown as "05:10".
  int seconds = static_cast<int>(addOneTime) * (lifeMax - lifeNow) - static_cast<int>(nowTime);
  // Points above the maximum (an older save) leave nothing to wait for.
  seconds = std::max(seconds, 0);
  if (recoverTimeText) recoverTimeText->text = TwoDigits(seconds / 60, ':', seconds % 60);
  if (lifeText) lifeText->text = TwoDigits(lifeNow, '/', lifeMax);
  if (slider) {
    // The maximum is set before the value so that the slider takes the value against the new
    // range.
    slider->maxValue = static_cast<float>(lifeMax);
    slider->SetValue(static_cast<float>(lifeNow));
  }
}

// The balance isn't checked here; callers must do that first, as cookOrder::HasCookPoint does.
// nowTime is kept, so a point already on its way isn't delayed.
void cookPointManager::subLife(int needLife) {
  lifeNow -= needLife;
  setText();
}

void cookPointManager::FullRecover() {
  lifeNow = lifeMax;
  nowTime = 0;
  setText();
  ShowEffect(kFullRecoverEffect);
}

// At the cap the maximum stays as it is, but the points are still refilled.
void cookPointManager::AddMaxLife() {
  lifeMax = std::min(lifeMax + 1, LIFEMAX);
  FullRecover();
}

void cookPointManager::ShowEffect(int index) {
  if (engine::GameObject* effects = world().Find(kEffectManager))
    effects->SendMessage(kEntryEffect, index);
}

// Only the two counts are stored; progress towards the next point is not.
void cookPointManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  prefs.SetInt(kLifeMax, lifeMax);
  prefs.SetInt(kLifeNow, lifeNow);
}

void cookPointManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // The maximum is read first because it bounds the stored points. Without a usable maximum both
  // fields stay as they are; with one but no usable points, lifeNow becomes 0.
  if (std::optional<int> storedMax = StoredValue::GetInt(prefs, kLifeMax, startLifeMax_, LIFEMAX)) {
    lifeMax = *storedMax;
    lifeNow = StoredValue::GetInt(prefs, kLifeNow, 0, lifeMax).value_or(0);
  }
  setText();
}

void cookPointManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("cookPoints", this, [this] {
    return nlohmann::json{{"lifeNow", lifeNow}, {"lifeMax", lifeMax}, {"nowTime", nowTime}};
  });
  auto noArgs = [&](const char* name, void (cookPointManager::*op)()) {
    // Copies `this` and the method pointer, because the action runs long after the helper is gone.
    inspector.AddAction(name, this, [this, op] { (this->*op)(); });
  };
  noArgs("cookPointManager.FullRecover", &cookPointManager::FullRecover);
  noArgs("cookPointManager.AddMaxLife", &cookPointManager::AddMaxLife);
  inspector.AddCommand("cookPointManager.subLife", this, "cookPointManager.subLife N",
                       [this](const std::vector<std::string>& a) -> std::string {
                         int n = 0;
                         // Takes exactly one integer; otherwise the points stay untouched and the
                         // usage hint is returned.
                         if (a.size() != 1 || !engine::ParseIntArg(a[0], &n)) return "wants N";
                         subLife(n);
                         return "";
                       });
}
