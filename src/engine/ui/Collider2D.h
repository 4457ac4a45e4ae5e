#pragma once

#include "engine/Renderer.h"

namespace engine {

// Base of the shapes that catch the pointer for scene objects (characters, bubbles, coins).
// They draw nothing; they take part in the same hit tests as the user interface, in draw
// order, so whatever is drawn over them also covers them from the pointer.
class Collider2D : public Renderer {
 public:
  Vec2 offset;  // of the shape's centre from the object's position, in local units

  void Draw(DrawContext& /*context*/) const override {}
  bool RaycastTarget() const override { return true; }
};

}  // namespace engine
