#pragma once

#include "engine/GameObject.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

// Clips the children of its object to the object's rectangle, for drawing and for the pointer
// alike: a row scrolled out of a list's window is neither seen nor tapped. It draws nothing and
// catches nothing itself.
class RectMask2D : public RendererBehaviour<RectMask2D> {
 public:
  void Draw(DrawContext& /*context*/) const override {}
  bool ClipsChildren() const override { return true; }
  Rect ChildClip() const override { return gameObject()->WorldRect(); }
};

}  // namespace engine
