#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The dish shown on a level-up or new-dish banner of the notices: its picture and its name.
class foodInfomation : public engine::Behaviour<foodInfomation> {
 public:
  static constexpr const char* kSetInfo = "SetInfo";  // int: the dish

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void SetInfo(int id);
  // Fades the picture and the name together, keeping their colours.
  void SetAlpha(float alpha);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
