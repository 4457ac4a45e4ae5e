#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class SceneLinks;
class Text;
}  // namespace engine

// Turns a label whose authored text is a key into the text of the current language, once.
class localizeText : public engine::Behaviour<localizeText> {
 public:
  engine::Ref<engine::Text> text;  // the label; the one on this object when not configured
  bool hasChange = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void OnEnable() override;
  void TranslateText();
};
