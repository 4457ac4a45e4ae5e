#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class World;
}  // namespace engine

// The fever timer: while it runs the diner rushes (the other managers read
// gameManager.isFeverMode). It plays the fever music, fills its gauge with the time spent,
// starts a confetti burst every few seconds, hides the announcement after a while, and when
// its seconds are up ends fever mode, brings the normal music back and removes itself.
class fever : public engine::Behaviour<fever> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kFeverTimer;
  static constexpr const char* kSliderValueKey = "feverSliderValue";

  float feverTimeMax = 15;
  float count = 15;  // seconds left
  bool isRevival = false;
  engine::Ref<engine::Image> gage;
  engine::Ref<engine::GameObject> confettiTemplate;
  float confettiCreatetTime = 2;
  float createCount = 0;
  engine::Ref<engine::GameObject> infoObj;
  float infoObjHideTime = 5;
  int bursts = 0;  // confetti bursts started, for the scenario runner

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  void Update() override;

  // Called by the game controller: the seconds left go into the store and come back from it.
  void Save();
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void End();
};

// What the scenario runner shows of fever mode: {count, confetti, bursts} of the running
// timer (confetti: the pieces falling now), or null while none runs.
nlohmann::json DescribeFever(engine::World& world);
