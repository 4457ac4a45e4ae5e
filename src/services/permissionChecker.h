#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The storage write permission that saving a screenshot needs, and its dialogs (on
// "permissionChecker"). The texts are localization keys, localized at creation.
class permissionChecker : public engine::Behaviour<permissionChecker> {
 public:
  static constexpr const char* kObjectName = "permissionChecker";

  std::string writePermissionInfo =
      "ゲーム画面を撮影してSNS等で共有するために権限の設定が必要です。"
      "機能を利用するために権限の設定を許可してください。";
  std::string writePermissionError =
      "ゲーム画面を撮影してSNS等で共有するために権限の設定が必要です。"
      "権限が許可されなかったため機能を利用できません。";
  std::string ok = "Ok";
  std::string allow = "許可する";
  std::string notAllow = "許可しない";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  bool IsGranted() const;
  // Explains why the permission is needed, and asks for it when the player pressed `ok`:
  // `granted` runs once it is given; a refusal ends in a box that says the feature cannot be
  // used.
  void AskForPermission(const std::function<void()>& granted);
};
