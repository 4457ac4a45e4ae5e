#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The camera icon on "camera", which shares a screenshot, and the network buttons of the share
// window, each posting one to its network. The share window is made from the icon's template
// (at most one), and the icon closes it on the back key.
class SnsIcon : public engine::Behaviour<SnsIcon> {
 public:
  static constexpr const char* kCamera = "camera";
  static constexpr const char* kShowShareWindow = "ShowShareWindow";

  enum class BUTTON_TYPE { FACE_BOOK = 0, LINE = 1, TWITTER = 2 };
  BUTTON_TYPE type = BUTTON_TYPE::TWITTER;
  engine::Ref<engine::GameObject> snsWindowTemplate;  // configured: the share window
  engine::Ref<engine::GameObject> snsWindow;          // the window made from it

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Update() override;

  // The camera: nothing while a window or the advertising pop-up is shown; else shares, once
  // the storage permission is given.
  void CameraIconTap();
  void CreateSnsWindow();
  // A network button: a screenshot, and 0.1 s later its post; then the share window closes.
  void Tap();
  void ShowShareWindow();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
