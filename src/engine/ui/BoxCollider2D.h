#pragma once

#include "engine/ui/Collider2D.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

// A rectangle of `size` local units around the offset, turned and scaled with its object.
class BoxCollider2D : public RendererBehaviour<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};

  bool Hit(Vec2 world) const override;
};

}  // namespace engine
