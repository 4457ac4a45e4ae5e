#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class TimeManager;
namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// Runs one timed task against wall-clock time and tells its target once per span that passed,
// also across restarts: a restored task delivers at once the spans that passed while closed.
class ExecManager : public engine::Behaviour<ExecManager> {
 public:
  // The two scene objects that carry one: the week's timer and the cook points' refill.
  static constexpr const char* kWeekExecManager = "weekExecManager";
  static constexpr const char* kHpExecManager = "hpExecManager";
  struct ExecInfo {
    int id = 0;
    double time = 0;
    int cost = 0;
    int level = 0;
    double spanBase = 0;
    int count = 0;
    int64_t startTime = 0;
    bool isFinish = false;
    bool isLoop = false;
  };
  static constexpr int EXEC_LIST_MAX = 10;
  static constexpr const char* kExec = "Exec";
  static constexpr const char* kExecFromLoad = "ExecFromLoad";
  // A target that answers these takes many spans in one message (an int: how many), with the
  // same outcome as that many single messages; a year away then costs one call, not millions.
  static constexpr const char* kExecMany = "ExecMany";
  static constexpr const char* kExecFromLoadMany = "ExecFromLoadMany";

  std::array<ExecInfo, EXEC_LIST_MAX> execInfoList{};
  ExecInfo ownInfo;  // the configured record the instance starts with
  engine::Ref<engine::GameObject> execObject;
  double elapse = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Update() override;

  void StartExec(int id);
  void DoExec(bool isLoad);
  void Save();
  void Load();
  double GetTime(int execInfoIndex) const;
  double GetTime() const { return Now().time; }
  float GetElapseSec();
  void SetExecID(int id);
  int GetExecID() const;
  double GetElapseSecFromEnd();
  int GetID() const { return Now().id; }
  int GetCost() const { return Now().cost; }
  int GetCost(int execInfoIndex) const;
  int GetLevel() const { return Now().level; }
  double GetSpanBase() const { return Now().spanBase; }
  int GetCount() const { return Now().count; }
  void SetCount(int count) { Now().count = count; }
  bool IsFinish() const { return Now().isFinish; }
  void SetExecObject(engine::GameObject* target) { execObject = target; }

  // The record the counters run in: the own record, or a list entry once a task started.
  ExecInfo& Now() { return current_ < 0 ? ownInfo : execInfoList[static_cast<size_t>(current_)]; }
  const ExecInfo& Now() const {
    return current_ < 0 ? ownInfo : execInfoList[static_cast<size_t>(current_)];
  }

 private:
  std::string Key(const char* suffix) const;
  TimeManager* clock_ = nullptr;
  int current_ = -1;
};
