#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
class Text;
}

// The content of the notice of a newly opened customer story: the customer's face and the
// story's title.
class eventInfomation : public engine::Behaviour<eventInfomation> {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void SetInfo(int charID, int eventID);
  void SetAlpha(float alpha);
};
