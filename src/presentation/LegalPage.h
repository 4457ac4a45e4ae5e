#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/ScreenNames.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
class Text;
}  // namespace engine

// The game's own copy of a legal page (terms, legal notice, privacy policy), shown in a window
// over the options when no address of the page is set. The page's title and text are rows of
// the text table, "legal_<page>_title" and "legal_<page>_body"; the body scrolls in `content`.
// The window keeps the window rules (CloseWindow, baseWindow); its close button sends "Close".
class LegalPage : public engine::Behaviour<LegalPage> {
 public:
  static constexpr const char* kCloneName = screenNames::kLegalWindow;
  static constexpr const char* kSetPage = "SetPage";
  static constexpr const char* kClose = "Close";
  static constexpr float kWheelStep = 80;  // the text's move per notch of the mouse wheel

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::GameObject> content;  // the body's scrolled parent

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;

  // Shows page "tos", "sct" or "privacy" from its top.
  void SetPage(const std::string& page);
  void Close();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
