#pragma once

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class Slider;
class Text;
}  // namespace engine

// Cook points: cooking a batch spends them, one returns after each recovery interval of play,
// and the "hpExecManager" task credits those that returned while the app was away. The top
// bar shows them as "09/15", the time until the pool is full as "04:48", and a gauge.
class cookPointManager : public engine::Behaviour<cookPointManager> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kCookPointManager;
  static constexpr int LIFEMAX = 44;  // the maximum never grows past this
  static constexpr const char* kLifeMax = "lifeMax";
  static constexpr const char* kLifeNow = "lifeNow";

  float addOneTime = 30;
  int lifeMax = 15;
  int lifeNow = 15;
  float nowTime = 0;
  engine::Ref<engine::Text> recoverTimeText;
  engine::Ref<engine::Text> lifeText;
  engine::Ref<engine::Slider> slider;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  // The labels and the gauge.
  void setText();
  bool canCook(int needLife) const { return lifeNow >= needLife; }
  // No lower bound: callers check canCook first.
  void subLife(int needLife);
  void FullRecover();
  void AddMaxLife();
  // The hp task's messages: "Exec" while running (recovery runs per frame instead),
  // "ExecFromLoad" once per span that passed while away.
  void Exec() {}
  void ExecFromLoad();
  // Saved points, called by the game controller.
  void Save();
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // `spans` catch-up spans at once, as that many "ExecFromLoad" would leave it.
  void ExecFromLoadMany(int spans);
  void PointsReturned();
  void ShowEffect(int index);
  void RegisterInspection();

  // The configured maximum: the maximum only grows from it, so a smaller one is damage.
  int startLifeMax_ = 15;

  // The labels and the gauge are described with the points but sit in the top bar.
  engine::Ref<engine::GameObject> display_;
  engine::Ref<engine::GameObject> displayParent_;
};
