#pragma once

#include <string>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The content of a notice banner: a picture and a caption, configured as "image" and "text"
// (the objects carrying them), faded together. Each kind of notice says what they show.
template <class Derived>
class PictureCaption : public engine::Behaviour<Derived> {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  void Configure(engine::Config& config, engine::SceneLinks& links) {
    engine::Link(config, links, "image", image);
    engine::Link(config, links, "text", text);
  }
  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(image);
    map.Remap(text);
  }
  void SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
    if (text) text->color.a = alpha;
  }
};
