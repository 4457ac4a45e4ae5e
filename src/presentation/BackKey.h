#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The back key where nothing else takes it (on "BackKeyManager"): on the title screen it
// closes the house advertisement; otherwise it shows the quit panel, or takes it away again.
// On the main screen it leaves the key alone while a window or a pop-up is open.
class BackKey : public engine::Behaviour<BackKey> {
 public:
  static constexpr const char* kPanelName = "BackKeyPanel";
  static constexpr const char* kTapAppliEnd = "TapAppliEnd";

  engine::Ref<engine::GameObject> backKeyTemplate;  // the quit panel
  engine::Ref<engine::GameObject> backKeyData;      // the quit panel shown now

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnEnable() override;
  void OnDisable() override;
  void TapAppliEnd();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void WatchBackKey();
  void OnBackKey();
  void ToggleQuitPanel();
  engine::Scheduler::Id watch_ = 0;
};
