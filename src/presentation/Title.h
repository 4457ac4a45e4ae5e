#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
struct SceneLoad;
}  // namespace engine

// The title screen: shows the logo, preloads the house advertisement and the main scene, fades
// the logo out into the main theme, and enters the main scene when the player taps the title.
class Title : public engine::Behaviour<Title> {
 public:
  static constexpr const char* kMainScene = "main";
  static constexpr const char* kHouseAdScene = "HouseAd";
  static constexpr float kLogoWait = 2.0f;   // seconds the logo stays unless tapped
  static constexpr float kFadeSpeed = 2.0f;  // opacity lost per second: a 0.5 s fade
  static constexpr float kLogoSoundDelay = 0.5f;

  std::shared_ptr<engine::SceneLoad> mainScene;
  std::shared_ptr<engine::SceneLoad> houseAdScene;
  // The logo; its opacity is the alpha of its CanvasGroup, so the whole of it fades together.
  engine::Ref<engine::GameObject> logo;
  bool isLogo = false;  // the logo is done
  float logoTime = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;
  void Update() override;
  // A tap on the title.
  void Clicked();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void FadeLogo();
  void EndLogo();
};
