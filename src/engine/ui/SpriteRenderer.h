#pragma once

#include <string_view>

#include "engine/Resources.h"
#include "engine/ui/DrawMemory.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

// A picture in the scene (a character, a dish on a table): drawn at the sprite's pixel size,
// one pixel to one unit, times the object's scale, around the object's pivot (its centre
// unless the pivot says otherwise). It does not catch the pointer; a collider does.
class SpriteRenderer : public RendererBehaviour<SpriteRenderer> {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false;  // mirrors the picture within its rectangle
  bool flipY = false;

  // The sprite of that resource name (nothing, logged, if it is missing).
  void SetSprite(std::string_view name);

  void Draw(DrawContext& context) const override;

 private:
  // What a drawing is made from (what changes most often first).
  struct Drawn {
    Affine toWorld;
    Sprite sprite;
    Color color;
    float alpha;
    Vec2 pivot;
    bool flipX, flipY;
    bool operator==(const Drawn&) const = default;
  };
  mutable DrawMemory<Drawn> drawn_;
};

}  // namespace engine
