#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "presentation/ScreenNames.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The video offer icon at the right edge of the diner: once the walk-through is over and a
// video is loaded, it slides in when `time` reaches `entryTime` (300). It starts at 210..270, so
// the first offer comes 30..90 s into a launch; after a tap the next needs 300 s of loaded time
// (210 s after a time without a video). A tap opens the window that offers the video.
class AdIcon : public engine::Behaviour<AdIcon> {
 public:
  static constexpr const char* kWindowName = screenNames::kAdPopWindow;

  engine::Ref<engine::GameObject> windowObj;  // the AdWindow template
  engine::Ref<engine::GameObject> window;     // the window this icon opened
  engine::Vec3 localMovePoint{248.5f, 376.5f, 0};
  engine::Vec3 localInitPosition{352, 376.5f, 0};
  float time = 150;
  float entryTime = 300;
  int minTime = 30;
  int maxTime = 90;
  bool isAdShow = true;
  float speed = 100;  // units a second while sliding in

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
  void Update() override;
  void Tap();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Hide();
  void SlideIn();
  void ShowImage(bool shown);
};
