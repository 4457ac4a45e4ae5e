#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/services/AdNetwork.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The house advertisement over the title (the additive scene "HouseAd"): from the second start
// on, as often as the remote rates allow, a medium rectangle in a frame the player closes, or
// the studio's own picture when none loads. Whatever it decides, it never holds up the title:
// a screen that shows nothing unloads itself at once.
class HouseAdManager : public engine::Behaviour<HouseAdManager> {
 public:
  static constexpr const char* kSceneName = "HouseAd";
  static constexpr const char* kObjectName = "HouseAdManager";
  enum class AdNetStatus { Loading, Loaded, Failed, Show, Non };

  // Unit ids (the setting adRectangleUnit wins over the scene's Android one).
  std::string _houseadIdIOS, _houseadIdAndroid;
  // The studio's page in the store (the setting developerPageUrl wins over the scene's).
  std::string developerPageUrl;
  engine::Ref<engine::GameObject> _dialog;
  engine::Ref<engine::GameObject> _localBanner;
  engine::Ref<engine::GameObject> _indicator;
  AdNetStatus status = AdNetStatus::Loading;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnClickClosed();
  void OnClickBanner();
  // Whether this start may show the house advertisement; counts the showing when it may.
  bool ShowTest();

  static const char* StatusName(AdNetStatus status);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void StopIndicator();
  AdNetwork::Ad banner_ = 0;
};
