/*
 * Counts the spans of a timed task that have passed since its start tick and tells the target
 * about them, singly or in one batch. Update drives this through DoExec(false) while the task is
 * unfinished; Load restores the current record and catches up through DoExec(true), which sends
 * the load messages instead. All of this works on the record Now() picks: the own one until
 * StartExec or SetExecID chooses a list entry. Saved keys begin with the object's name, so two
 * objects of one name would share a record.
 */
#include "core/ExecManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/TimeManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace {

// Shortest general form with up to 15 significant digits, "." as the decimal point.
std::string DecimalText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Text that does not begin with a number gives 0.
double ParseDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// No span can be longer than the calendar the clock counts.
constexpr double kLongestSpan = static_cast<double>(engine::kLastTick / engine::kTicksPerSecond);

// The spans a task of this length counts (a span shorter than a second counts none, so any
// count is as good as another).
int MostSpans(const ExecManager::ExecInfo& info) {
  // Cut to whole seconds as DoExec does: a time of 100 with a span of 30 allows 3 spans.
  double span = std::trunc(info.spanBase);
  if (span < 1) return std::numeric_limits<int>::max();
  return static_cast<int>(
      std::min(std::floor(info.time / span), static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void ExecManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  // Count, start and finish are not read here: they are run-time state, set by StartExec or Load.
  auto readRecord = [&](const nlohmann::json& entry, const std::string& where, ExecInfo& out) {
    engine::Config record(entry, where, config.errors());
    record.Read("id", out.id);
    record.Read("time", out.time);
    record.Read("cost", out.cost);
    record.Read("level", out.level);
    record.Read("spanBase", out.spanBase);
    record.Read("isLoop", out.isLoop);
    record.CheckAllRead();
  };
  if (const nlohmann::json* tasks = config.Raw("execInfoList")) {
    // The records go into an array of fixed size, so a longer list must be turned away before the
    // loop writes.
    if (!tasks->is_array() || tasks->size() > EXEC_LIST_MAX)
      return config.Error("execInfoList", "expected a list of up to ten task records");
    for (size_t i = 0; i < tasks->size(); ++i)
      readRecord((*tasks)[i], config.where() + "/execInfoList/" + std::to_string(i),
                 execInfoList[i]);
  }
  if (const nlohmann::json* own = config.Raw("execInfoNow"))
    readRecord(*own, config.where() + "/execInfoNow", ownInfo);
  engine::Link(config, links, "execObject", execObject);
}

void ExecManager::Awake() {
  clock_ = scriptManager::Get<TimeManager>(world());
  // The own record begins as finished, which keeps Update idle until a task is started or loaded.
  Now().isFinish = true;
}

void ExecManager::Update() { DoExec(false); }

std::string ExecManager::Key(const char* suffix) const { return gameObject()->name() + suffix; }

void ExecManager::StartExec(int id) {
  if (id < 0 || id >= EXEC_LIST_MAX) {
    engine::Log::Error("ExecManager: no task " + std::to_string(id));
    return;
  }
  current_ = id;
  Now().isFinish = false;
  Now().count = 0;
  Now().startTime = clock_ ? clock_->GetNowTime() : world().clock().Now();
}

void ExecManager::SetExecID(int id) {
  if (id < 0 || id >= EXEC_LIST_MAX) {
    engine::Log::Error("ExecManager: no task " + std::to_string(id));
    return;
  }
  // The finish state moves over to the chosen record, so switching neither starts nor stops the
  // task. The record's count stays as it is; only StartExec sets it back to 0.
  bool finished = Now().isFinish;
  current_ = id;
  Now().isFinish = finished;
  Now().startTime = clock_ ? clock_->GetNowTime() : world().clock().Now();
}

// A finished task answers -1, which tells it apart from the valid id 0.
int ExecManager::GetExecID() const { return Now().isFinish ? -1 : Now().id; }

double ExecManager::GetTime(int i) const {
  return i >= 0 && i < EXEC_LIST_MAX ? execInfoList[static_cast<size_t>(i)].time : 0;
}

int ExecManager::GetCost(int i) const {
  return i >= 0 && i < EXEC_LIST_MAX ? execInfoList[static_cast<size_t>(i)].cost : 0;
}

float ExecManager::GetElapseSec() {
  if (!clock_) return 0;
  return static_cast<float>(clock_->GetElapseSec(Now().startTime));
}

// Seconds past the planned end: a task of 60 seconds that started 75 seconds ago and has finished
// gives 15. A running task gives 0.
double ExecManager::GetElapseSecFromEnd() {
  if (!Now().isFinish) return 0;
  return GetElapseSec() - Now().time;
}

void ExecManager::DoExec(bool isLoad) {
  ExecInfo& info = Now();
  if (info.isFinish && !isLoad) return;
  if (!clock_) return;
  double a = clock_->GetElapseSec(info.startTime);
  double b = a;
  // A single-run task counts no further than its length. With time 300, span 60 and count 2,
  // looked at after 400 seconds, b is 300, elapse 180 and n 3; the count becomes 5 and the task
  // finishes.
  if (a >= info.time && !info.isLoop) b = info.time;
  elapse = b - info.count * info.spanBase;
  double r = elapse;
  auto span = static_cast<int64_t>(std::trunc(info.spanBase));
  if (span != 0) {
    int64_t n = static_cast<int64_t>(std::trunc(elapse)) / span;
    r = elapse - info.spanBase * static_cast<double>(n);
    // A message can lead to the destruction of this component. The checks of self after sending
    // stop the method before it touches its members again.
    engine::Ref<ExecManager> self(this);
    engine::GameObject* target = execObject.get();
    const char* many = isLoad ? kExecFromLoadMany : kExecMany;
    // One batch message is used only for two or more spans, and only when an active target has a
    // component that answers it; otherwise each span is sent singly.
    bool batched = n > 1 && target && target->activeInHierarchy() &&
                   std::any_of(target->components().begin(), target->components().end(),
                               [&](auto& c) { return c->AnswersTo(many); });
    if (n > 0 && (!target || batched)) {
      // Nobody to tell one by one: the spans are counted in one step.
      info.count =
          static_cast<int>(std::min<int64_t>(info.count + n, std::numeric_limits<int>::max()));
      if (target)
        target->SendMessage(
            many, static_cast<int>(std::min<int64_t>(n, std::numeric_limits<int>::max())));
    } else {
      for (int64_t i = 0; i < n; ++i) {
        // Raised before the message goes out, so a target that reads GetCount() finds this span
        // included.
        ++info.count;
        // Fetched anew for each span, as an earlier message may have removed or replaced the
        // target.
        if (engine::GameObject* t = execObject.get())
          t->SendMessage(isLoad ? kExecFromLoad : kExec);
        if (!self) return;
      }
    }
    if (!self) return;
  }
  if (!info.isLoop && b >= info.time) info.isFinish = true;
  // A loop that has delivered its spans begins a new round with count 0, so the start has to move
  // as well or the same spans would be delivered again.
  if (info.isLoop && elapse >= info.spanBase) {
    info.count = 0;
    int64_t now = clock_->GetNowTime();
    info.startTime = now;
    if (isLoad) {
      engine::Log::Info("Over time" + DecimalText(r));
      // Time left over from a load is carried into the new round: with a span of 60 and 150
      // seconds passed, n is 2 and r is 30, so the start is set 30 seconds before now.
      int64_t carried = clock_->GetNowTimeAddSec(-r);
      engine::Log::Info("Diff = " + std::to_string(carried - info.startTime));
      info.startTime = carried;
    }
  }
}

void ExecManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  const ExecInfo& info = Now();
  prefs.SetInt(Key("ID"), info.id);
  // The doubles and the 64-bit start tick are stored as text, which Load parses back.
  prefs.SetString(Key("TIME"), DecimalText(info.time));
  prefs.SetInt(Key("COST"), info.cost);
  prefs.SetInt(Key("LEVEL"), info.level);
  prefs.SetString(Key("SPANBASE"), DecimalText(info.spanBase));
  prefs.SetInt(Key("COUNT"), info.count);
  prefs.SetString(Key("STARTTIME"), std::to_string(info.startTime));
  StoredValue::SetBool(prefs, Key("ISFINISH"), info.isFinish);
  StoredValue::SetBool(prefs, Key("ISLOOP"), info.isLoop);
}

void ExecManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // Without a saved record the configured one stays untouched.
  if (!prefs.HasKey(Key("ID"))) return;
  ExecInfo& info = Now();
  info.id = StoredValue::GetInt(prefs, Key("ID"), 0, EXEC_LIST_MAX - 1).value_or(0);
  // Time and span must be restored before the count, because MostSpans derives the count's upper
  // limit from them.
  info.time = StoredValue::Limit(Key("TIME"), ParseDecimal(prefs.GetString(Key("TIME"), "0")), 0.0,
                                 kLongestSpan);
  info.cost = prefs.GetInt(Key("COST"));
  info.level = prefs.GetInt(Key("LEVEL"));
  info.spanBase = StoredValue::Limit(
      Key("SPANBASE"), ParseDecimal(prefs.GetString(Key("SPANBASE"), "0")), 0.0, kLongestSpan);
  // No fewer spans than none, and no more than the task's length holds: a count run wild
  // would deliver spans that never passed, or hold the task back for ever.
  info.count = StoredValue::GetInt(prefs, Key("COUNT"), 0, MostSpans(info)).value_or(0);
  info.startTime = clock_ ? clock_->LoadTime(Key("STARTTIME")) : 0;
  info.isFinish = StoredValue::GetBool(prefs, Key("ISFINISH")).value_or(false);
  info.isLoop = StoredValue::GetBool(prefs, Key("ISLOOP")).value_or(false);
  if (info.startTime == 0) {
    // Tick 0 (0001-01-01) is no moment a task started at: the record never ran, or its saved
    // start could not be read. Catching up from then would deliver a span for every span
    // since; a running task counts from now instead.
    if (!info.isFinish && clock_) info.startTime = clock_->GetNowTime();
    return;
  }
  // Runs for a finished record too, so spans it had not yet delivered up to its end still reach
  // the target.
  DoExec(true);
}
