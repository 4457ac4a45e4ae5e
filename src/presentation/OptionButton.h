#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The options panel: the music, effects and notification switches (kept by the game
// controller), the help pages, and the legal pages: opened in the browser where the settings
// give their addresses, else the game's own copy in a window over the panel.
class OptionButton : public engine::Behaviour<OptionButton> {
 public:
  engine::Ref<engine::GameObject> helpTemplate;
  engine::Ref<engine::GameObject> legalTemplate;  // the window of a legal page (LegalPage)
  // The three switches, each with a switchImage.
  engine::Ref<engine::GameObject> bgmButtonObj;
  engine::Ref<engine::GameObject> seButtonObj;
  engine::Ref<engine::GameObject> pushButtonObj;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // Shows the off picture of every switch whose setting is off.
  void Start() override;

  void TapBgmButton();
  void TapSeButton();
  void TapPushButton();
  void TapHelpButton();
  void TapTOSButton();
  void TapSctButton();
  void TapPrivacyPolicyButton();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // `page` names the game's own copy: "tos", "sct" or "privacy".
  void OpenPage(const std::string& url, const char* page);
};
